#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/render/renderer.h"

namespace tarvik {

class Texture;

struct FlatVertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

/// Flat shapes, each over those before it. Shapes with one texture share a draw call unless one
/// with another texture lies between them; clipping never costs a call. A null texture is white.
class DrawList {
 public:
  struct Batch {
    std::shared_ptr<Texture> texture;
    Mesh mesh;
    std::vector<Rect> covered;
  };

  void AddQuad(const std::shared_ptr<Texture>& texture, Rect rect, Rect uv, Color color);
  /// A convex outline, in either direction.
  void AddPolygon(const std::shared_ptr<Texture>& texture, std::span<const FlatVertex> corners);

  /// Until the matching `PopClip`, shapes are cut to this too.
  void PushClip(Rect rect);
  /// The same for a convex outline, in either direction: a turned window or a round one.
  void PushClip(std::span<const Vec2> outline);
  void PopClip() { clips.pop_back(); }

  const std::vector<Batch>& Batches() const { return batches; }

 private:
  Batch& BatchFor(const std::shared_ptr<Texture>& texture, Rect area);

  std::vector<Batch> batches;
  std::vector<std::vector<Vec2>> clips;  ///< anticlockwise
};

/// Shows a draw list in the world, unlit, on the x and y axes of its object.
class FlatRenderer : public Renderer {
 public:
  /// Called for each view that may see it. It must not change the scene.
  std::function<void(DrawList&)> paint;
  /// What it may cover, in the object's space.
  Rect area{-500, -500, 1000, 1000};

  FlatRenderer() { castsShadows = false; }

  Bounds WorldBounds() const override;
  void Submit(DrawQueue& queue) override;
};

}  // namespace tarvik
