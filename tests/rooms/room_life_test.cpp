/*
 * Plays out room life between scripted clients and a server, and checks what each client hears,
 * holds and controls. Calls carry plain numbers, so a list of counts shows both who was reached
 * and in which order. What a client does to itself can show at once, while what goes through the
 * server shows after Settle; several tests check in between, and Flush settles whose message gets
 * there first. Two tests go round the client and send raw requests over a link.
 */
#include <gmock/gmock.h>

#include "platform/net/detail/link.h"
#include "support/room_test.h"

namespace tarvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

constexpr RemoteCall<int> kCount{"Count"};
constexpr int kDoor = 7;  // a scene's view

std::vector<int> Counts(const ScriptedPlayer& player) {
  std::vector<int> counts;
  for (const auto& [count] : player.Heard(kCount)) counts.push_back(count);
  return counts;
}

/// Ann is the master.
class RoomLife : public RoomTest {
 public:
  // The order of these members gives the actor numbers that the tests write out: Ann is 1, Bob 2,
  // Cy 3.
  ScriptedPlayer& ann = AddPlayer("Ann");
  ScriptedPlayer& bob = AddPlayer("Bob");
  ScriptedPlayer& cy = AddPlayer("Cy");

  /// A client that sends whatever bytes it likes.
  std::unique_ptr<Link> Rogue(const std::vector<Wire::Request>& requests) {
    std::unique_ptr<Link> link = LinkToServer(server->Address());
    Send(*link, requests);
    return link;
  }
  std::unique_ptr<Link> RogueIn(const std::string& room) {
    // The greeting has to come first: a link that opens with a join is ended, as the protocol test
    // checks.
    return Rogue({Wire::Hello{.gameVersion = kVersion}, Wire::JoinNamed{{}, room, true}});
  }
  void Send(Link& link, const std::vector<Wire::Request>& requests) {
    for (const Wire::Request& request : requests) link.Send({Wire::EncodeRequest(request)});
    // The pong answers a ping sent behind the requests, so the checks that follow see their
    // effect. The number rises with each ping across all links, so no two waits look for the same
    // one.
    link.Send({Wire::EncodeRequest(Wire::Ping{++pings})});
    link.AwaitPong(pings);
    Settle();
  }

 private:
  int pings = 0;
};

TEST_F(RoomLife, EachTargetReachesItsPlayersInOrder) {
  // Bob is among those called, but by way of the server, so 1 reaches him only in Settle, behind 2
  // and 6, which he hears at once.
  bob.Call(kDoor, kCount, CallTarget::AllViaServer, 1);
  bob.Call(kDoor, kCount, CallTarget::All, 2);
  bob.Call(kDoor, kCount, CallTarget::Others, 3);
  bob.Call(kDoor, kCount, CallTarget::Master, 4);
  bob.SendCall(kDoor, kCount.name, {5}, CallTarget::OnePlayer, 3);
  bob.SendCall(kDoor, kCount.name, {6}, CallTarget::OnePlayer, 2);
  EXPECT_THAT(Counts(bob), ElementsAre(2, 6));
  Settle();
  ann.Call(kDoor, kCount, CallTarget::Master, 7);
  Settle();

  EXPECT_THAT(Counts(ann), ElementsAre(1, 2, 3, 4, 7));
  EXPECT_THAT(Counts(bob), ElementsAre(2, 6, 1));
  EXPECT_THAT(Counts(cy), ElementsAre(1, 2, 3, 5));
}

TEST_F(RoomLife, CallsThroughTheServerHaveOneOrderEverywhere) {
  for (int count = 0; count < 300; ++count) {
    players[count % 3].Call(kDoor, kCount, CallTarget::AllViaServer, count);
    // Since 7 and 3 share no factor, the flushes fall on the players in turn, at counts 0, 7 and
    // 14. Calls leave in uneven batches and need not arrive as 0 to 299, so the lists are compared
    // with each other.
    if (count % 7 == 0) players[count % 3].Flush();
  }
  Settle();
  EXPECT_EQ(Counts(ann).size(), 300u);
  EXPECT_EQ(Counts(bob), Counts(ann));
  EXPECT_EQ(Counts(cy), Counts(ann));
}

