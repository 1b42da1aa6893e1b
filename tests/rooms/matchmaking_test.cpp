/*
 * Puts scripted players through joining, listing, closing and kicking, and checks what they see
 * once the messages have settled. Host opens a room, and Try connects a new guest, lets it ask and
 * returns either the room it got into or the reason it did not. Guests stay connected after Try,
 * so one that got in keeps its place in the room.
 */
#include <gmock/gmock.h>

#include "support/room_test.h"

namespace tarvik {
namespace {

using testing::ElementsAre;

class Matchmaking : public RoomTest {
 public:
  static PropertyTable Level(const char* name) { return {{"LevelName", name}}; }

  ScriptedPlayer& Host(const std::string& room, const char* level, int capacity = 8) {
    ScriptedPlayer& host = ConnectPlayer("Host");
    RoomOptions wish{.capacity = capacity, .properties = Level(level), .listedKeys = {"LevelName"}};
    // Not among listedKeys, so neither a filter nor the lobby's list may reveal it.
    wish.properties["Secret"] = 1;
    host.JoinOrCreateRoom(room, wish);
    Settle();
    return host;
  }

  /// The room that a newcomer gets into by `ask`, or why he does not.
  using Result = std::variant<std::string, JoinFailure>;
  Result Try(const std::function<void(RoomClient&)>& ask, const std::string& version = kVersion) {
    ScriptedPlayer& guest = ConnectPlayer("Guest", version);
    // Starts as an empty name, which is what comes back if no callback fires.
    Result result;
    guest.onJoinedRoom.Add([&] { result = guest.CurrentRoom()->name; });
    for (auto* failed : {&guest.onJoinFailed, &guest.onJoinRandomFailed}) {
      failed->Add([&](JoinFailure reason, const std::string&) { result = reason; });
    }
    ask(guest);
    Settle();
    return result;
  }
  // A capacity of 0 sets no condition: it finds Pines, which holds 2, where 8 does not.
  Result TryRandom(const PropertyTable& filter, int capacity = 0,
                   const std::string& version = kVersion) {
    return Try([&](RoomClient& guest) { guest.JoinRandomRoom(filter, capacity); }, version);
  }
  Result TryNamed(const std::string& room) {
    return Try([&](RoomClient& guest) { guest.JoinRoom(room); });
  }
};

TEST_F(Matchmaking, ARandomJoinHeedsTheFilterTheVersionAndTheCapacity) {
  Host("Pines", "Forest", 2);
  Host("Dunes", "Savanna");
  const Result none = JoinFailure::NoMatch;

  EXPECT_EQ(TryRandom(Level("Tundra")), none);
  EXPECT_EQ(TryRandom({{"Secret", 1}}), none);
  EXPECT_EQ(TryRandom(Level("Forest"), 0, "2.0"), none);
  EXPECT_EQ(TryRandom(Level("Forest"), 8), none);
  EXPECT_EQ(TryRandom(Level("Savanna"), 8), Result("Dunes"));
  EXPECT_EQ(TryRandom(Level("Forest")), Result("Pines"));
  // The host and the guest of the line before fill the two places of Pines; a random join then
  // finds nothing, and a join by name learns that it is full.
  EXPECT_EQ(TryRandom(Level("Forest")), none);
  EXPECT_EQ(TryNamed("Pines"), Result(JoinFailure::RoomFull));
  EXPECT_EQ(TryNamed("Nowhere"), Result(JoinFailure::NoSuchRoom));
}

TEST_F(Matchmaking, AHiddenRoomIsOnlyJoinedByNameAndAClosedOneNotAtAll) {
  ScriptedPlayer& host = Host("Pines", "Forest");
  host.SetRoomAccess(true, false);
  EXPECT_EQ(TryRandom({}), Result(JoinFailure::NoMatch));
  EXPECT_EQ(TryNamed("Pines"), Result("Pines"));
  // The guest that TryNamed just connected; the next Try would put another at the back.
  const ScriptedPlayer& guest = players.back();

  host.SetRoomAccess(false, true);
  EXPECT_EQ(TryRandom({}), Result(JoinFailure::NoMatch));
  EXPECT_EQ(TryNamed("Pines"), Result(JoinFailure::RoomClosed));
  EXPECT_FALSE(guest.CurrentRoom()->isOpen);
}

TEST_F(Matchmaking, ALobbyListsItsOwnRoomsAsTheyComeAndGo) {
  ScriptedPlayer& watcher = ConnectPlayer("Watcher");
  ScriptedPlayer& elsewhere = ConnectPlayer("Elsewhere");
  watcher.JoinLobby();
  elsewhere.JoinLobby("Other");
  ScriptedPlayer& host = Host("Pines", "Forest");

  ASSERT_EQ(watcher.RoomList().size(), 1u);
  EXPECT_EQ(watcher.State(), ConnectionState::InLobby);
  EXPECT_EQ(watcher.RoomList()[0].playerCount, 1);
  EXPECT_EQ(watcher.RoomList()[0].properties, Level("Forest"));
  EXPECT_EQ(watcher.Statistics().playersInRooms, 1);
  // The two watchers and the host; a player in a room still counts.
  EXPECT_EQ(watcher.Statistics().Players(), 3);
  // Pines is not in the lobby called Other, so a random join from there fails and leaves the
  // player in the lobby.
  elsewhere.JoinRandomRoom();
  Settle();
  EXPECT_TRUE(elsewhere.RoomList().empty());
  EXPECT_EQ(elsewhere.State(), ConnectionState::InLobby);

  host.LeaveRoom();
  Settle();
  EXPECT_TRUE(watcher.RoomList().empty());
  EXPECT_EQ(watcher.Statistics().rooms, 0);
}

TEST_F(Matchmaking, TwoPlayersOfOneNameAreTwoPlayersAndOnlyTheMasterKicks) {
  ScriptedPlayer& master = AddPlayer("Ann");
  ScriptedPlayer& twin = AddPlayer("Ann");
  EXPECT_NE(master.FindPlayer(1)->userId, master.FindPlayer(2)->userId);
  bool hasLeft = false;
  twin.onLeftRoom.Add([&] { hasLeft = true; });

  twin.Kick(*twin.Master());
  Settle();
  EXPECT_EQ(master.CurrentRoom()->playerCount, 2);

  master.Kick(*master.FindPlayer(2));
  Settle();
  EXPECT_TRUE(hasLeft);
  EXPECT_THAT(master.Players(), ElementsAre(master.LocalPlayer()));

  twin.JoinRoom(kRoomName);
  Settle();
  // Actor numbers are not reused: 2 was given up at the kick, and the return brings 3.
  EXPECT_EQ(twin.LocalPlayer()->actor, 3);
}

}  // namespace
}  // namespace tarvik
