/*
 * Floods Ann's game with calls and streams whose values are extreme, of the wrong type or of the
 * wrong number, then checks that the hunt can still be played. `Extremes` picks values for one
 * type, `Combinations` crosses them into argument lists, and `Abuse` sends each list to all the
 * collected views. Bob does this once as a guest and once as the master, who also spawns objects
 * and sets properties with bad data. Both tests read the expected log lines before they end with
 * `ExpectTheHuntToGoOn`.
 */
#include <climits>

#include "content/templates/network_player_template.h"
#include "hunt/weapons/gun_handdle.h"
#include "online/room/zq_ui_manager.h"
#include "support/online_hunt_test.h"

namespace tarvik {
namespace {

namespace Properties = zq_PhotonExtensions;

// Still a finite float, so a plain check for infinity lets it through, but adding it to itself
// gives 6e38, which overflows to infinity.
constexpr float kHuge = 3e38f;

/// The values that a peer tries in the place of a `T`.
template <class T>
NetValues Extremes() {
  // `bool` must come before the test on size, since it is one byte long too and would otherwise be
  // sent as `uint8_t`.
  if constexpr (std::is_same_v<T, bool>) {
    return {true, false};
  } else if constexpr (sizeof(T) == 1) {
    return {uint8_t{0}, uint8_t{255}};
  } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
    return {INT_MIN, -1, 1, INT_MAX};
  } else if constexpr (std::is_same_v<T, double>) {
    return {-1e300, 1e300};
  } else if constexpr (std::is_same_v<T, Vec3>) {
    return {Vec3(kHuge), Vec3(-9e4f), kZero};
  } else if constexpr (std::is_same_v<T, Quat>) {
    // A quaternion of four zeros has no length, so normalising it would divide by zero.
    return {Quat(0, 0, 0, 0), Quat(kHuge, kHuge, 0, 0), kIdentity};
  } else if constexpr (std::is_same_v<T, std::string>) {
    return {"", "{0}{9} <b " + std::string(500, '%')};
  } else {
    // What remains are lists: an empty one, and one of 50 copies of the element type's last
    // extreme, such as 50 times `INT_MAX` for a list of `int`.
    return {NetValues(), NetValues(50, Extremes<typename T::value_type>().back())};
  }
}

/// Every way to take one value from each column.
std::vector<NetValues> Combinations(const std::vector<NetValues>& columns) {
  // Starts from one empty row, since with none there would be nothing to extend. A call without
  // arguments has no columns and so keeps that single empty row.
  std::vector<NetValues> rows(1);
  for (const NetValues& column : columns) {
    // The exchange empties `rows` while the old rows are walked, and each is copied once per
    // value. Columns of 2 and 3 values grow from 1 row to 2 and then to 6.
    for (const NetValues& row : std::exchange(rows, {})) {
      for (const NetValue& value : column) rows.emplace_back(row).push_back(value);
    }
  }
  return rows;
}

class WildPeer : public OnlineHuntTest {
 public:
  template <class... Args>
  void Abuse(const Peer& peer, RemoteCall<Args...> call) {
    std::vector<NetValues> attempts = Combinations({Extremes<Args>()...});
    // Two more lists break the form itself: the right number of arguments but each a `float`, and
    // one argument too many.
    attempts.push_back(NetValues(sizeof...(Args), 0.5f));
    attempts.push_back(NetValues(sizeof...(Args) + 1, 1));
    for (const int view : views) {
      for (const NetValues& arguments : attempts)
        peer->SendCall(view, call.name, arguments, CallTarget::Others);
    }
    // Lets this call's flood be handled before the next call's begins.
    Step(2);
  }

  void AbuseEveryCall(const Peer& peer) {
    using namespace Calls;
    // Collected once, before the first call, so later calls are also sent to views whose objects
    // earlier ones have ended.
    views = {kViewsPerActor - 1};
    for (NetworkView& view : FindAll<NetworkView>()) views.push_back(view.ViewId());
    // Those that may rightly end their object come last.
    std::apply(
        [&](auto... call) { (Abuse(peer, call), ...); },
        std::tuple(SetStage, SetKiller, OnShootNear, TrapAcive, DoDamageToPlayer, OnShoot, OnAim,
                   OnReload, OnFlashlightStateChange, NetworkCarEvent, NetworkKitCarEvent,
                   RpcPassengerEvent, InAndOutEvent, NewOwner, SetCarOpened, InstantiateCar,
                   SyncHealth, SetTimeRemote, SetTimeRemoteForNewcomer, InitialSync,
                   GetOriginTransform, Brake, BackLights, Lights, LeftBlinker, RightBlinker,
                   EmergencyLights, HornSounds, PickUpStateChange, PickUpInitState, Respawn,
                   PickUpClaim, PickUpGrant, RpcDoorState, RpcAllDoorState, DoorEvent, RpcDraggable,
                   RpcInvokeEvent, Chat, RpcSyncMessage, SyncState, DoDamage, GetAnimal,
                   OnCarDamage, SetVehicleHealth, StopCar, RpcDoDamage, OnDeath, BotDead));
  }

