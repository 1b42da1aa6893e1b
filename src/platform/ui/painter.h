#pragma once

#include <memory>
#include <span>

#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace tarvik {

class DrawList;
struct Plane;

/// Draws in the local space of one widget. On the screen it keeps upright edges and letters on
/// whole pixels.
class Painter {
 public:
  /// A colour that may change from a shape's top to its bottom.
  struct Shading {
    Color top, bottom;

    Shading(Color color) : Shading(color, color) {}
    Shading(Color top, Color bottom) : top(top), bottom(bottom) {}
  };

  /// `tint` multiplies every colour.
  Painter(DrawList& list, const Plane& plane, Color tint, bool onScreen);

  /// A rounded rectangle, or only a rim inside its edge.
  void DrawShape(const Rect& area, float radius, const Shading& shading, float rimWidth = 0);
  void DrawSprite(const Rect& area, const Sprite& sprite, const Shading& shading);
  /// `pen` is on the baseline, and `size` is the em.
  void DrawGlyph(Font font, char32_t code, Vec2 pen, float size, Color color);

  /// Until the matching `PopClip`, everything is cut to this convex outline.
  void PushClip(std::span<const Vec2> outline);
  void PushClip(const Rect& area, float radius = 0);
  void PopClip();

 private:
  using TexturePointer = std::shared_ptr<Texture>;

  Vec2 Snapped(Vec2 point) const;
  void DrawIcon(const Rect& area, Icon icon, Color color);
  void DrawPatch(const TexturePointer& texture, Vec2 low, Vec2 high, Vec2 texelLow, Vec2 texelHigh,
                 const Shading& shading);
  void DrawSliced(const TexturePointer& texture, const Rect& area, float border, const Rect& texels,
                  float texelBorder, const Shading& shading, bool hollow);

  DrawList& list;
  const Plane& plane;
  Color tint;
  float density;  ///< texels worth having for each local unit
  bool onScreen;
  bool snaps;
};

}  // namespace tarvik
