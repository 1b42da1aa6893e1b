/*
 * Collects what the renderers hand in for one pass and cuts the number of draw calls. Mergeable
 * items that are not transparent become further instances of an equal earlier one as they arrive;
 * specks, flat lists and small shadow casters become triangles of shared meshes. `Close` has to
 * come after the last addition: it builds the specks, sorts, joins, and then lays out the bones by
 * the final order. Meshes and materials made here live in deques, whose elements stay in place
 * while more are added, because items point at them.
 */
#include "platform/render/detail/draw_queue.h"

#include <algorithm>

#include "platform/core/service.h"
#include "platform/render/draw_list.h"
#include "platform/render/texture.h"

namespace tarvik {
namespace {

/// A round spot that is solid in the middle, which hard-edged specks use alone.
struct SpeckPicture {
  std::shared_ptr<Texture> texture = std::make_shared<Texture>(32, 32);

  SpeckPicture() {
    texture->Paint([](Vec2 uv) {
      // Solid up to 0.1 from the middle and gone at 0.48, short of the edge at 0.5, so the square
      // does not show.
      return kWhite.WithAlpha(1 - SmoothStep(0.1f, 0.48f, Distance(uv, Vec2(0.5f))));
    });
  }
};

/// Whether its materials leave its shadow as the default one would.
bool IsPlainSolid(const Renderer& renderer) {
  for (int index = 0; index < renderer.MaterialCount(); ++index) {
    const Material& material = *renderer.SharedMaterial(index);
    if (material.blend != Material::Blend::Opaque || material.twoSided ||
        material.GetFloat(Material::kSway) != 0)
      return false;
  }
  return true;
}

/// Of a caster whose vertices take less work to place in the world at each frame than a draw call
/// of its own.
constexpr size_t kMostJoinedVertices = 8192;

// `AppendInWorld` applies one matrix and copies the mesh's own triangles, so further copies, bones
// and replaced indices cannot go through it, and a mirrored item would come out with its triangles
// turned the wrong way round.
bool IsLoneCaster(const DrawItem& item) {
  return item.part == DrawItem::kAllParts && item.instances.size() == 1 && item.bones.empty() &&
         item.indices.empty() && !item.mirrored && !item.streamed &&
         item.mesh->vertices.size() <= kMostJoinedVertices;
}

bool Joins(const DrawItem& earlier, const DrawItem& item) {
  return earlier.flat && item.flat &&
         earlier.material->GetTexture(Material::kMainTexture) ==
             item.material->GetTexture(Material::kMainTexture);
}

/// Adds the triangles of an item of one copy, placed in the world. Only flat items, which are
/// unlit, and shadow casters come here, so normals do not count.
void AppendInWorld(Mesh& mesh, const DrawItem& item) {
  const Mat4& matrix = item.instances.front().matrix;
  // Indices count from the vertices already there: after 100 of them, index 2 becomes 102.
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  for (Vertex vertex : item.mesh->vertices) {
    vertex.position = MultiplyPoint(matrix, vertex.position);
    mesh.vertices.push_back(vertex);
  }
  for (uint32_t index : item.mesh->indices) mesh.indices.push_back(first + index);
}

}  // namespace

bool DrawQueue::IsFar(Vec3 point, float distance) const {
  if (forShadows) return true;
  if (view.orthographic) return false;
  return Distance(view.eye, point) > distance * std::max(view.zoom, 1.f);
}

DrawItem DrawQueue::ItemFor(const Renderer& renderer, const Mesh& mesh,
                            const Bounds& bounds) const {
  return {.mesh = &mesh,
          .distance = bounds.IsEmpty() ? 0 : view.DistanceTo(bounds),
          .shadowed = renderer.receivesShadows && lighting.IsShadowed(bounds),
          .lamplit = lighting.IsLamplit(bounds)};
}

void DrawQueue::AddParts(const Renderer& renderer, DrawItem item) {
  if (forShadows && IsPlainSolid(renderer)) {
    item.part = DrawItem::kAllParts;
    item.material = Material::Default().get();
    return Add(std::move(item));
  }
  const int parts = item.mesh->PartCount();
  for (int part = 0; part < parts; ++part) {
    item.part = part;
    // The last material serves all further parts: with two materials, parts 0, 1 and 2 get 0, 1
    // and 1.
    item.material = renderer.SharedMaterial(std::min(part, renderer.MaterialCount() - 1)).get();
    Add(part + 1 < parts ? item : std::move(item));
  }
}

void DrawQueue::Add(DrawItem item) {
  // Transparent items stay apart, as each needs its own place in the order from back to front.
  if (item.mergeable && item.material->blend != Material::Blend::Transparent) {
    const auto [entry, isNew] = mergeable.try_emplace(
        {item.mesh, item.part, item.material, item.mirrored, item.BonesOfEachCopy()}, items.size());
    if (!isNew) {
      DrawItem& first = items[entry->second];
      first.instances.insert(first.instances.end(), item.instances.begin(), item.instances.end());
      first.bones.insert(first.bones.end(), item.bones.begin(), item.bones.end());
      // The merged item counts as near as its nearest copy, so 12 and 5 metres give 5, and one
      // shadowed or lamplit copy makes it so for all.
      first.distance = std::min(first.distance, item.distance);
      first.shadowed |= item.shadowed;
      first.lamplit |= item.lamplit;
      return;
    }
  }
  items.push_back(std::move(item));
}

// Goes past `Add`, so the item is not merged as an instance. The caller may still change the
// returned material before `Close` sorts by it.
Material& DrawQueue::AddStreamed(Mesh mesh, std::shared_ptr<Texture> texture, DrawItem item) {
  Material& material = ownMaterials.emplace_back();
  material.shading = Material::Shading::Unlit;
  material.blend = Material::Blend::Transparent;
  material.renderQueue = Material::kTransparentQueue;
  material.twoSided = true;
  material.SetTexture(Material::kMainTexture, std::move(texture));
  item.mesh = &ownMeshes.emplace_back(std::move(mesh));
  item.material = &material;
  item.streamed = true;
  items.push_back(std::move(item));
  return material;
}

void DrawQueue::AddFlat(const DrawList& list, const Mat4& matrix) {
  // All batches get the same distance, so the stable sort keeps them in the order of the list.
  const DrawItem item{
      .instances = {{matrix}}, .distance = Distance(view.eye, Vec3(matrix[3])), .flat = true};
  for (const DrawList::Batch& batch : list.Batches()) {
    AddStreamed(batch.mesh, batch.texture, item).fogged = false;
  }
}

// Makes one item of all the specks of a kind, sorted from back to front within it. Its distance
// stays 0, so among the see-through items of one render queue it comes after those further away.
void DrawQueue::AddSpecks(bool additive) {
  std::vector<Speck>& list = specks[additive];
  if (list.empty()) return;
  std::ranges::sort(list, {},
                    [&](const Speck& s) { return -LengthSquared(s.position - view.eye); });
  Mesh mesh;
  for (const Speck& speck : list) {
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    const Quat facing = view.rotation * AngleAxis(speck.angle, kForward);
    for (Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
      // A hard speck takes all four corners from the middle of the picture, at 0.5, and so comes
      // out as a plain square.
      mesh.vertices.push_back({speck.position + facing * Vec3(corner * speck.size / 2.f, 0), kUp,
                               speck.color, 0.5f + corner * (speck.soft ? 0.5f : 0)});
    }
    for (uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
  }
  Material& material = AddStreamed(std::move(mesh), Service<SpeckPicture>().texture, {});
  if (additive) {
    material.blend = Material::Blend::Additive;
  } else {
    const Vec3 light = glm::min(lighting.ambient + lighting.sunlight * 0.6f, 1.f);
    material.SetColor(Material::kColor, {light.r, light.g, light.b});
  }
  list.clear();
}

void DrawQueue::Close() {
  AddSpecks(false);
  AddSpecks(true);
  // The entries are places in `items`, which the sort makes stale.
  mergeable.clear();
  std::ranges::stable_sort(items, {}, [](const DrawItem& item) {
    const bool solid = item.material->blend == Material::Blend::Opaque;
    return std::tuple(item.material->renderQueue, !solid, solid ? item.distance : -item.distance);
  });
  JoinFlats();
  if (forShadows) JoinCasters();
  bones.clear();
  for (DrawItem& item : items) {
    item.firstBone = static_cast<int>(bones.size());
    bones.insert(bones.end(), item.bones.begin(), item.bones.end());
  }
}

void DrawQueue::JoinFlats() {
  std::vector<DrawItem> joined;
  Mesh* shared = nullptr;  // that of the last item kept, once another has joined it
  for (DrawItem& item : items) {
    if (joined.empty() || !Joins(joined.back(), item)) {
      joined.push_back(std::move(item));
      shared = nullptr;
      continue;
    }
    DrawItem& run = joined.back();
    if (!shared) {
      shared = &ownMeshes.emplace_back();
      // The first item moves in only when a second joins, and before its instances are cleared, as
      // its matrix is needed here. Without instances it is drawn where its vertices stand.
      AppendInWorld(*shared, run);
      run.mesh = shared;
      run.instances.clear();
    }
    AppendInWorld(*shared, item);
  }
  items = std::move(joined);
}

void DrawQueue::JoinCasters() {
  std::vector<DrawItem> kept;
  Mesh* shared = nullptr;
  for (DrawItem& item : items) {
    if (!IsLoneCaster(item)) {
      kept.push_back(std::move(item));
      continue;
    }
    if (!shared) {
      // Lone casters all carry the default material, set in `AddParts`, so the first one's serves
      // the whole mesh.
      shared = &ownMeshes.emplace_back();
      kept.push_back(
          {.mesh = shared, .part = item.part, .material = item.material, .streamed = true});
    }
    AppendInWorld(*shared, item);
  }
  items = std::move(kept);
}

}  // namespace tarvik