TEST_F(RoomLife, ALateJoinerGetsTheRoomAsItStandsBeforeAnythingLive) {
  ann.SetRoomProperties({{"Round", 2}});
  bob.SetLocalProperties({{"Gun", "rifle"}});
  const int deer = ann.Spawn("Deer", {Vec3(1, 2, 3)}, {9}, true);
  const int hare = ann.Spawn("Hare", {}, {}, true);
  ann.Call(deer, kCount, CallTarget::AllBuffered, 1);
  // Buffered for late joiners, but it goes when the hare does, so 2 is absent from the story; 3 is
  // absent because All is not buffered.
  ann.Call(hare, kCount, CallTarget::AllBuffered, 2);
  ann.Call(deer, kCount, CallTarget::All, 3);
  ann.Call(kDoor, kCount, CallTarget::OthersBuffered, 4);
  ann.Despawn(hare);
  // Nobody spawned this scene object, so a late joiner has to be told that view 8 is gone.
  ann.Despawn(kDoor + 1);
  Settle();
  bob.RequestOwnership(deer);
  // Ann answers the arrival with a live call, which must still come behind all of the replayed
  // state.
  ann.onPlayerEntered.Add([&] { ann.Call(deer, kCount, CallTarget::Others, 5); });

  // Connected but not yet in the room, so that the handlers are in place before the join brings
  // its first message.
  ScriptedPlayer& late = ConnectPlayer("Late");
  std::vector<std::string> story;
  late.onJoinedRoom.Add([&] {
    EXPECT_EQ(late.CurrentRoom()->properties.at("Round"), NetValue(2));
    EXPECT_EQ(late.FindPlayer(2)->properties.at("Gun"), NetValue("rifle"));
    story.push_back("joined");
  });
  late.onSpawned.Add([&](const SpawnedObject& object) {
    story.push_back(object.templatePath + " of " + late.OwnerOf(object.view)->nickname);
  });
  late.onCall.Add([&] { story.push_back(Format("{0}", Counts(late).back())); });
  late.onDespawned.Add([&](int view) { story.push_back(Format("{0} gone", view)); });
  late.JoinRoom(kRoomName);
  Settle();

  EXPECT_THAT(story, ElementsAre("joined", "Deer of Bob", "1", "4", "8 gone", "5"));
  EXPECT_EQ(late.objects[deer].pose.position, Vec3(1, 2, 3));
  EXPECT_EQ(late.objects[deer].data, NetValues{9});
}

TEST_F(RoomLife, OwnershipMovesWhenTheServerHasAnsweredAndTheStreamWithIt) {
  const int car = ann.Spawn("Car", {}, {}, true);
  const int body = ann.Spawn("Player", {});
  Settle();
  bob.RequestOwnership(car);
  bob.RequestOwnership(body);
  EXPECT_FALSE(bob.Controls(car));
  // Puts Bob's claims at the server ahead of Ann's stream.
  bob.Flush();
  // Ann has not heard yet: she still streams the car.
  ann.SendStreams({{car, {1}}, {body, {2}}});
  Settle();

  EXPECT_TRUE(bob.Controls(car));
  EXPECT_FALSE(ann.Controls(car));
  EXPECT_EQ(cy.OwnerOf(body)->nickname, "Ann");
  // The car was Bob's by then, so Ann's values for it were dropped and only those for the body
  // came through.
  EXPECT_THAT(cy.streams, ElementsAre(Key(body)));
  bob.Stream(car, {3});
  Settle();
  EXPECT_EQ(cy.streams[car], NetValues{3});

  // A destruction that crosses a transfer is undone for its sender.
  cy.RequestOwnership(car);
  // The claim must arrive before Bob's despawn, which then comes from a player who no longer owns
  // the car. Despawn still returns true, since Bob has not heard of the change.
  cy.Flush();
  EXPECT_TRUE(bob.Despawn(car));
  Settle();
  EXPECT_TRUE(bob.objects.contains(car));
  EXPECT_EQ(bob.OwnerOf(car)->nickname, "Cy");
}

