#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/scene/component.h"
#include "platform/scene/engine.h"

namespace tarvik {

/// A fresh folder that is removed with all in it.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;

  const std::string& Path() const { return path; }
  /// Writes a file below the folder, with the folders on its way, and gives its path.
  std::string Write(const std::string& name, const std::string& content) const;

 private:
  std::string path;
};

/// A test on the real engine, with an empty scene, an empty data folder, the shipped assets, a
/// fixed seed and a stepped clock. An exception in the log fails it, unless the test takes it.
class EngineTest : public testing::Test {
 public:
  static constexpr float kFrame = 1.f / 60;

  EngineTest();
  ~EngineTest() override;

  void Step(int frames = 1);
  void Simulate(float seconds);
  /// Steps until the condition holds; false when it does not within `limit` seconds of game time.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float limit = 10);
  /// Ends the engine and starts another with `options`, as a restart of the game would.
  void Restart();

  /// Whether a line that contains `text` was logged. It takes those lines out of `log`.
  bool TakeLog(std::string_view text);

  TempFolder dataFolder;
  LaunchOptions options;
  std::vector<Log::Line> log;
  std::optional<Engine> engine;
};

/// `EXPECT_TRUE(Near(body.Position(), {0, 1, 0}))`
testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f);

}  // namespace tarvik
