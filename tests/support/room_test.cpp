#include "support/room_test.h"

#include <stdexcept>

namespace tarvik {
namespace {

Rooms::ServerOptions OnFreePort(Rooms::ServerOptions options) {
  options.port = 0;
  return options;
}

}  // namespace

TestServer::TestServer(Rooms::ServerOptions options)
    : server(OnFreePort(std::move(options))), address(server.Address()), thread([this] {
        while (!isStopping) server.Serve(5);
      }) {}

TestServer::~TestServer() {
  isStopping = true;
  thread.join();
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

ScriptedPlayer& RoomTest::ConnectPlayer(const std::string& nickname, const std::string& version) {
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