TEST_F(RoomLife, TheMasterLeavesHisRoleAndTheRoomsObjectsButTakesHisOwn) {
  const int deer = ann.Spawn("Deer", {}, {}, true);
  const int car = ann.Spawn("Car", {}, {}, true);
  const int body = ann.Spawn("Player", {});
  // Claimed by Ann, yet still the room's: it passes to Bob like the deer instead of leaving with
  // her.
  ann.RequestOwnership(car);
  // Bound to the body, this buffered call vanishes with it; the one on the door stays, so Late
  // hears just 2.
  ann.Call(body, kCount, CallTarget::AllBuffered, 1);
  ann.Call(kDoor, kCount, CallTarget::AllBuffered, 2);
  std::vector<std::string> story;
  cy.onMasterChanged.Add(
      [&](RoomPlayerPtr master) { story.push_back(master->nickname + " leads"); });
  cy.onPlayerLeft.Add([&](RoomPlayerPtr leaver) { story.push_back(leaver->nickname + " left"); });
  ann.Disconnect();
  ASSERT_TRUE(StepUntil([&] { return bob.IsMaster() && !story.empty(); }));

  EXPECT_THAT(story, ElementsAre("Bob leads", "Ann left"));
  EXPECT_TRUE(bob.Controls(deer) && bob.Controls(car) && bob.Controls(kDoor));
  EXPECT_THAT(cy.objects, ElementsAre(Key(deer), Key(car)));
  const ScriptedPlayer& late = AddPlayer("Late");
  EXPECT_THAT(late.objects, ElementsAre(Key(deer), Key(car)));
  EXPECT_THAT(Counts(late), ElementsAre(2));

  bob.HandMasterTo(*bob.FindPlayer(3));
  Settle();
  EXPECT_TRUE(cy.Controls(deer));
  EXPECT_FALSE(bob.IsMaster());
}

TEST_F(RoomLife, OwnWritesShowAtOnceAndCrossedWritesEndAlike) {
  bob.SetRoomProperties({{"Flag", "Bob's"}});
  bob.Flush();
  ann.SetRoomProperties({{"Flag", "first"}});
  ann.SetRoomProperties({{"Flag", "second"}});
  const auto flagOf = [](const RoomClient& client) {
    return client.CurrentRoom()->properties.at("Flag");
  };
  int changes = 0;
  // Added after Ann's own writes, this counts what comes back in Settle, one change for each of
  // the three writes. While the older values arrive, Ann must go on showing her newest.
  ann.onRoomPropertiesChanged.Add([&] {
    EXPECT_EQ(flagOf(ann), NetValue("second"));
    ++changes;
  });
  Settle();
  EXPECT_EQ(changes, 3);
  for (const RoomClient& player : players) EXPECT_EQ(flagOf(player), NetValue("second"));
}

TEST_F(RoomLife, APausedQueueKeepsEventsForLater) {
  std::vector<int> senders;
  bob.onCustomEvent.Add([&](int code, const NetValue& content, const MessageInfo& info) {
    EXPECT_EQ(code, 12);
    EXPECT_EQ(content, NetValue("horn"));
    senders.push_back(info.senderActor);
  });
  bob.SetQueuePaused(true);
  cy.SendEvent(12, "horn");
  Simulate(1);
  EXPECT_THAT(senders, IsEmpty());
  bob.SetQueuePaused(false);
  Step();
  EXPECT_THAT(senders, ElementsAre(3));
}

TEST_F(RoomLife, SteppedTimeIsTheSameForPlayersWhoTakeLongTurns) {
  const double start = ann.NetworkTime();
  for (RoomClient& player : players) {
    // Each player runs through his 300 seconds alone, so for a while Ann is far ahead of the
    // others. The clock must advance by 300, not by the 900 that the three turns add up to.
    for (int second = 0; second < 300; ++second) player.Update(1);
  }
  AddPlayer("Late");
  EXPECT_NEAR(ann.NetworkTime(), start + 300, 0.2);
  for (const RoomClient& player : players)
    EXPECT_NEAR(player.NetworkTime(), ann.NetworkTime(), 0.05);
}

