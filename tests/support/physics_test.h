#pragma once

#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/terrain.h"
#include "support/engine_test.h"

namespace tarvik {

inline SceneObject& CreateAt(std::string name, Vec3 position) {
  return SceneObject::Create(std::move(name)).SetPosition(position);
}

/// A box that stands still.
inline SceneObject& AddBlock(std::string name, Vec3 center, Vec3 size) {
  return CreateAt(std::move(name), center).Add<BoxCollider>(size).Object();
}

/// A wide box whose top lies at height 0.
inline SceneObject& AddFloor() { return AddBlock("Floor", {0, -0.5f, 0}, {1000, 1, 1000}); }

/// Solid terrain, 400 m square round the origin. `height` is given the world's (x, z).
inline Terrain& AddTerrain(const std::function<float(Vec2)>& height) {
  auto data = std::make_shared<TerrainData>(200, 200, 2);
  data->Shape([&](Vec2 place) { return height(place - 200.f); });
  SceneObject& ground = CreateAt("Ground", {-200, 0, -200});
  ground.Add<TerrainCollider>(data);
  return ground.Add<Terrain>(data);
}

inline float Hills(Vec2 p) { return 4 * std::sin(p.x / 9) + 3 * std::cos(p.y / 7); }

/// Calls a function in every physics step or frame.
class Repeater : public Component {
 public:
  std::function<void()> eachStep = [] {};
  std::function<void()> eachFrame = [] {};

 private:
  void OnPhysicsStep() override { eachStep(); }
  void OnFrame() override { eachFrame(); }
};

}  // namespace tarvik
