#pragma once

#include <atomic>
#include <deque>
#include <thread>

#include "platform/net/detail/link.h"
#include "platform/net/network_view.h"
#include "rooms/room_server.h"
#include "support/engine_test.h"

namespace tarvik {

/// The real room server on a free loopback port, served by a thread of this process.
class TestServer {
 public:
  explicit TestServer(Rooms::ServerOptions options = {});
  ~TestServer();

  const std::string& Address() const { return address; }

 private:
  Rooms::RoomServer server;
  std::string address;
  std::atomic<bool> isStopping = false;
  std::thread thread;
};

/// A link to the server that hands on each notice only after its client has updated `delayFrames`
/// times more, which for the engine's client is as many frames: a slow network, on a stepped clock.
/// What waits keeps its order when the delay changes.
class SlowLink : public Link {
 public:
  explicit SlowLink(std::unique_ptr<Link> inner) : inner(std::move(inner)) {}

  int delayFrames = 0;

  void Send(const std::vector<Wire::Bytes>& requests) override { inner->Send(requests); }
  size_t Poll() override;
  std::optional<Wire::Bytes> Take() override;
  void AwaitPong(int serial) override { inner->AwaitPong(serial); }
  ClockReading Clock() const override { return inner->Clock(); }
  std::optional<DisconnectCause> End() const override {
    return held.empty() ? inner->End() : std::nullopt;
  }

 private:
  struct Held {
    Wire::Bytes notice;
    int due;  ///< the poll from which it may be taken
  };

  std::unique_ptr<Link> inner;
  std::deque<Held> held;
  int polls = 0;
};

/// Another player's client, without a scene. The test sends for it, and reads what it has heard.
class ScriptedPlayer : public RoomClient {
 public:
  struct HeardCall {
    int view;
    std::string name;
    NetValues arguments;
    int sender;
  };

  std::vector<HeardCall> calls;
  std::map<int, SpawnedObject> objects;  ///< the living ones, by view
  std::map<int, NetValues> streams;      ///< the newest sample, by view
  int samplesHeard = 0;

  explicit ScriptedPlayer(const std::string& nickname);

  template <class... Args>
  void Call(int view, RemoteCall<Args...> call, CallTarget target,
            const std::type_identity_t<Args>&... args) {
    SendCall(view, call.name, {NetValue(args)...}, target);
  }
  void Stream(int view, NetValues values) { SendStreams({{view, std::move(values)}}); }

  /// The arguments of every such call that it has heard, in order.
  template <class... Args>
  std::vector<std::tuple<Args...>> Heard(RemoteCall<Args...> call) const {
    std::vector<std::tuple<Args...>> found;
    for (const HeardCall& heard : calls) {
      const auto arguments = call.Unpack(heard.arguments);
      if (heard.name == call.name && arguments) found.push_back(*arguments);
    }
    return found;
  }
};

/// A test of the engine's client (`Net()`) on a real server, beside scripted players who take a
/// turn in every frame. All run in step, so whatever one sends the others have two frames later.
/// Whoever enters the room first is its master:
///
///     EnterRoom();
///     ScriptedPlayer& bob = AddPlayer("Bob");
///     bob.Call(deer.ViewId(), Calls::DoDamage, CallTarget::Others, 40, kZero, 2);
///     Settle();
class RoomTest : public EngineTest {
 public:
  static constexpr char kVersion[] = "1.0";
  static constexpr char kRoomName[] = "Camp";

  RoomTest();
  ~RoomTest() override;

  /// Connects the engine's client and takes it into the room.
  void EnterRoom(const std::string& nickname = "Ann");
  /// A scripted player in the room.
  ScriptedPlayer& AddPlayer(const std::string& nickname);
  /// Connects the engine's client over a slow link, which lives as long as the connection.
  SlowLink& ConnectSlowly(const std::string& nickname, const std::string& version = kVersion);
  /// A scripted player who is connected and no more.
  ScriptedPlayer& ConnectPlayer(const std::string& nickname, const std::string& version = kVersion);
  /// Steps until what was sent has arrived, and the answers to it too.
  void Settle() { Step(4); }

  RoomOptions roomOptions;  ///< of the room, when it is created
  std::optional<TestServer> server;
  std::deque<ScriptedPlayer> players;

 private:
  void TakeIntoRoom(RoomClient& client);
};

}  // namespace tarvik