TEST_F(RoomLife, APlayerCannotActAboveHisRightsOrBeyondHisRoom) {
  const int deer = ann.Spawn("Deer", {}, {}, true);
  const int body = bob.Spawn("Player", {});
  const auto intruder = RogueIn(kRoomName);
  const auto outsider = RogueIn("Elsewhere");
  // Names player 1, Ann, as the sender. The server must go by the link instead: Cy sees the
  // intruder's call as coming from 4.
  const Wire::Relayed asAnn{{1, 0}};
  // All but the last must change nothing for Ann, Bob and Cy. The last, a call to Cy, is within a
  // player's rights, so exactly one arrives; the outsider's copy stays out of this room.
  const std::vector<Wire::Request> attempts{
      Wire::Spawn{asAnn, {4 * kViewsPerActor, "Bear", {}, {}, true}},
      Wire::Spawn{asAnn, {kViewsPerActor + 99, "Bear"}},
      Wire::Streams{asAnn, {{deer, {1}}, {body, {1}}, {kDoor, {1}}}},
      Wire::Despawn{asAnn, deer},
      Wire::Despawn{asAnn, body},
      Wire::Claim{asAnn, body},
      Wire::HandOver{asAnn, 4},
      Wire::Kick{2},
      Wire::PlayerProperties{asAnn, {{"Score", 999}}},
      Wire::Call{asAnn, kDoor, CallTarget::OnePlayer, 3, "Count", {1}}};
  Send(*intruder, attempts);
  Send(*outsider, attempts);

  EXPECT_THAT(cy.objects, ElementsAre(Key(deer), Key(body)));
  EXPECT_THAT(cy.streams, IsEmpty());
  EXPECT_TRUE(ann.IsMaster() && bob.Controls(body));
  EXPECT_THAT(cy.FindPlayer(1)->properties, IsEmpty());
  ASSERT_EQ(cy.calls.size(), 1u);
  EXPECT_EQ(cy.calls[0].sender, 4);
}

TEST_F(RoomLife, BreakingTheProtocolCostsOnlyTheSender) {
  const std::string text(Wire::kMaxTextSize, 'x');
  const Wire::Call bulky{{}, kDoor, CallTarget::OthersBuffered, 0, "Bulk", {text}};
  const std::pair<const char*, std::vector<Wire::Request>> offences[] = {
      {"second greeting", {Wire::Hello{}}},
      {"second join", {Wire::JoinRandom{}}},
      {"not finite", {Wire::Streams{{}, {{kDoor, {NAN}}}}}},
      {"oversized", {Wire::Call{{}, kDoor, CallTarget::Others, 0, "Bulk", NetValues(8, text)}}},
      {"property hoard",
       {Wire::PlayerProperties{{}, {{"a", text}}}, Wire::PlayerProperties{{}, {{"b", text}}}}},
      {"buffer flood", std::vector<Wire::Request>(70, bulky)},
  };
  for (const auto& [what, requests] : offences) {
    const auto rogue = RogueIn(kRoomName);
    // Shows that the rogue really got in, so the drop to 3 below means that he was put out.
    EXPECT_EQ(ann.Players().size(), 4u) << what;
    Send(*rogue, requests);
    EXPECT_TRUE(rogue->End()) << what;
    EXPECT_EQ(ann.Players().size(), 3u) << what;
  }
  EXPECT_TRUE(Rogue({Wire::JoinRandom{}})->End());
  EXPECT_TRUE(Rogue({Wire::Hello{.protocol = Wire::kProtocolVersion + 1}})->End());

  // After the flood the room must still take a buffered call and replay it to a newcomer.
  bob.Call(kDoor, kCount, CallTarget::OthersBuffered, 1);
  EXPECT_THAT(Counts(AddPlayer("Late")), ElementsAre(1));
}

}  // namespace
}  // namespace tarvik
