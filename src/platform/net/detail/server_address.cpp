#include "platform/net/detail/server_address.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/storage/json.h"

namespace tarvik {
namespace {

/// The program returns once it listens, and goes on in the background. When a server runs already
/// it fails to listen and ends, so two games that start together still share one.
void StartLocalServer(int port, float idleSeconds) {
  std::error_code ignored;
  const auto folder = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
  std::vector<std::string> words{folder / "tarvik-rooms",    "--port",
                                 Format("{0}", port),        "--idle-exit",
                                 Format("{0}", idleSeconds), "--detach"};
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  // It outlives the game, so it must not hold the game's terminal, pipes or save open.
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    posix_spawn_file_actions_addopen(&files, stream, "/dev/null", O_RDWR, 0);
  }
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
  pid_t child = 0;
  const int error = posix_spawn(&child, arguments[0], &files, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (error != 0) return Log::Warning("Cannot start {0}: {1}", words[0], std::strerror(error));
  while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

std::string FindOrStartServer() {
  if (!Application::Options().server.empty()) return Application::Options().server;
  const Json settings = Json::LoadAsset("network.json");
  settings.AllowOnly({"server", "localPort", "localIdleSeconds"});
  if (std::string server = settings["server"].Or(""); !server.empty()) return server;
  const int port = settings["localPort"].Between(1, UINT16_MAX).As<int>();
  StartLocalServer(port, settings["localIdleSeconds"].Positive().As<float>());
  return Format("127.0.0.1:{0}", port);
}

}  // namespace tarvik
