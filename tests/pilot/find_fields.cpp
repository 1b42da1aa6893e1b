// What `find` tells about each kind of component, beyond its path and pose. A row for a base class
// also serves the classes derived from it.

#include "data/customization/customiztion_holder.h"
#include "data/customization/skinnable_renderer.h"
#include "data/customization/zq_player_model.h"
#include "find.h"
#include "hunt/environment/day_time_cycle.h"
#include "hunt/hud/game_ui_holder.h"
#include "hunt/map/gps_navigator.h"
#include "hunt/map/map_projectable.h"
#include "hunt/player/player_controller.h"
#include "hunt/weapons/gun_v2.h"
#include "hunt/wildlife/animal.h"
#include "online/room/zq_online_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/terrain.h"
#include "platform/render/texture.h"
#include "platform/ui/widget.h"
#include "platform/vehicle/car_controller.h"
#include "vehicles/car/kova_enter_exit_car.h"
#include "vehicles/car/vehicle_manager.h"
#include "vehicles/damage/car_destroy_timer.h"
#include "vehicles/damage/car_health.h"
#include "vehicles/haulage/car_trunk.h"

namespace tarvik {
namespace {

using Fields = nlohmann::ordered_json;

// Wraps a function for one class as a `Describer` for any component. The cast is made at run time,
// so a component that fits several rows gets the fields of each, and a later row overwrites a key
// that an earlier one has set. `T` must be named by the caller, which also lets a lambda without
// captures convert to the function pointer.
template <class T>
Describer Row(Fields (*describe)(T&)) {
  return [describe](Component& component, Fields& fields) {
    if (auto* match = dynamic_cast<T*>(&component)) fields.update(describe(*match));
  };
}

Fields DescribeAnimal(Animal& animal) {
  const Vec3 position = animal.Object().Position();
  // The place of the part that takes hits, which is where a shot has to be aimed; the animal's own
  // position serves for the height above the ground.
  const Vec3 chest = animal.Object().GetInChildren<AnimalHit>()->Object().Position();
  // In a room the id is the same for every player.
  const int viewId = animal.View()->ViewId();
  // Without a view id the object's own id is packed into one number, the generation in the upper
  // 32 bits and the slot in the lower. Generation 2 in slot 5 gives 8589934597, so a reused slot
  // still yields a new id.
  return {{"id", viewId ? viewId : int64_t{animal.Id().generation} << 32 | animal.Id().slot},
          {"species", NameOf(animal.animalType)},
          {"health", animal.currentHealth},
          {"stage", animal.CurrentStage()->name},
          {"chest", {chest.x, chest.y, chest.z}},
          {"aboveGround", position.y - Terrain::Active()->HeightAt(position)}};
}

// The controller serves merely as the component to find; the values come from the network client.
Fields DescribeRoom(zq_OnlineController& /*controller*/) {
  // Null outside a room, which then reads as an empty name and not open.
  const std::shared_ptr<const Room> room = Net().CurrentRoom();
  return {{"room", room ? room->name : ""},
          {"open", room && room->isOpen},
          {"players", Net().Players().size()},
          {"master", Net().IsMaster()}};
}

// An empty driver's seat gives an empty name. The other parts are used without a test, so a car
// needs its controller, trunk, health, enter and exit part and destroy timer in place before it is
// described.
Fields DescribeCar(VehicleManager& manager) {
  const Car& car = manager.Car;
  // Without a connection there is nobody else a car could belong to, so it counts as the player's
  // own.
  return {{"own", !Net().IsConnected() || manager.IsLocalSpawn()},
          {"driven", car.controller->HasPlayerControl()},
          {"driver", manager.Player ? manager.Player->Object().name : ""},
          {"open", car.enterExit->IsOpened},
          {"speed", car.controller->ForwardSpeed()},
          {"upright", manager.Object().Up().y},
          {"tonnage", car.trunk->Tonnage()},
          {"health", manager.Object().Get<CarHealth>()->Health},
          {"smokes", car.carDestroyTimer->smokeParticles->IsActive()},
          {"burns", car.carDestroyTimer->fireParticles->IsActive()}};
}

}  // namespace

// The table is built on the first call and kept for the rest of the run, so the returned reference
// stays valid. To tell about a further kind of component, add a row.
const std::vector<Describer>& Describers() {
  static const std::vector<Describer> kTable = {
      Row<Animal>(DescribeAnimal),
      Row<VehicleManager>(DescribeCar),
      Row<zq_OnlineController>(DescribeRoom),
      Row<PlayerController>([](PlayerController& player) -> Fields {
        return {{"health", player.health}, {"local", player.IsLocal}, {"dead", player.IsDead}};
      }),
      Row<GunV2>([](GunV2& gun) -> Fields {
        return {{"gun", gun.State->id},
                {"clip", gun.clip},
                {"zoom", gun.GetZoomFactor()},
                {"ready", gun.IsReady()}};
      }),
      Row<MapProjectable>([](MapProjectable& subject) -> Fields {
        // On how many maps it shows, and whether it lies in the full map's window as the map was
        // last drawn.
        int shown = 0;
        // Stays false when there is no `GameUIHolder`, or when the subject has no marker on the
        // full map.
        bool inFullMap = false;
        const Ref<GameUIHolder> holder = Find<GameUIHolder>();
        for (const Ref<GPSNavigator>& map : subject.Maps()) {
          const Ref<SceneObject> marker = subject.MarkerOn(map);
          if (!marker) continue;
          // Adds one for a marker that is itself switched on, even if the map around it is hidden.
          shown += marker->IsActiveSelf();
          // The marker's position is measured from the middle of the window, so half the size is
          // the limit on each side. In a window of 400 by 300 a marker at (-180, 160) is outside,
          // because 160 exceeds 150.
          const Vec2 half = map->maskRect->SettledRect().Size() / 2.f;
          if (holder && map == holder->fullMap) {
            inFullMap = glm::all(glm::lessThanEqual(glm::abs(Vec2(marker->LocalPosition())), half));
          }
        }
        return {{"shown", shown}, {"inFullMap", inFullMap}};
      }),
      Row<zq_PlayerModel>([](zq_PlayerModel& body) -> Fields {
        return {{"id", body.id}};
      }),
      Row<ItemCustomizationGroup>([](ItemCustomizationGroup& slot) -> Fields {
        const auto& items = slot.customItems;
        const auto worn =
            std::ranges::find_if(items, [](auto item) { return item && item->IsActiveSelf(); });
        // The index of the first item that is switched on, or -1 if none is. Empty places in the
        // list are skipped but still count towards the index.
        return {{"worn", worn == items.end() ? -1 : worn - items.begin()}};
      }),
      Row<SkinnableRenderer>([](SkinnableRenderer& part) -> Fields {
        return {{"texture", part.SkinnedTexture() ? part.SkinnedTexture()->name : ""}};
      }),
      Row<DayTimeCycle>([](DayTimeCycle& day) -> Fields {
        return {{"daylight", day.Daylight()}};
      }),
      Row<UnloadPlace>([](UnloadPlace& place) -> Fields {
        return {{"radius", place.Object().Get<CapsuleCollider>()->Radius()}};
      }),
      Row<AudioSource>([](AudioSource& source) -> Fields {
        return {{"clip", source.clip ? source.clip->Name() : ""}, {"playing", source.IsPlaying()}};
      }),
  };
  return kTable;
}

}  // namespace tarvik
