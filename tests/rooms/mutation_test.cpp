// Damaged messages against the server's logic and the client's. TARVIK_MUTATIONS sets how many each
// side gets; a long run belongs under the sanitizers.

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <random>

#include "platform/net/detail/link.h"
#include "rooms/room_service.h"

namespace tarvik {
namespace {

using namespace Wire;

// Text that is no number gives 0; the tests then fail on their last checks, 0 not being greater
// than 0, rather than pass without work.
int MutationCount() {
  const char* wanted = std::getenv("TARVIK_MUTATIONS");
  return wanted ? std::atoi(wanted) : 20'000;
}

const NetValues kValues{
    true,    uint8_t{7},    -1,        2.5f,       0.25,
    "Олень", Vec3(1, 0, 3), kIdentity, NetValue(), std::vector<std::vector<int>>{{1, 2}, {}}};
const PropertyTable kTable{{"LevelName", "Forest"}, {"All", kValues}};

/// One of each relayed message, as the player of that number would send it.
template <class Variant>
std::vector<Variant> RelayedBy(int actor) {
  const Relayed from{{actor, 1}};
  const int own = actor * kViewsPerActor + 1;
  return {Spawn{from, {own, "Player", {}, kValues}},
          Call{from, own, CallTarget::AllBuffered, 0, "OnAim", kValues},
          Call{from, 5, CallTarget::OnePlayer, 1, "Chat", {"hi", 2}},
          Streams{from, {{own, kValues}, {5, {kUp}}}},
          CustomEvent{from, CallTarget::AllViaServer, 3, kValues},
          Despawn{from, own},
          Claim{from, 5},
          PlayerProperties{from, kTable},
          RoomProperties{from, kTable},
          RoomAccess{from, true, false},
          HandOver{from, actor}};
}

// Draws choices and damages messages from one generator with a fixed seed, so a run with the same
// count repeats the same damage.
class Mutator {
 public:
  size_t Below(size_t bound) { return random() % bound; }

  // Makes one to three edits, stopping early if a cut leaves nothing. `other` must not be empty,
  // as its tail may be spliced in. The result may still be a sound message, so callers decode it
  // to find out.
  Bytes Damage(Bytes bytes, const Bytes& other) {
    constexpr uint8_t kEdges[] = {0, 1, 9, 0x40, 0x7F, 0x80, 0xF8, 0xFF};
    for (size_t edits = 1 + Below(3); edits > 0 && !bytes.empty(); --edits) {
      const auto at = bytes.begin() + Below(bytes.size());
      switch (Below(8)) {
        case 0:
          bytes.erase(at, bytes.end());
          break;
        case 1:
          bytes.erase(at);
          break;
        case 2:
          bytes.insert(at, 1 + Below(12), kEdges[Below(8)]);
          break;
        case 3:
          bytes.insert(at, other.begin() + Below(other.size()), other.end());
          break;
        case 4:
          *at = kEdges[Below(8)];
          break;
        case 5:
          *at = static_cast<uint8_t>(random());
          break;
        // Draws 6 and 7 both come here, so a flipped bit is twice as likely as each other edit.
        default:
          *at ^= 1 << Below(8);
      }
    }
    // A copy of the exact size, so that reading past the end is caught.
    return {bytes.begin(), bytes.end()};
  }

 private:
  std::mt19937 random{1};
};

/// A server with one honest master, whose room a vandal enters again whenever he is thrown out.
class VandalisedServer : public Rooms::Outlet {
 public:
  static constexpr Rooms::ClientId kHonest = 0, kVandal = 1;

  Rooms::RoomService service{*this};
  int vandalActor = 0;  ///< 0 outside the room
  int expulsions = 0;
  int lastPong = 0;

  void Deliver(Rooms::ClientId client, const Request& request) {
    Bytes bytes = EncodeRequest(request);
    service.OnMessage(client, bytes);
  }
  void Enter(Rooms::ClientId client) {
    service.OnConnected(client);
    Deliver(client, Hello{.gameVersion = "1", .nickname = "Ann"});
    Deliver(client, JoinNamed{{}, "Camp", true});
  }

