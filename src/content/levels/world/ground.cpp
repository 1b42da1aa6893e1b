#include "content/levels/world/parts.h"
#include "hunt/environment/waypoint.h"
#include "hunt/layers.h"
#include "hunt/wildlife/animal_zones.h"
#include "platform/core/format.h"
#include "platform/physics/collider.h"
#include "platform/render/terrain_renderer.h"

namespace tarvik {
namespace {

constexpr float kWaypointSpacing = 20;  ///< metres
constexpr float kWallThickness = 30, kWallHeight = 800;
/// Metres out from the foot of a wall over which the edge takes hold of animals: one that backs or
/// sidles in is turned, one that puts its head in is lost. More than any head reaches ahead of its
/// feet, so that none can stand pressed against the wall.
constexpr float kVergeDepth = 3;

void AddEdges() {
  constexpr float kHalf = Level::kSize / 2;
  SceneObject& edges =
      SceneObject::Create("Edges").SetPosition({kHalf, 0, kHalf}).SetLayer(Layer::Edge);
  const Vec3 size(Level::kSize, kWallHeight, kWallThickness);
  const Vec3 wall = kForward * (kHalf - Land::kMargin + kWallThickness / 2);
  for (const float yaw : {0, 90, 180, 270}) {
    SceneObject& side = edges.AddChild("Side", kZero, Euler(0, yaw, 0));
    side.AddChild("Wall", wall).Add<BoxCollider>(size).SetFriction(0);
    SceneObject& verge =
        side.AddChild("Verge", wall - kForward * ((kWallThickness + kVergeDepth) / 2));
    verge.Add<BoxCollider>(Vec3(size.x, size.y, kVergeDepth)).SetTrigger();
    verge.Add<AnimalBlockZone>().mask = {Layer::HitZone};
  }
}

}  // namespace

void AddGround(const Land& land) {
  SceneObject& terrain = SceneObject::Create("Terrain").SetLayer(Layer::Ground);
  terrain.Add<Terrain>(land.Ground());
  terrain.Add<TerrainCollider>(land.Ground());
  terrain.Add<TerrainRenderer>();
  AddEdges();

  SceneObject& track = SceneObject::Create("Track");
  for (float along = 0; along < land.TrackLength() - kWaypointSpacing / 2;
       along += kWaypointSpacing) {
    const Pose pose = land.ByTrack(along);
    track.AddChild(Format("Waypoint{0}", track.ChildCount()), pose.position, pose.rotation)
        .Add<Waypoint>();
  }
}

}  // namespace tarvik
