#pragma once

#include <atomic>
#include <deque>
#include <thread>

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
