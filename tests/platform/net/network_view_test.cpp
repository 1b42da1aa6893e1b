/*
 * Checks networked views as one client sees them: ownership, remote calls, position streams and
 * the lifetime of spawned objects. The fixture registers a template whose Decoy keeps a written
 * story of what reaches it, and scripted players act as the peers. Messages need time to travel,
 * so a test acts, lets Settle, Step or Simulate run, and then compares the story, the positions or
 * the log.
 */
#include <gmock/gmock.h>

#include "platform/scene/resources.h"
#include "support/room_test.h"

namespace tarvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr RemoteCall<int> kHit{"Hit"};
// Shares its name with kHit, so the argument types tell the two apart; a call of Hit with a float
// matches neither and is logged as having no handler.
constexpr RemoteCall<int, std::string> kHitWith{"Hit"};

/// Streams its position, and tells what happens to it.
class Decoy : public NetworkBehaviour {
 public:
  std::vector<std::string> story;

  void Hit(int damage) { story.push_back(Format("hit {0}", damage)); }
  void Hit(int damage, std::string weapon) { story.push_back(Format("{1} {0}", damage, weapon)); }

 private:
  void OnCreate() override {
    // Ownership is already settled when the component is created: a peer's object reports False at
    // once.
    story.push_back(Format("created, mine: {0}", View()->IsMine()));
    View()->Observe(*this);
    View()->On(kHit, this, &Decoy::Hit);
    View()->On(kHitWith, this, &Decoy::Hit);
  }
  void OnNetworkInstantiate(const NetValues& data) override {
    story.push_back(Format("data {0}", ValueAt<int>(data, 0).value_or(-1)));
  }
  void OnWriteStream(StreamWriter& stream) override { stream.Write(Object().Position()); }
  void OnReadStream(StreamReader& stream, const MessageInfo&) override {
    Object().SetPosition(stream.Next<Vec3>());
  }
};

class Views : public RoomTest {
 public:
  Views() {
    Resources::AddTemplate("Decoy", [](SceneObject& object) {
      object.Add<Decoy>();
      object.Add<NetworkView>();
    });
  }

  // The fixed id lets a peer address the object without having spawned it, as with an object both
  // sides hold from the start.
  static Decoy& SceneDecoy(int id) {
    SceneObject& object = SceneObject::Create("Target");
    object.Add<NetworkView>(id);
    return object.Add<Decoy>();
  }
};

TEST_F(Views, WithoutAConnectionEverythingIsMineAndNothingIsCalled) {
  const Ref<Decoy> decoy = SceneDecoy(1);
  // Without a room even a call to All skips the local handler, so the story stays at its first
  // entry.
  decoy->View()->Call(kHit, CallTarget::All, 5);
  decoy->View()->RequestOwnership();
  Simulate(1);
  EXPECT_THAT(decoy->story, ElementsAre("created, mine: True"));
  EXPECT_FALSE(Net().IsMaster());
  EXPECT_THAT(log, IsEmpty());

  EXPECT_FALSE(Net().Instantiate("Decoy", {}));
  EXPECT_TRUE(TakeLog("Cannot instantiate"));
  Net().Destroy(decoy->Object());
  Step();
  EXPECT_FALSE(decoy);
}

TEST_F(Views, APeersObjectIsBuiltCalledStreamedAndDestroyed) {
  EnterRoom();
  ScriptedPlayer& bob = AddPlayer("Bob");
  const int id = bob.Spawn("Decoy", {Vec3(1, 2, 3)}, {42});
  bob.Call(id, kHit, CallTarget::Others, 5);
  bob.Call(id, kHitWith, CallTarget::Others, 6, "arrow");
  Settle();
  const Ref<Decoy> decoy = Net().FindView(id)->Object().Get<Decoy>();
  EXPECT_THAT(decoy->story, ElementsAre("created, mine: False", "data 42", "hit 5", "arrow 6"));
  EXPECT_EQ(decoy->View()->Owner()->nickname, "Bob");
  EXPECT_TRUE(Near(decoy->Object().Position(), {1, 2, 3}));

  bob.Stream(id, {Vec3(4, 5, 6)});
  // The next three messages are faulty; each costs a log entry and leaves the position and the
  // story as they were.
  bob.Stream(id, {"no position"});
  bob.SendCall(id, "Hit", {5.f}, CallTarget::Others);
  bob.Spawn("Unheard of", {});
  Settle();
  EXPECT_TRUE(Near(decoy->Object().Position(), {4, 5, 6}));
  EXPECT_EQ(decoy->story.size(), 4u);
  EXPECT_TRUE(TakeLog("holds other values") && TakeLog("has no handler") && TakeLog("Unheard of"));

  bob.LeaveRoom();
  Settle();
  EXPECT_FALSE(decoy);
}

