/*
 * Deals money and ammunition out along the track. Each waypoint offers a place on its verge,
 * places too low to be dry are dropped, and the rest go in turn to the groups in the settings.
 * Every place gets a hidden spot with a light and an item to touch, and a touch offers the item to
 * the one PickUpRewards on the root. The manager receives the finished groups. The terrain and the
 * waypoints must already be in the scene.
 */
#include "content/levels/pick_ups.h"

#include "content/art/guns/supply_models.h"
#include "content/templates/effects.h"
#include "hunt/environment/waypoint.h"
#include "hunt/layers.h"
#include "online/pick_ups/pick_up_rewards.h"
#include "online/pick_ups/pick_up_settings.h"
#include "online/pick_ups/zq_pick_up_item.h"
#include "online/pick_ups/zq_pick_up_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/terrain.h"

namespace tarvik {
namespace {

constexpr float kAside = 2.8f;            ///< metres to the right of the track's middle
constexpr float kHeight = 0.95f;          ///< metres
constexpr float kReach = 1;               ///< metres
constexpr float kLowestDryGround = 0.2f;  ///< metres
constexpr Color kMoneyLight = Color::Hex(0xffb52e), kAmmoLight = Color::Hex(0x55e08a);

/// The verge beside each waypoint that is not in a ford.
std::vector<Vec3> Places() {
  const Ref<Terrain> terrain = Find<Terrain>();
  std::vector<Vec3> places;
  for (const Waypoint& waypoint : FindAll<Waypoint>()) {
    // The offset is taken in the waypoint's own frame, so it follows the track's direction, and
    // the point is then set on the ground there.
    const Vec3 place = terrain->OnGround(waypoint.Object().PointToWorld(kRight * kAside));
    // Heights count from the water: a verge at 0.1 metres is left out, one at 0.2 is kept.
    if (place.y >= kLowestDryGround) places.push_back(place);
  }
  return places;
}

ManagedPickUpObject& AddItem(PickUpRewards& rewards, Vec3 place,
                             const PickUpSettings::Group& kind) {
  const bool isMoney = kind.type == PickUpObjectType::Money;
  // The spot starts inactive. It is also the item's `pickUpObject`, and as the parent of both it
  // shows or hides the light and the find together.
  SceneObject& spot = rewards.Object().AddChild(isMoney ? "Money" : "Ammo", place).SetActive(false);
  AddBeacon(spot, isMoney ? kMoneyLight : kAmmoLight);
  SceneObject& find = spot.AddChild("Find", kUp * kHeight);
  isMoney ? AddMoneyBag(find) : AddAmmoCrate(find);
  find.Add<SphereCollider>(kReach).SetTrigger();

  ManagedPickUpObject& item = find.Add<ManagedPickUpObject>();
  item.pickUpObject = spot;
  item.type = kind.type;
  item.amount = kind.amount;
  find.Add<zq_PickUpItem>().OnPickup.Add(rewards, [&item](PickUpRewards& receiver) {
    // A body of several colliders touches it several times in one step.
    if (item.IsActive()) item.OfferTo(receiver);
  });
  zq_PickUpInstantiator& sparkle = find.Add<zq_PickUpInstantiator>();
  sparkle.Effect = {"Sparkle", Effects::Sparkle};
  // Tied to the taking and not to the touch, so an offer that is not taken gives no sparkle.
  item.onTaken.Add(sparkle, &zq_PickUpInstantiator::OnPickUpListener);
  return item;
}

}  // namespace

void AddPickUps(int viewId) {
  SceneObject& root = SceneObject::Create("PickUps").SetLayer(Layer::Interactive);
  root.Add<NetworkView>(viewId);
  zq_PickUpManager& manager = root.Add<zq_PickUpManager>();
  PickUpRewards& rewards = root.Add<PickUpRewards>();

  // The groups take the places in turn.
  const std::vector<Vec3> places = Places();
  const std::vector<PickUpSettings::Group>& kinds = PickUpSettings::Instance().groups;
  for (size_t index = 0; index < kinds.size(); ++index) {
    const PickUpSettings::Group& kind = kinds[index];
    // A respawn time of zero means that the group does not come back.
    PickUpItemsGroup group{.respawn = kind.respawnSeconds > 0,
                           .maxAmount = kind.shown,
                           .respawnTime = kind.respawnSeconds};
    // With two groups and seven places, the first gets places 0, 2, 4 and 6, the second 1, 3 and
    // 5. Without groups the outer loop never runs, so the step is never zero.
    for (size_t place = index; place < places.size(); place += kinds.size())
      group.pickUpObjects.push_back(AddItem(rewards, places[place], kind));
    // A group left without places is added too, which keeps the manager's groups in the order of
    // the settings.
    manager.Spawneables.push_back(std::move(group));
  }
}

}  // namespace tarvik
