#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "platform/render/detail/lighting.h"
#include "platform/render/instanced_renderer.h"

namespace tarvik {

class DrawList;

/// One draw call. What it points to belongs to a renderer or to its queue.
struct DrawItem {
  static constexpr int kAllParts = -1;

  const Mesh* mesh = nullptr;
  int part = 0;
  const Material* material = nullptr;
  /// None for a mesh that is in the world's space already. A skinned item has one for each copy,
  /// which gives its tint alone.
  std::vector<MeshInstance> instances;
  /// Of a skinned item: the bones of each copy in turn, from the mesh's space to the world.
  std::vector<Mat4> bones;
  int firstBone = 0;  ///< where its bones begin in the queue's `Bones()`, once it is closed
  std::vector<uint32_t> indices;  ///< when there are any, they replace the mesh's
  float distance = 0;             ///< metres from the eye
  bool shadowed = false;
  bool lamplit = false;
  bool mirrored = false;
  bool mergeable = false;  ///< may join an equal item, as further instances
  bool streamed = false;   ///< the mesh lasts for this pass only
  /// Of a draw list: it shares one mesh with the flat items of the same texture that are drawn
  /// right before and after it.
  bool flat = false;

  int Copies() const { return std::max(static_cast<int>(instances.size()), 1); }
  int BonesOfEachCopy() const { return static_cast<int>(bones.size()) / Copies(); }
};

/// One particle.
struct Speck {
  Vec3 position;
  float size;
  float angle;
  Color color;
  bool soft;
};

/// What the renderers hand in for one pass.
class DrawQueue {
 public:
  View view;
  Lighting lighting;
  bool forShadows = false;  ///< only the shapes of the casters count
  /// Whether the ground hides all of a box from the eye. Only a camera's own pass asks, as a
  /// shadow may fall where the thing itself is hidden.
  std::function<bool(const Bounds&)> isHidden = [](const Bounds&) { return false; };

  explicit DrawQueue(const View& view, Lighting lighting = {})
      : view(view), lighting(std::move(lighting)) {}

  /// Whether something at `point` is further than `distance` metres, when it comes to choosing
  /// between a near and a far look. A zoomed view sees as far as much nearer, and one without
  /// perspective sees everything near. Shadows are always cast by the far look, as the shadow map
  /// cannot tell the two apart.
  bool IsFar(Vec3 point, float distance) const;
  /// An item with the distance and the light of something that fills `bounds`.
  DrawItem ItemFor(const Renderer& renderer, const Mesh& mesh, const Bounds& bounds) const;
  /// Adds the item once for each part of its mesh, with the renderer's materials. A solid
  /// thing casts its shadow in one piece.
  void AddParts(const Renderer& renderer, DrawItem item);
  void AddSpeck(const Speck& speck, bool additive) { specks[additive].push_back(speck); }
  void AddFlat(const DrawList& list, const Mat4& matrix);

  /// Puts the items in drawing order: by render queue, then solid ones from front to back and
  /// see-through ones from back to front.
  void Close();
  const std::vector<DrawItem>& Items() const { return items; }
  /// Those of all the skinned items in drawing order, once it is closed.
  const std::vector<Mat4>& Bones() const { return bones; }

 private:
  void Add(DrawItem item);
  /// An unlit, two-sided item that keeps its mesh and material in this queue.
  Material& AddStreamed(Mesh mesh, std::shared_ptr<Texture> texture, DrawItem item);
  void AddSpecks(bool additive);
  /// Puts each run of flat items of one texture, in drawing order, into one mesh in the world's
  /// space: what is drawn, and what covers what, stay as they were.
  void JoinFlats();
  /// Puts the shadow casters that are drawn as they stand, one copy of a small mesh, into one mesh
  /// in the world's space: the order of shapes does not count in a map of depths.
  void JoinCasters();

  std::vector<DrawItem> items;
  /// By mesh, part, material, mirroring and bones of each copy.
  std::map<std::tuple<const Mesh*, int, const Material*, bool, int>, size_t> mergeable;
  std::vector<Speck> specks[2];
  std::vector<Mat4> bones;
  std::deque<Mesh> ownMeshes;
  std::deque<Material> ownMaterials;
};

}  // namespace tarvik
