#include "support/engine_test.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/core/event.h"
#include "platform/core/service.h"

namespace tarvik {

namespace fs = std::filesystem;

namespace {

/// Fails a test that leaves behind it what would reach into the next test of its program, as into
/// the next scene of a game: a handler on a static event, or a service made outside an engine's
/// life. It runs before the result is printed, while the test can still be failed.
class LeftoversCheck : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    for (const std::string& event : StaticEvents::Holding()) {
      ADD_FAILURE() << "a handler stays on the static event declared at " << event;
    }
    StaticEvents::ResetAll();
    if (const size_t left = LiveServices()) {
      ADD_FAILURE() << left << " services outlive the test's engine";
      ReleaseServices();
    }
  }
};

// Every test program has this file, since every engine test stands on it.
const bool kLeftoversChecked = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new LeftoversCheck);
  return true;
}();

}  // namespace

TempFolder::TempFolder() : path(fs::temp_directory_path() / "tarvik-XXXXXX") {
  if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

std::string TempFolder::Write(const std::string& name, const std::string& content) const {
  const fs::path file = fs::path(path) / name;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
  return file;
}

EngineTest::EngineTest() {
  options.dataFolder = dataFolder.Path();
  options.assetsFolder = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
  options.seed = 1;
  Log::SetSink([this](const Log::Line& line) { log.push_back(line); });
  engine.emplace(options);
}

EngineTest::~EngineTest() {
  engine.reset();
  Log::SetSink({});
  for (const Log::Line& line : log) {
    if (line.level == Log::Level::Exception) ADD_FAILURE() << "logged: " << line.text;
  }
}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine->RunFrame(kFrame);
}

void EngineTest::Simulate(float seconds) { Step(std::lround(seconds / kFrame)); }

bool EngineTest::StepUntil(const std::function<bool()>& condition, float limit) {
  for (long frames = std::lround(limit / kFrame); !condition(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

void EngineTest::Restart() { engine.emplace(options); }

bool EngineTest::TakeLog(std::string_view text) {
  return std::erase_if(
             log, [&](const Log::Line& line) { return line.text.find(text) != text.npos; }) > 0;
}

testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance) {
  if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << Format("({0}, {1}, {2}) is not within {3} of ({4}, {5}, {6})", actual.x, actual.y,
                   actual.z, tolerance, expected.x, expected.y, expected.z);
}

}  // namespace tarvik
