/*
 * Runs a real room server on its own thread and drives the engine's client and scripted clients
 * against it, frame by frame. EnterRoom and AddPlayer connect first and then go through
 * TakeIntoRoom, where the first to arrive creates the room from roomOptions.
 */
#include "support/room_test.h"

#include <algorithm>
#include <stdexcept>

namespace tarvik {
namespace {

Rooms::ServerOptions OnFreePort(Rooms::ServerOptions options) {
  // Port 0 lets the system pick a free one, whatever the caller asked for, so the number has to be
  // read back through server.Address().
  options.port = 0;
  return options;
}

}  // namespace

// The thread is the last member, so the server and the flag it uses exist before it starts. The
// destructor joins it before either is destroyed.
TestServer::TestServer(Rooms::ServerOptions options)
    : server(OnFreePort(std::move(options))), address(server.Address()), thread([this] {
        while (!isStopping) server.Serve(5);
      }) {}

TestServer::~TestServer() {
  isStopping = true;
  thread.join();
}

size_t SlowLink::Poll() {
  ++polls;
  inner->Poll();
  // With a delay of 3, a notice read at poll 10 is due at 13. If the delay then drops to 0, one
  // read at poll 11 is due at once but still waits behind the first, because counting and taking
  // both stop at the front.
  while (std::optional<Wire::Bytes> notice = inner->Take())
    held.push_back({std::move(*notice), polls + delayFrames});
  const auto waiting =
      std::ranges::find_if(held, [this](const Held& one) { return one.due > polls; });
  return static_cast<size_t>(waiting - held.begin());
}

std::optional<Wire::Bytes> SlowLink::Take() {
  if (held.empty() || held.front().due > polls) return std::nullopt;
  Wire::Bytes notice = std::move(held.front().notice);
  held.pop_front();
  return notice;
}

ScriptedPlayer::ScriptedPlayer(const std::string& nickname) {
  SetNickname(nickname);
  onSpawned.Add([this](const SpawnedObject& object) { objects[object.view] = object; });
  onDespawned.Add([this](int view) { objects.erase(view); });
  onCall.Add([this](int view, const std::string& name, const NetValues& arguments,
                    const MessageInfo& info) {
    calls.push_back({view, name, arguments, info.senderActor});
  });
  onStream.Add([this](const StreamSample& sample, const MessageInfo&) {
    streams[sample.view] = sample.values;
    ++samplesHeard;
  });
}

RoomTest::RoomTest() {
  options.server = server.emplace().Address();
  Restart();
  Engine::On(Phase::Input).Add([this] {
    for (ScriptedPlayer& player : players) player.Update(Time::RealDelta());
  });
}

// Members of this class would be destroyed before those of its base, so the order has to be forced
// here.
RoomTest::~RoomTest() {
  // The engine goes first, while the server and the players are still there.
  engine.reset();
}

void RoomTest::EnterRoom(const std::string& nickname) {
  Net().SetNickname(nickname);
  Net().Connect(kVersion);
  Step();
  TakeIntoRoom(Net());
}

ScriptedPlayer& RoomTest::AddPlayer(const std::string& nickname) {
  ScriptedPlayer& player = ConnectPlayer(nickname);
  TakeIntoRoom(player);
  return player;
}

SlowLink& RoomTest::ConnectSlowly(const std::string& nickname, const std::string& version) {
  auto link = std::make_unique<SlowLink>(LinkToServer(server->Address()));
  // Taken before the move; the link keeps its address when its owner changes, so the test can set
  // delayFrames later.
  SlowLink& slow = *link;
  Net().SetNickname(nickname);
  Net().ConnectOver(std::move(link), version);
  if (!StepUntil([] { return Net().State() == ConnectionState::Connected; }))
    throw std::runtime_error(nickname + " could not connect");
  return slow;
}

ScriptedPlayer& RoomTest::ConnectPlayer(const std::string& nickname, const std::string& version) {
  // A deque keeps references to earlier players valid when another is added at its end.
  ScriptedPlayer& player = players.emplace_back(nickname);
  player.ConnectTo(server->Address(), version);
  Step();
  return player;
}

void RoomTest::TakeIntoRoom(RoomClient& client) {
  client.JoinOrCreateRoom(kRoomName, roomOptions);
  Settle();
  if (!client.InRoom())
    throw std::runtime_error(client.LocalPlayer()->nickname + " did not get into the room");
}

}  // namespace tarvik
