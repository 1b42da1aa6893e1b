/*
 * Keeps the material slots of renderers and turns plain and skinned meshes into draw items.
 * Enabling a renderer adds it to the stage and disabling removes it, so overrides of those two
 * methods must call the base. Skinned meshes are posed through BoneMatrices, which both Submit and
 * Bake use.
 */
#include "platform/render/renderer.h"

#include <glm/matrix.hpp>
#include <stdexcept>

#include "platform/render/detail/draw_queue.h"
#include "platform/render/detail/stage.h"

namespace tarvik {

const std::shared_ptr<Material>& Renderer::SharedMaterial(int index) const {
  return slots.at(index).material;
}

const std::shared_ptr<Material>& Renderer::OwnMaterial(int index) {
  Slot& slot = slots.at(index);
  // Copies once and marks the slot, so later calls return the same copy. SetMaterial clears the
  // mark, and the next call copies anew.
  if (!slot.isOwn) slot = {std::make_shared<Material>(*slot.material), true};
  return slot.material;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material, int index) {
  if (index >= MaterialCount()) slots.resize(index + 1);
  slots.at(index) = material ? Slot{std::move(material)} : Slot{};
}

void Renderer::OnEnable() { Stage::Current().Add(*this); }

void Renderer::OnDisable() { Stage::Current().Remove(*this); }

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
    : mesh(std::move(mesh)) {
  SetMaterial(std::move(material));
}

Bounds MeshRenderer::WorldBounds() const {
  if (!mesh || mesh->vertices.empty()) return {};
  return mesh->LocalBounds().Transformed(Object().Matrix());
}

void MeshRenderer::Submit(DrawQueue& queue) {
  if (!mesh) return;
  DrawItem item = queue.ItemFor(*this, *mesh, WorldBounds());
  item.instances = {{Object().Matrix()}};
  // Negative when an odd number of axes is flipped: a scale of (-1, 1, 1) mirrors, (-1, -1, 1) is
  // only a turn.
  item.mirrored = glm::determinant(glm::mat3(Object().Matrix())) < 0;
  item.mergeable = true;
  queue.AddParts(*this, std::move(item));
}

SkinnedRenderer::SkinnedRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
    : mesh(std::move(mesh)) {
  SetMaterial(std::move(material));
}

void SkinnedRenderer::SetBones(std::vector<Ref<SceneObject>> newBones) {
  if (newBones.size() > kMaxBones) throw std::length_error("Too many bones on " + Object().Path());
  bones = std::move(newBones);
  meshToBone.clear();
  for (const Ref<SceneObject>& bone : bones) {
    // Takes a mesh point into the bone's resting space. With the object at the origin and an
    // unturned bone at height 1, a point at 1.5 is held as 0.5 above the bone, and lands at 3.5
    // once the bone rises to 3.
    meshToBone.push_back(glm::inverse(bone->Matrix()) * Object().Matrix());
  }
}

std::vector<Mat4> SkinnedRenderer::BoneMatrices() const {
  // There is at least one matrix, so a mesh without bones follows its object through bone 0.
  // Entries whose bone is gone keep the object's matrix too.
  std::vector<Mat4> matrices(std::max<size_t>(bones.size(), 1), Object().Matrix());
  for (size_t i = 0; i < bones.size(); ++i) {
    if (bones[i]) matrices[i] = bones[i]->Matrix() * meshToBone[i];
  }
  return matrices;
}

void SkinnedRenderer::Bake(Mesh& baked) const {
  baked = mesh ? *mesh : Mesh();
  std::vector<Mat4> matrices = BoneMatrices();
  const Mat4 toObject = glm::inverse(Object().Matrix());
  for (Mat4& matrix : matrices) matrix = toObject * matrix;
  for (Vertex& vertex : baked.vertices) {
    const Mat4& matrix = matrices.at(vertex.bone);
    vertex.position = MultiplyPoint(matrix, vertex.position);
    vertex.normal = Normalized(glm::mat3(matrix) * vertex.normal);
  }
  baked.MarkChanged();
}

Bounds SkinnedRenderer::WorldBounds() const {
  if (!mesh || mesh->vertices.empty()) return {};
  const Bounds& rest = mesh->LocalBounds();
  const Vec3 scale = glm::abs(Object().Scale());
  // Three quarters of the diagonal, where half would just enclose the body at rest. A body of 1 by
  // 2 by 1 m reaches about 1.84 m each way from its centre.
  const float reach = Length(rest.Size() * scale) * 0.75f;
  const Vec3 center = Object().PointToWorld(rest.Center());
  return {center - reach, center + reach};
}

float SkinnedRenderer::Extent() const {
  return mesh ? Length(mesh->LocalBounds().Size() * glm::abs(Object().Scale())) : 0;
}

void SkinnedRenderer::Submit(DrawQueue& queue) {
  if (!mesh) return;
  const bool isFar = farMesh && queue.IsFar(Object().Position(), farDistance);
  // The member keeps the far mesh alive after this call, since the item is built from a reference
  // to it. If farMesh gives null, the near mesh is drawn.
  if (isFar) drawnFar = farMesh(*this);
  DrawItem item = queue.ItemFor(*this, isFar && drawnFar ? *drawnFar : *mesh, WorldBounds());
  item.instances = {{}};
  // These matrices already lead to the world, so the instance carries no placement of its own.
  item.bones = BoneMatrices();
  item.mergeable = true;
  queue.AddParts(*this, std::move(item));
}

}  // namespace tarvik
