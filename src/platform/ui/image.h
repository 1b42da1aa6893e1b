#pragma once

#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace tarvik {

/// A sprite in the graphic's colour or, without one, a rounded rectangle.
class Image : public Graphic {
 public:
  /// How `fillAmount` uncovers it: from the left, from the bottom, or clockwise from the top.
  enum class Fill { Horizontal, Vertical, Radial };

  Sprite sprite;
  bool preserveAspect = false;  ///< icons always do
  Fill fill = Fill::Horizontal;
  float fillAmount = 1;
  Color bottomTint;  ///< multiplies the colour, more and more towards the lower edge

  bool showsShape = true;  ///< when clear, nothing is drawn without a sprite
  float cornerRadius = 0;  ///< half the size or more makes a pill or a disc
  float outlineWidth = 0;  ///< inside the shape's edge
  Color outlineColor;

  /// The texture's opacity at a point given as fractions of the rectangle; 1 without a texture.
  float AlphaAt(Vec2 point) const;
  void Paint(Painter& painter, const Rect& area) override;
};

}  // namespace tarvik
