// The server as a program, and what happens when one end falls silent. The silences take real time.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "platform/net/wire/detail/enet_host.h"
#include "support/child_process.h"
#include "support/room_test.h"

namespace tarvik {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using namespace std::chrono_literals;

/// For what takes real time: tries again, at ease, for a minute at most.
bool Eventually(const std::function<bool()>& condition) {
  for (int tries = 0; tries < 6000; ++tries) {
    if (condition()) return true;
    std::this_thread::sleep_for(10ms);
  }
  return false;
}

bool Updates(RoomClient& client, const std::function<bool()>& condition) {
  return Eventually([&] {
    client.Update(0.01f);
    return condition();
  });
}

bool Enters(RoomClient& client, const std::string& address) {
  client.ConnectTo(address, "1");
  return Updates(client, [&] {
    client.JoinOrCreateRoom("Camp");
    return client.InRoom();
  });
}

uint16_t PortOf(const std::string& address) {
  return std::stoi(address.substr(address.rfind(':') + 1));
}

class ServerProgram : public testing::Test {
 public:
  ChildProcess server{"tarvik-rooms", {"--port", "0"}};
  std::string greeting = server.ReadLine().value();
  std::string address = greeting.substr(greeting.rfind(' ') + 1);
};

TEST_F(ServerProgram, ListensOnLoopbackLogsAndEndsOnASignal) {
  EXPECT_THAT(greeting, StartsWith("listening on 127.0.0.1:"));
  ChildProcess second("tarvik-rooms", {"--port", std::to_string(PortOf(address))});
  EXPECT_EQ(second.Wait(), 1);
  EXPECT_THAT(second.Errors(), HasSubstr("cannot listen on " + address));

  ScriptedPlayer ann("Ann");
  ann.SetPace(Pace::RealTime);
  ASSERT_TRUE(Enters(ann, address));
  EXPECT_EQ(server.ReadLine(), "Ann joined \"Camp\" as player 1");
  // In real time the clock follows the server's, however short the frames claim to be.
  ann.Update(0.1f);
  EXPECT_TRUE(Eventually([&] {
    ann.Update(0);
    return ann.NetworkTime() > 0.5;
  }));
  ann.LeaveRoom();
  ann.Flush();
  EXPECT_EQ(server.ReadLine(), "Ann left \"Camp\" (left)");

  std::optional<DisconnectCause> cause;
  ann.onDisconnected.Add([&](DisconnectCause given) { cause = given; });
  server.Signal(SIGTERM);
  EXPECT_EQ(server.Wait(), 0);
  ASSERT_TRUE(Updates(ann, [&] { return cause.has_value(); }));
  EXPECT_EQ(cause, DisconnectCause::ByServer);
}

TEST_F(ServerProgram, SilentOrOutOfReachGivesTheDisconnectedCallback) {
  ScriptedPlayer stepped("Stepped"), realTime("RealTime"), late("Late"), misled("Misled");
  realTime.SetPace(Pace::RealTime);
  ASSERT_TRUE(Enters(stepped, address) && Enters(realTime, address));
  server.Signal(SIGSTOP);
  // The signal takes a moment, so only this loss proves that the server has stopped.
  ASSERT_TRUE(Updates(stepped, [&] { return !stepped.IsConnected(); }));
  late.ConnectTo(address, "1");
  misled.ConnectTo("127.0.0.1:port", "1");

  for (const auto& [client, expected] : {std::pair{&realTime, DisconnectCause::TimedOut},
                                         {&late, DisconnectCause::Unreachable},
                                         {&misled, DisconnectCause::Unreachable}}) {
    std::optional<DisconnectCause> cause;
    client->onDisconnected.Add([&](DisconnectCause given) { cause = given; });
    ASSERT_TRUE(Updates(*client, [&] { return cause.has_value(); }));
    EXPECT_EQ(cause, expected);
    EXPECT_FALSE(client->CurrentRoom());
  }
  server.Signal(SIGCONT);
}

TEST_F(ServerProgram, ASilentMasterIsReplacedWhileAPlayerWhoLoadsALevelStays) {
  // Bare ENet, which says nothing once it is no longer served.
  const Wire::Host host = Wire::MakeHost(nullptr, 1, Wire::kMaxNoticeSize);
  const ENetAddress target{ENET_HOST_TO_NET_32(0x7F000001), PortOf(address)};
  ENetPeer* peer = enet_host_connect(host.get(), &target, 1, 0);
  ENetEvent event;
  ASSERT_TRUE(Eventually([&] { return enet_host_service(host.get(), &event, 0) == 1; }));
  Wire::Send({&peer, 1}, Wire::EncodeRequest(Wire::Hello{.gameVersion = "1", .nickname = "Ann"}));
  Wire::Send({&peer, 1}, Wire::EncodeRequest(Wire::JoinNamed{{}, "Camp", true}));
  enet_host_flush(host.get());
  ASSERT_THAT(server.ReadLine().value(), StartsWith("Ann joined"));
  ScriptedPlayer bob("Bob");
  ASSERT_TRUE(Enters(bob, address));
  ASSERT_THAT(server.ReadLine().value(), StartsWith("Bob joined"));

  // Ann's last word comes after Bob's last frame, so he is the one who has been away longer.
  Wire::Packet heard;
  while (enet_host_service(host.get(), &event, 600) > 0) heard.reset(event.packet);
  EXPECT_EQ(server.ReadLine(), "Ann left \"Camp\" (timed out)");
  bob.Update(0);
  EXPECT_TRUE(bob.IsMaster());
}

/// The state letter of the one program that this process has started: 'T' while it is stopped.
char StateOfTheOnlyChild() {
  pid_t child = 0;
  std::ifstream(Format("/proc/self/task/{0}/children", gettid())) >> child;
  std::ifstream stat(Format("/proc/{0}/stat", child));
  const std::string text{std::istreambuf_iterator<char>(stat), {}};
  return text.empty() ? '?' : text.at(text.rfind(')') + 2);
}

TEST(StoppedServer, StaysStoppedWhenTheShellThatRanTheTestsHasGone) {
  // A shell runs a job in a process group of its own; the job starts a server and stops it, and
  // then the shell goes. The system hangs up and continues whatever is stopped in a group that is
  // left without a parent outside it.
  int verdict[2], go[2];
  ASSERT_EQ(pipe2(verdict, O_CLOEXEC), 0);
  ASSERT_EQ(pipe2(go, O_CLOEXEC), 0);
  const pid_t shell = fork();
  ASSERT_GE(shell, 0);
  if (shell == 0) {
    if (fork() == 0) {
      const pid_t parent = getppid();
      setpgid(0, 0);
      std::signal(SIGHUP, SIG_IGN);
      char state = '?';
      try {
        ChildProcess server("tarvik-rooms", {"--port", "0"});
        server.ReadLine();
        server.Signal(SIGSTOP);
        if (Eventually([] { return StateOfTheOnlyChild() == 'T'; })) {
          close(go[1]);
          Eventually([&] { return getppid() != parent; });
          state = StateOfTheOnlyChild();
        }
      } catch (...) {
      }
      write(verdict[1], &state, 1);
      _exit(0);
    }
    char nothing;
    close(go[1]);
    read(go[0], &nothing, 1);
    _exit(0);
  }
  close(go[0]);
  close(go[1]);
  close(verdict[1]);
  waitpid(shell, nullptr, 0);
  char state = 0;
  EXPECT_EQ(read(verdict[0], &state, 1), 1);
  close(verdict[0]);
  EXPECT_EQ(state, 'T');
}

class LocalServer : public EngineTest {};

TEST_F(LocalServer, IsStartedByTheGameOutlivesItAndEndsWhenIdle) {
  const uint16_t port = PortOf(Rooms::RoomServer({.port = 0}).Address());
  const TempFolder assets;
  assets.Write("network.json", Format(R"({{"localPort": {0}, "localIdleSeconds": 5}})", port));
  options.assetsFolder = assets.Path();
  ScriptedPlayer guest("Bob");
  const auto play = [&] {
    Restart();
    Net().Connect("1");
    Step();
    Net().JoinOrCreateRoom("Camp");
    Step();
    return Net().LocalPlayer()->actor;
  };

  EXPECT_EQ(play(), 1);
  ASSERT_TRUE(Enters(guest, Format("127.0.0.1:{0}", port)));
  EXPECT_EQ(play(), 3);

  guest.Disconnect();
  Net().Disconnect();
  EXPECT_TRUE(Eventually([&] {
    const ENetAddress address{ENET_HOST_TO_NET_32(0x7F000001), port};
    return Wire::MakeHost(&address, 1, 1) != nullptr;
  }));
}

}  // namespace
}  // namespace tarvik
