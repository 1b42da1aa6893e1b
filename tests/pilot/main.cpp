#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "apps/launch.h"
#include "apps/scratch_folder.h"
#include "pilot.h"
#include "platform/core/errors.h"

namespace tarvik {
namespace {

/// Keeps standard output for the answers: whatever a library prints there goes to standard error.
class Answers {
 public:
  Answers() { dup2(STDERR_FILENO, STDOUT_FILENO); }
  ~Answers() { std::fclose(file); }

  void Send(const Pilot::Message& answer) {
    const std::string line = answer.dump(-1, ' ', false, Pilot::Message::error_handler_t::replace);
    std::fprintf(file, "%s\n", line.c_str());
    std::fflush(file);
  }

 private:
  std::FILE* file = fdopen(dup(STDOUT_FILENO), "w");
};

/// Gathers the log. Faults that nobody asked about, such as those of the shutdown, go to standard
/// error in the end.
struct GatheredLog {
  std::vector<Log::Line> lines;

  GatheredLog() {
    Log::SetSink([this](const Log::Line& line) { lines.push_back(line); });
  }
  ~GatheredLog() {
    Log::SetSink({});
    for (const Log::Line& line : lines) {
      if (line.level >= Log::Level::Error)
        std::cerr << Log::NameOf(line.level) << ": " << line.text << '\n';
    }
  }
};

void Serve(Launch launch) {
  Answers answers;
  GatheredLog log;
  std::optional<ScratchFolder> scratch;
  if (launch.options.dataFolder.empty()) launch.options.dataFolder = scratch.emplace().path;
  Engine engine(launch.options);
  StartGame(launch);
  // The opening scene is there, started and laid out, before the first request.
  engine.RunFrame(Pilot::kFrame);

  Pilot pilot(engine, log.lines);
  for (std::string line; std::getline(std::cin, line);) {
    try {
      answers.Send(pilot.Answer(line));
    } catch (const FatalError& error) {
      answers.Send(Pilot::Refusal(error.what()));
      throw;
    }
  }
}

}  // namespace
}  // namespace tarvik

int main(int argc, char** argv) {
  return tarvik::RunProgram(tarvik::Program::Pilot, argc, argv, tarvik::Serve);
}