TEST_F(Views, AHandlerLearnsTheTrueSenderOnAnInactiveObjectToo) {
  ScriptedPlayer& bob = AddPlayer("Bob");
  EnterRoom();
  Decoy& decoy = SceneDecoy(1);
  std::vector<std::string> senders;
  decoy.View()->On(kHit, &decoy, [&](int, const MessageInfo& info) {
    // Bob entered first and is the master, to whom a scene object belongs, so Ann's own call is
    // not from the owner though it runs here.
    senders.push_back(Format("{0} {1}", info.sender->nickname, decoy.View()->IsFromOwner(info)));
  });
  decoy.Object().SetActive(false);
  decoy.View()->Call(kHit, CallTarget::All, 1);
  bob.Call(1, kHit, CallTarget::Others, 2);
  Settle();
  EXPECT_THAT(senders, ElementsAre("Ann False", "Bob True"));
}

TEST_F(Views, StreamsTickTenTimesASecondAndRestWhenNothingChanges) {
  EnterRoom();
  const ScriptedPlayer& bob = AddPlayer("Bob");
  SceneObject& object = *Net().InstantiateForRoom("Decoy", {});
  NetworkView& view = *object.Get<NetworkView>();
  const auto samplesIn = [&](float seconds) {
    const int before = bob.samplesHeard;
    Simulate(seconds);
    return bob.samplesHeard - before;
  };
  EXPECT_NEAR(samplesIn(3), 30, 1);

  view.streamMode = StreamMode::OnChange;
  // One second lets the last samples of the change pass before silence is measured.
  Simulate(1);
  EXPECT_EQ(samplesIn(2), 0);
  object.SetPosition(kUp);
  Simulate(1);
  EXPECT_EQ(bob.streams.at(view.ViewId()), NetValues{kUp});

  // A newcomer has missed the last sample, and as nothing changes any more, one has to be sent on
  // his account.
  const ScriptedPlayer& late = AddPlayer("Late");
  Simulate(0.2f);
  EXPECT_TRUE(late.streams.contains(view.ViewId()));
}

TEST_F(Views, OnlyTheMasterMakesRoomObjectsAndTheyFollowTheRole) {
  ScriptedPlayer& bob = AddPlayer("Bob");
  const int id = bob.Spawn("Decoy", {}, {}, true);
  EnterRoom();
  const Ref<NetworkView> view = Net().FindView(id);
  EXPECT_FALSE(Net().InstantiateForRoom("Decoy", {}));
  Net().Destroy(view->Object());
  Settle();
  EXPECT_TRUE(TakeLog("Only its owner or the master"));
  EXPECT_FALSE(view->IsMine());

  // Bob entered first, so the local player is number 2.
  bob.HandMasterTo(*bob.FindPlayer(2));
  Settle();
  EXPECT_TRUE(view->IsMine());
  EXPECT_FALSE(view->Owner());
  Net().Destroy(view->Object());
  // Destruction waits for a later step, so the view can still be asked here.
  EXPECT_TRUE(view->IsMine());
  Settle();
  EXPECT_FALSE(view);
  EXPECT_THAT(bob.objects, IsEmpty());
}

TEST_F(Views, AValueThatCannotTravelIsKeptBackRatherThanCostingTheConnection) {
  EnterRoom();
  const ScriptedPlayer& bob = AddPlayer("Bob");
  SceneDecoy(1).View()->Call(RemoteCall<float>{"Aim"}, CallTarget::Others, NAN);
  Settle();
  EXPECT_TRUE(TakeLog("cannot travel"));
  EXPECT_TRUE(Net().InRoom());
  EXPECT_THAT(bob.calls, IsEmpty());
}

TEST_F(Views, LeavingClearsTheRoomsObjectsButALostServerLeavesTheWorldStanding) {
  EnterRoom();
  Ref<SceneObject> own = Net().Instantiate("Decoy", {});
  Net().LeaveRoom();
  Settle();
  EXPECT_FALSE(own);

  EnterRoom();
  own = Net().Instantiate("Decoy", {});
  const int others = AddPlayer("Bob").Spawn("Decoy", {});
  Settle();
  server.reset();
  ASSERT_TRUE(StepUntil([] { return !Net().IsConnected(); }));
  EXPECT_TRUE(own);
  // Bob's object can no longer be found, while the local player's own outlives the lost server.
  EXPECT_FALSE(Net().FindView(others));
}

TEST_F(Views, OfflineModeIsARoomOfOne) {
  server.reset();
  Net().StartOffline();
  Step();
  Net().JoinRandomRoom();
  Step();
  ASSERT_TRUE(Net().IsOffline() && Net().IsMaster());
  const Ref<Decoy> decoy = Net().InstantiateForRoom("Decoy", {}, {7})->Get<Decoy>();
  decoy->View()->Call(kHit, CallTarget::AllViaServer, 1);
  decoy->View()->Call(kHit, CallTarget::Others, 2);
  decoy->View()->Call(kHit, CallTarget::All, 3);
  Simulate(1);
  // All runs its handler at once, AllViaServer waits its turn even without a server, and Others
  // has nobody to reach, so 3 comes before 1 and 2 is missing.
  EXPECT_THAT(decoy->story, ElementsAre("created, mine: True", "data 7", "hit 3", "hit 1"));
  EXPECT_NEAR(Net().NetworkTime(), 1, 0.05);
}

}  // namespace
}  // namespace tarvik
