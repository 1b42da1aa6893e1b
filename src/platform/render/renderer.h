#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"

namespace tarvik {

class DrawQueue;

/// Something that cameras draw while it is enabled. Its object hears `OnBecameVisible` and
/// `OnBecameInvisible`, whether or not frames are drawn.
class Renderer : public Component {
 public:
  /// Of a thing with a near and a far look in renderers of their own: the near one is drawn while
  /// the eye is within `distance` metres of `anchor`, the far one beyond. A zoomed view sees as far
  /// as much nearer, views without perspective show the near one, and shadows come from the far
  /// one.
  struct Detail {
    Ref<SceneObject> anchor;  ///< none: drawn at any distance
    float distance = 0;
    bool isFar = false;
  };

  bool castsShadows = true;
  bool receivesShadows = true;
  Detail detail;

  /// One material for each part of the mesh; parts beyond the last share it.
  int MaterialCount() const { return static_cast<int>(slots.size()); }
  /// The material as it is, which other renderers may use too.
  const std::shared_ptr<Material>& SharedMaterial(int index = 0) const;
  /// This renderer's own copy of it, made at the first asking.
  const std::shared_ptr<Material>& OwnMaterial(int index = 0);
  /// Null stands for the default material. The list grows to hold `index`.
  void SetMaterial(std::shared_ptr<Material> material, int index = 0);

  /// Empty when there is nothing to draw.
  virtual Bounds WorldBounds() const = 0;
  /// Metres across what it draws, by which it is left out when it would cover a pixel or two.
  virtual float Extent() const { return Length(WorldBounds().Size()); }
  /// In the view of some camera at the end of the last frame.
  bool IsVisible() const { return visible; }
  /// Adds what it draws for one view.
  virtual void Submit(DrawQueue& queue) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Stage;

  struct Slot {
    std::shared_ptr<Material> material = Material::Default();
    bool isOwn = false;
  };

  std::vector<Slot> slots{1};
  bool visible = false;
  size_t stageSlot = 0;
};

/// Draws a mesh at its object. All that share a mesh and a material take one draw call together.
class MeshRenderer : public Renderer {
 public:
  std::shared_ptr<Mesh> mesh;

  explicit MeshRenderer(std::shared_ptr<Mesh> mesh = {}, std::shared_ptr<Material> material = {});

  Bounds WorldBounds() const override;
  void Submit(DrawQueue& queue) override;
};

/// Draws a mesh whose vertices each follow one bone. The mesh is modelled in the space of this
/// renderer's object, with the bones at rest. All that show one mesh with one material take one
/// draw call together, each copy in its own pose.
class SkinnedRenderer : public Renderer {
 public:
  static constexpr int kMaxBones = 64;

  std::shared_ptr<Mesh> mesh;
  /// Gives what is drawn instead beyond `farDistance` metres, as `Detail` counts them: the same
  /// bones in fewer triangles, and perhaps in fewer parts, with the colours of the materials of
  /// the others painted on. It is asked at each such drawing, so that it can follow them.
  std::function<std::shared_ptr<Mesh>(const SkinnedRenderer&)> farMesh;
  float farDistance = kInfinity;

  explicit SkinnedRenderer(std::shared_ptr<Mesh> mesh = {},
                           std::shared_ptr<Material> material = {});

  /// `Vertex::bone` counts into this list. The bones' present poses are taken as their rest.
  void SetBones(std::vector<Ref<SceneObject>> newBones);
  const std::vector<Ref<SceneObject>>& Bones() const { return bones; }
  /// Writes the present pose into `baked`, in the space of this renderer's object.
  void Bake(Mesh& baked) const;

  /// Roomy enough for any pose that keeps the body near its object.
  Bounds WorldBounds() const override;
  /// That of the body at rest, which is about as large in any pose.
  float Extent() const override;
  void Submit(DrawQueue& queue) override;

 private:
  /// For each bone, from the mesh's space to the world.
  std::vector<Mat4> BoneMatrices() const;

  std::vector<Ref<SceneObject>> bones;
  std::vector<Mat4> meshToBone;
  std::shared_ptr<Mesh> drawnFar;  ///< kept for the pass that draws it
};

}  // namespace tarvik