 private:
  void Send(std::span<const Rooms::ClientId> clients, ByteView message) override {
    const std::optional<Notice> notice = DecodeNotice(message);
    ASSERT_TRUE(notice) << "the server passed on what a client cannot read";
    // Set by the honest player's Joined as well, so the test clears it after he has entered.
    if (const auto* joined = std::get_if<Joined>(&*notice)) vandalActor = joined->actor;
    if (std::holds_alternative<Left>(*notice)) Close(clients[0]);
    if (const auto* pong = std::get_if<Pong>(&*notice); pong && clients[0] == kHonest)
      lastPong = pong->serial;
  }
  void Close(Rooms::ClientId client) override {
    EXPECT_EQ(client, kVandal);
    vandalActor = 0;
    ++expulsions;
  }
  void Log(const std::string&) override {}
  // The clock stands still, so no silence can time a client out.
  double Now() const override { return 0; }
};

std::vector<Request> RequestsOf(int actor) {
  std::vector<Request> requests = RelayedBy<Request>(actor);
  requests.insert(
      requests.end(),
      {Hello{.nickname = "Eve"}, Ping{1, 2}, JoinLobby{"Lobby"}, JoinRandom{kTable, kTable, 8},
       JoinNamed{kTable, "Den", true, {4, true, true, kTable, {"LevelName"}}}, Leave{}, Kick{1}});
  return requests;
}

TEST(Mutation, DamagedRequestsCostOnlyTheirSender) {
  Mutator mutator;
  int decoded = 0;
  int expulsions = 0;
  const int total = MutationCount();
  // The inner loop advances `done`: a new server comes every 500 messages, and a failure inside a
  // callback, which only leaves that callback, ends the run here.
  for (int done = 0; done < total && !HasFailure();) {
    VandalisedServer server;
    server.Enter(server.kHonest);
    server.vandalActor = 0;
    for (const int end = std::min(done + 500, total); done < end; ++done) {
      if (server.vandalActor == 0) {
        // Earlier messages of the vandal may have changed the room's access; this sets it back so
        // he can enter.
        server.Deliver(server.kHonest, RoomAccess{});
        server.Enter(server.kVandal);
      }
      const std::vector<Request> requests = RequestsOf(server.vandalActor);
      const auto any = [&]() -> auto& { return requests[mutator.Below(requests.size())]; };
      // Sound messages in between build up state for the damaged ones to meet.
      if (mutator.Below(2)) server.Deliver(server.kVandal, any());
      // Encoded in a statement of its own: as arguments of one call the two draws could come in
      // either order, and the run would no longer repeat everywhere.
      const Bytes other = EncodeRequest(any());
      Bytes bytes = mutator.Damage(EncodeRequest(any()), other);
      const bool isSound = DecodeRequest(bytes).has_value();
      ASSERT_EQ(isSound, DecodeRequest(bytes, Payload::CheckOnly).has_value());
      decoded += isSound;
      server.service.OnMessage(server.kVandal, bytes);
    }
    server.Deliver(server.kHonest, Ping{done});
    // The answer to the honest player's ping shows that he is still served after the damage.
    ASSERT_EQ(server.lastPong, done);
    expulsions += server.expulsions;
  }
  // With the default 20,000, more than 1,000 damaged messages must still decode, or the test would
  // exercise little but rejection.
  EXPECT_GT(decoded, total / 20);
  EXPECT_GT(expulsions, total / 20);
  RecordProperty("decoded", decoded);
}

// Feeds the client from a queue that the test owns and that must outlive the link. Take reads the
// front unchecked, so it may be called only when Poll has reported a message.
class ScriptedLink : public Link {
 public:
  explicit ScriptedLink(std::deque<Bytes>& inbox) : inbox(inbox) {}

  void Send(const std::vector<Bytes>&) override {}
  size_t Poll() override { return inbox.size(); }
  std::optional<Bytes> Take() override {
    Bytes notice = std::move(inbox.front());
    inbox.pop_front();
    return notice;
  }

 private:
  std::deque<Bytes>& inbox;
};

TEST(Mutation, DamagedNoticesAtWorstEndTheConnection) {
  const RoomListing room{"Camp", 2, 8, true, true, kTable};
  const Joined joined{room, 2, 1, 30, {{1, "Ann", "1:Ann", kTable}, {2, "Bob", "2:Bob"}}, {{5, 1}}};
  std::vector<Notice> notices = RelayedBy<Notice>(1);
  notices.insert(notices.end(),
                 {Welcome{"2:Bob"}, Pong{1, 2}, LobbyState{true, {1, 2, 3}, {room}}, JoinRefused{},
                  joined, Left{}, PlayerEntered{{3, "Cy", "3:Cy", kTable}}, PlayerLeft{1, 2}});
  Mutator mutator;
  const auto any = [&] { return EncodeNotice(notices[mutator.Below(notices.size())]); };
  std::deque<Bytes> inbox;
  RoomClient client;
  const auto hear = [&](Bytes notice) {
    // One notice at a time, so the state after Update is the effect of that notice alone.
    inbox = {std::move(notice)};
    client.Update(0.1f);
  };

  int decoded = 0;
  for (int done = 0; done < MutationCount(); ++done) {
    if (!client.IsConnected()) {
      client.ConnectOver(std::make_unique<ScriptedLink>(inbox), "1");
      hear(EncodeNotice(Welcome{}));
    }
    client.JoinRoom("Camp");
    // In about one of eight rounds the join stays unanswered, and the next notices may meet a
    // client that is still waiting.
    if (mutator.Below(8) != 0) hear(EncodeNotice(joined));
    hear(any());
    const Bytes other = any();
    const Bytes bytes = mutator.Damage(any(), other);
    const bool isSound = DecodeNotice(bytes).has_value();
    decoded += isSound;
    hear(bytes);
    // A notice that decodes must not end the connection, however odd its content, and one that
    // does not must.
    ASSERT_EQ(client.IsConnected(), isSound);
    if (client.InRoom()) {
      ASSERT_EQ(client.FindPlayer(client.LocalPlayer()->actor), client.LocalPlayer());
    }
  }
  EXPECT_GT(decoded, MutationCount() / 20);
  RecordProperty("decoded", decoded);
}

}  // namespace
}  // namespace tarvik
