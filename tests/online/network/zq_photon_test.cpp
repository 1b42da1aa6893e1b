/*
 * Checks the zq_Photon helpers between this client, Ann's, and scripted players: typed properties
 * of players and rooms, the callback hub, the connection helper and the shared trigger. The usual
 * pattern is to write on one side, call Settle so that the traffic gets through, and read on the
 * other. Several tests rely on the order of joining, which gives the first player actor 1 and the
 * second actor 2.
 */
#include <gmock/gmock.h>

#include "online/network/zq_photon_callbacks.h"
#include "online/network/zq_photon_event.h"
#include "online/network/zq_photon_extensions.h"
#include "online/remote_calls.h"
#include "platform/physics/collider.h"
#include "support/room_test.h"

namespace tarvik {
namespace {

using namespace zq_PhotonExtensions;
using testing::ElementsAre;

using CoopKit = RoomTest;

TEST_F(CoopKit, StartSettingsWrittenBeforeJoiningReachTheRoom) {
  const ScriptedPlayer& bob = AddPlayer("Bob");
  SetScores(Net().LocalPlayer(), 500);
  // Written while Ann is in no room, so the values have to wait and travel with her when she
  // joins.
  SendPlayerStartSettings(Net().LocalPlayer(), "ranger", "cart", "shotgun", 2, {1, 0, 3});
  EnterRoom();
  // Bob is in the room first, so Ann is actor 2.
  const RoomPlayerPtr ann = GetByActor(bob.Players(), 2);
  EXPECT_EQ(GetModelNumber(ann) + GetTrailerID(ann) + GetGunID(ann), "rangercartshotgun");
  EXPECT_EQ(GetGunSkinID(ann), 2);
  EXPECT_THAT(GetCustomization(ann), ElementsAre(1, 0, 3));
  // The 500 set before joining does not count in the room, whereas the 150 set inside it below
  // does.
  EXPECT_EQ(GetScores(ann), 0);
  EXPECT_EQ(GetById(bob.Players(), Net().LocalPlayer()->userId), ann);

  EXPECT_FALSE(IsMasterSpawned(bob.CurrentRoom()));
  SetMasterSpawned(Net().CurrentRoom(), true);
  SetScores(Net().LocalPlayer(), 150);
  Settle();
  EXPECT_TRUE(IsMasterSpawned(bob.CurrentRoom()));
  EXPECT_EQ(GetScores(ann), 150);
}

TEST_F(CoopKit, MissingAndMistypedPropertiesReadAsTheirDefaults) {
  // With no player there is nowhere to write, and the call must simply do nothing.
  SetScores(nullptr, 1);
  EXPECT_EQ(GetGunID(nullptr), "");
  EXPECT_EQ(RoomScene(Net().CurrentRoom()), "");

  EnterRoom();
  // One value has the wrong type outright, and the other is a list with one good entry and one
  // bad. The bad entry voids the whole list, so the 1 is not kept.
  AddPlayer("Bob").SetLocalProperties(
      {{kPlayerScores, "many"}, {kPlayerCustomization, NetValues{1, "hat"}}});
  Settle();
  const RoomPlayerPtr bob = Net().FindPlayer(2);
  EXPECT_EQ(GetScores(bob), 0);
  EXPECT_TRUE(TakeLog("\"PlayerScores\" holds a value of the wrong type"));
  EXPECT_TRUE(GetCustomization(bob).empty());

  // Ann's client tries to write for Bob, which changes nothing. In the next test each player
  // pauses himself, and that does work.
  SetPaused(bob, true);
  EXPECT_FALSE(IsPaused(bob) || IsPaused(Net().LocalPlayer()));
}

TEST_F(CoopKit, APausingMasterIsNotTheFirstWhoIsNotPaused) {
  EnterRoom();
  ScriptedPlayer& bob = AddPlayer("Bob");
  SetPaused(Net().LocalPlayer(), true);
  // Pausing does not cost Ann the master's place, so the two lookups give different players. Once
  // both are paused the first finds nobody.
  EXPECT_EQ(GetFirstNotPaused(Net().Players())->nickname, "Bob");
  EXPECT_EQ(GetMasterClient(Net().Players())->nickname, "Ann");
  bob.SetLocalProperties({{kIsPaused, true}});
  Settle();
  EXPECT_FALSE(GetFirstNotPaused(Net().Players()));
}

TEST_F(CoopKit, TheHubRaisesEveryCallback) {
  // A hub that came and went must not remain the instance once a new one exists.
  SceneObject::Create("Old hub").Add<zq_PhotonCallbacks>().Object().Destroy();
  zq_PhotonCallbacks& hub = SceneObject::Create("Hub").Add<zq_PhotonCallbacks>();
  Step();
  EXPECT_EQ(zq_PhotonCallbacks::Instance().Get(), &hub);
  std::vector<std::string> story;
  const auto tell = [&](auto& event, const char* word) {
    event.Add([&story, word] { story.push_back(word); });
  };
  tell(hub.OnConnectToMaster, "connected");
  tell(hub.OnJoinLobby, "lobby");
  tell(hub.OnFailJoinRandomRoom, "no match");
  tell(hub.OnFailJoinRoom, "no room");
  tell(hub.OnJoined, "joined");
  tell(hub.OnPlayerEnter, "entered");
  tell(hub.RoomPropertiesUpdate, "room changed");
  tell(hub.PlayerPropertiesUpdate, "player changed");
  tell(hub.OnMasterClientSwitchedEvent, "master");
  tell(hub.OnPlayerLeft, "he left");
  tell(hub.OnLeft, "left");
  tell(hub.OnDisconnect, "disconnected");

  // Each deed needs the state left by those before it. The two failing joins must precede the
  // room's making, and Bob must have entered before the mastership can pass to actor 2.
  const std::function<void()> deeds[] = {[] { Net().Connect(kVersion); },
                                         [] { Net().JoinLobby(); },
                                         [] { Net().JoinRandomRoom(); },
                                         [] { Net().JoinRoom(kRoomName); },
                                         [] { Net().JoinOrCreateRoom(kRoomName); },
                                         [&] { AddPlayer("Bob"); },
                                         [] { SendRoomScene(Net().CurrentRoom(), "Forest"); },
                                         [] { SetPlayerSpawnIndex(Net().LocalPlayer(), 1); },
                                         [] { Net().HandMasterTo(*Net().FindPlayer(2)); },
                                         [&] { players[0].LeaveRoom(); },
                                         [] { Net().LeaveRoom(); },
                                         [] { Net().Disconnect(); }};
  for (const auto& deed : deeds) {
    deed();
    Settle();
  }
  // Twelve deeds tell thirteen words. "master" comes twice because Ann hands over to Bob, and his
  // leaving then gives it back to her, before he is reported gone.
  EXPECT_THAT(story,
              testing::ElementsAreArray({"connected", "lobby", "no match", "no room", "joined",
                                         "entered", "room changed", "player changed", "master",
                                         "master", "he left", "left", "disconnected"}));
}

TEST_F(CoopKit, TheHelperTellsConnectedFromNot) {
  // An object without a network view counts as one's own.
  EXPECT_TRUE(SceneObject::Create("No view").Add<zq_PhotonHelper>().isMine());
  EXPECT_EQ(zq_PhotonHelper::LocalName(), "None");
  zq_PhotonHelper::SetRoomActive(false);
  EXPECT_TRUE(TakeLog("Photon helper try SetRoomActive but there is no connection"));

  EnterRoom();
  const ScriptedPlayer& bob = AddPlayer("Bob");
  EXPECT_EQ(zq_PhotonHelper::LocalName(), "Ann");
  zq_PhotonHelper::SetRoomActive(false);
  Settle();
  // The one call must both close and hide the room, since either flag left set fails this.
  EXPECT_FALSE(bob.CurrentRoom()->isOpen || bob.CurrentRoom()->isVisible);
}

TEST_F(CoopKit, OnlyTheLocalPlayersBodySetsASharedTriggerOff) {
  EnterRoom();
  ScriptedPlayer& bob = AddPlayer("Bob");
  SceneObject& gate = SceneObject::Create("Gate");
  gate.Add<NetworkView>(1);
  auto& trigger = gate.Add<zq_PhotonEvent>();
  int firings = 0;
  trigger.m_Event.Add([&] { ++firings; });
  SceneObject& body = SceneObject::Create("Body");
  Collider& collider = body.Add<BoxCollider>();

  // "NetworkPlayer" must be ignored and "Player" must fire, so two touches give one firing here
  // and one call to Bob.
  for (const char* tag : {"NetworkPlayer", "Player"}) {
    body.tag = tag;
    trigger.OnTriggerEnter(collider);
  }
  Settle();
  EXPECT_EQ(firings, 1);
  EXPECT_EQ(bob.Heard(Calls::RpcInvokeEvent).size(), 1u);

  trigger.SetEnabled(false);
  // View 1 is the gate's. A disabled trigger ignores a call from others as well, so the count
  // stays at 1.
  bob.Call(1, Calls::RpcInvokeEvent, CallTarget::All);
  Settle();
  EXPECT_EQ(firings, 1);
}

}  // namespace
}  // namespace tarvik
