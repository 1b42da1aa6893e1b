#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/service.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/renderer.h"

/// Generated art is made once and then shared, so that equal parts also share a draw call.
namespace tarvik {

/// The `T` of that name, made at the first asking.
template <class T>
std::shared_ptr<T> Cached(const std::string& name,
                          const std::function<std::shared_ptr<T>()>& make) {
  std::shared_ptr<T>& kept = Service<std::map<std::string, std::shared_ptr<T>>>()[name];
  if (!kept) kept = make();
  return kept;
}

using DrawMesh = std::function<void(MeshBuilder&)>;

inline std::shared_ptr<Mesh> CachedMesh(const std::string& name, const DrawMesh& draw) {
  return Cached<Mesh>(name, [&] {
    MeshBuilder builder;
    draw(builder);
    std::shared_ptr<Mesh> mesh = builder.Build();
    mesh->name = name;
    return mesh;
  });
}

/// Metres beyond which cars, trailers and characters take their far look.
inline constexpr float kFarLookDistance = 30;

/// What `draw` makes for a far look: solids take half their sides, and parts under `smallest`
/// metres are left out; 10 cm is a pixel or two there.
inline std::shared_ptr<Mesh> CachedFarMesh(const std::string& name, const DrawMesh& draw,
                                           float smallest = 0.1f) {
  return CachedMesh(name + " far", [&](MeshBuilder& mesh) {
    mesh.detail = 0.5f;
    mesh.smallest = smallest;
    draw(mesh);
  });
}

/// Hands the renderers built so far under `parent` over to a far look in one mesh, which `draw`
/// makes with its origin at `origin` in the parent's space, leaving out what is under `smallest`
/// metres.
inline MeshRenderer& AddFarLook(SceneObject& parent, const std::string& model, Vec3 origin,
                                const DrawMesh& draw, float smallest = 0.1f) {
  for (const Ref<MeshRenderer>& near : parent.GetAllInChildren<MeshRenderer>())
    near->detail = {parent, kFarLookDistance, false};
  MeshRenderer& far =
      parent.AddChild("FarLook", origin).Add<MeshRenderer>(CachedFarMesh(model, draw, smallest));
  far.detail = {parent, kFarLookDistance, true};
  return far;
}

/// Shows the mesh that `draw` makes on `object`. It is cached by `model` and the object's name.
inline MeshRenderer& AddMesh(SceneObject& object, const std::string& model, const DrawMesh& draw,
                             std::shared_ptr<Material> material = {}) {
  return object.Add<MeshRenderer>(CachedMesh(model + "/" + object.name, draw), std::move(material));
}

}  // namespace tarvik