  /// Sends a stream of the right form, with each of these in the places of its kind.
  void AbuseStream(const Peer& peer, int view, std::string_view form) {
    // Three vectors, three rotations and two floats make 18 streams, each using one value per kind
    // throughout.
    for (const NetValues& wild :
         Combinations({Extremes<Vec3>(), Extremes<Quat>(), {kHuge, -9e6f}})) {
      NetValues values;
      // The letter's place in "vqf" is the column: `v` is 0, `q` is 1, `f` is 2. Another letter
      // would give an index out of range, so forms must use these three alone.
      for (const char kind : form) values.push_back(wild[std::string_view("vqf").find(kind)]);
      peer->Stream(view, values);
      Step(3);
    }
    peer->Stream(view, {"text"});
  }

  void ExpectTheHuntToGoOn() {
    Simulate(1);
    for (SceneObject& root : RootObjects()) ExpectFinite(root);
    ASSERT_TRUE(Net().InRoom());
    // The calls may have killed Ann, so she is brought back before her gun is tried.
    zq_UIManager::Instance()->Respawn();
    Simulate(4);
    const int rounds = Ann().Handdle->CurrentGun->clip;
    Ann().Handdle->Fire(true);
    Simulate(0.3f);
    // One shot must cost exactly one round, which shows that player, gun and input still work
    // together.
    EXPECT_EQ(Ann().Handdle->CurrentGun->clip, rounds - 1);
    EXPECT_NEAR(Ann().Object().Position().y, 0, 0.2f);
  }

  static void ExpectFinite(const SceneObject& object) {
    // If either the position or the direction holds an infinity or a NaN, the length of their sum
    // is not finite, so one check covers both.
    EXPECT_TRUE(std::isfinite(Length(object.Position() + object.Forward()))) << object.Path();
    for (SceneObject& child : object.Children()) ExpectFinite(child);
  }

  std::vector<int> views;
};

TEST_F(WildPeer, TheMasterOutlastsAGuestWhoSendsEveryCallWrongly) {
  // Puts an animal in the scene, so that the animal calls have a view to reach.
  herdSize = 1;
  Begin();
  const Peer bob = Admit("Bob");
  AbuseStream(bob, bob.body, "vvvqv");
  AbuseEveryCall(bob);
  // `TakeLog` looks for messages the abuse is meant to cause: bad input has to be reported as well
  // as survived.
  EXPECT_TRUE(TakeLog("has no handler") && TakeLog("holds a wild value") &&
              TakeLog("there is no car"));
  ExpectTheHuntToGoOn();
}

TEST_F(WildPeer, AGuestOutlastsAMasterWhoDoesTheSameToAllThatHeOwns) {
  const Peer bob = Host("Bob");
  Begin();
  bob->SetLocalProperties(
      {{Properties::kTrailerID, "cart"},
       {Properties::kGunSkinID, INT_MAX},
       {Properties::kPlayerCustomization, std::vector{INT_MIN, INT_MAX, 9, 9, 9}},
       {Properties::kPlayerScores, "many"}});
  bob->SetRoomProperties({{Properties::kStartTimeKey, kHuge}});
  // Neither the place nor the rotation is usable, and the three spawns that follow must cope with
  // both from their first moment.
  const Pose nowhere{Vec3(kHuge), Quat(0, 0, 0, 0)};
  bob->Spawn(kNetworkPlayer, nowhere);
  bob->Spawn("Trap", nowhere);
  bob->Spawn("Cars/truck", nowhere, {"me", 7});
  const int deer = bob->Spawn("Animals/Deer", nowhere, {INT_MIN}, true);
  // Unlike the spawns before it, this car has a proper place and data, so the two calls and the
  // long stream below have a working car to act on.
  const int car = bob->Spawn("Cars/pickup", {kMiddle}, {bob.Actor(), "pickup"}, true);
  bob->Call(bob.body, Calls::NetworkCarEvent, CallTarget::Others, true, car, true);
  bob->Call(car, Calls::InAndOutEvent, CallTarget::Others, true);
  AbuseStream(bob, deer, "vqv");
  AbuseStream(bob, car, "vqvffqqqqffqqqv");
  AbuseEveryCall(bob);
  EXPECT_TRUE(TakeLog("unknown animal stage") && TakeLog("unknown animal 1"));
  ExpectTheHuntToGoOn();
}

}  // namespace
}  // namespace tarvik
