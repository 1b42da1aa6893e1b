/*
 * Tests that saved preferences survive restarts, kills, damage, a second user of the file and a
 * full disk. Values go in through the setters, a Step finishes the frame that saves them, and a
 * Restart closes the store so that the next access reads it from the file again. That cycle is the
 * base of the tests, and the ones that damage, lock or fork depend on the store being closed at
 * that moment.
 */
#include "platform/storage/preferences.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "platform/storage/detail/database.h"
#include "support/engine_test.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PreferencesTest : public EngineTest {
 protected:
  std::string File() const { return dataFolder.Path() + "/" + std::string(Preferences::kFileName); }

  /// Leaves a closed store of several pages, and a new engine that has not opened it.
  void SaveProgress() {
    // Some 50,000 characters in all, so the offsets damaged below, up to 8192 + 5000, lie inside
    // the file.
    for (int i = 0; i < 500; ++i)
      Preferences::SetString(Format("key {0}", i), std::string(99, 'x'));
    Restart();
  }

  /// Runs the game in a child process, where frame n writes n to many keys, and kills it as soon as
  /// it has reported `frames` finished frames. Gives the last frame it reported.
  int PlayUntilKilled(int frames) {
    int reports[2];
    EXPECT_EQ(pipe(reports), 0);
    // The parent must not have the store open here, or the child would inherit that open store.
    // The caller restarts the engine after each round for this reason.
    const pid_t game = fork();
    if (game == 0) {
      close(reports[0]);
      // Continues from the stored frame number, so numbers keep rising over the rounds and an old
      // value cannot pass for a new one. The loop has no way out except _exit or the kill, so the
      // child never runs on into the test code.
      for (int frame = Preferences::GetInt("0") + 1;; ++frame) {
        for (int key = 0; key < kKeys; ++key) Preferences::SetInt(std::to_string(key), frame);
        Step();
        // Reported only after the Step, so a number in the pipe stands for a finished frame.
        if (write(reports[1], &frame, sizeof frame) < 0) _exit(1);
      }
    }
    // Without this the parent would itself hold the pipe open for writing, and the read below
    // would wait forever after the child's death.
    close(reports[1]);
    int finished = 0;
    // Reading goes on after the kill until the pipe is empty, since the child may have reported
    // more frames in the meantime. The last number read is the one returned.
    while (read(reports[0], &finished, sizeof finished) > 0) {
      if (--frames == 0) kill(game, SIGKILL);
    }
    close(reports[0]);
    int status = 0;
    waitpid(game, &status, 0);
    // A child that failed and left by itself would show here as an ordinary exit.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    return finished;
  }

  // Every key gets the same number in a frame, so a frame saved by halves would show as two
  // different numbers.
  static constexpr int kKeys = 300;
};

TEST_F(PreferencesTest, ValuesKeepTheirTypeAcrossARestart) {
  // The pairs sit on the borders between types: 2.f must not return as an int, nor "12" as a
  // number. The last value needs its explicit length, as a plain literal would end at the zero
  // byte.
  const Preferences::Values values{{"int", INT32_MIN},
                                   {"float", 0.1f},
                                   {"whole float", 2.f},
                                   {"digits", "12"},
                                   {"empty", ""},
                                   {"'; DROP TABLE preferences", "Лось"},
                                   {"zero", std::string("a\0b", 3)}};
  for (const auto& [key, value] : values) {
    if (auto* whole = std::get_if<int>(&value)) Preferences::SetInt(key, *whole);
    if (auto* real = std::get_if<float>(&value)) Preferences::SetFloat(key, *real);
    if (auto* text = std::get_if<std::string>(&value)) Preferences::SetString(key, *text);
  }
  Preferences::SetString("gone", "soon");
  Step();
  // The Step before this finishes a frame with the key in it, so the removal has to reach the
  // store and not just cancel a pending write.
  Preferences::SetString("gone", std::nullopt);
  Restart();

  EXPECT_EQ(Preferences::All(), values);
  // A value of another type is not converted; the default is returned, 7 and not 12. The same
  // holds for an int read as a float.
  EXPECT_EQ(Preferences::GetInt("digits", 7), 7);
  EXPECT_EQ(Preferences::GetFloat("int", 7), 7);
  EXPECT_EQ(Preferences::GetString("int"), std::nullopt);
  // An empty text is a value of its own, distinct from a missing key.
  EXPECT_EQ(Preferences::GetString("empty"), "");

  Preferences::DeleteAll();
  Restart();
  EXPECT_TRUE(Preferences::All().empty());
}

TEST_F(PreferencesTest, AKillKeepsEveryFinishedFrameAndNoHalfFrame) {
  for (int frames : {1, 2, 3, 5, 8, 13, 21, 34}) {
    const int finished = PlayUntilKilled(frames);
    const int stored = Preferences::GetInt("0");
    // The kill may fall between a frame's commit and its report.
    EXPECT_THAT(stored, testing::AnyOf(finished, finished + 1));
    EXPECT_EQ(std::ssize(Preferences::All()), kKeys);
    for (const auto& [key, value] : Preferences::All())
      ASSERT_EQ(std::get<int>(value), stored) << key;
    Restart();
  }
  // None of the kills may make the store look damaged on its next opening.
  EXPECT_FALSE(TakeLog("damaged"));
}

TEST_F(PreferencesTest, ADamagedStoreIsSetAsideAndTheGameStartsFresh) {
  const auto scribbleAt = [this](int offset) {
    // Opening a std::fstream this way does not truncate the file, so 5000 bytes are overwritten in
    // place. The temporary closes it at the end of the statement.
    std::fstream(File()).seekp(offset) << std::string(5000, '?');
  };
  // Earlier copies stay in the folder, so each round expects the next free suffix. The last damage
  // leaves a readable database whose table lacks a column.
  const std::pair<const char*, std::function<void()>> damages[] = {
      {".damaged", [&] { scribbleAt(0); }},
      {".damaged-2", [&] { scribbleAt(8192); }},
      {".damaged-3", [&] { fs::resize_file(File(), 10000); }},
      {".damaged-4", [&] {
         Database::OpenOrReplace(
             File(), [](Database& db) { db.Run("ALTER TABLE preferences DROP COLUMN value"); });
       }}};
  for (const auto& [suffix, damage] : damages) {
    SaveProgress();
    damage();
    // Measured after the damage, to show that the file was moved aside as it was and not replaced
    // by a repaired or emptied one.
    const auto size = fs::file_size(File());

    EXPECT_TRUE(Preferences::All().empty()) << suffix;
    EXPECT_TRUE(TakeLog(File() + suffix));
    EXPECT_EQ(fs::file_size(File() + suffix), size);
    Preferences::SetInt("fresh", 1);
    Restart();
    EXPECT_EQ(Preferences::GetInt("fresh"), 1);
  }
}

TEST_F(PreferencesTest, AStoreInUseIsRefusedAndLeftAlone) {
  SaveProgress();
  {
    // Holds the file until the end of the block; the check after it can then open the same store
    // and find its old keys.
    const Database otherGame = Database::OpenOrReplace(File(), [](Database&) {});
    EXPECT_THAT(Preferences::Open,
                ThrowsMessage<FatalError>(AllOf(HasSubstr(File()), HasSubstr("locked"))));
  }
  EXPECT_TRUE(Preferences::HasKey("key 1"));
}

TEST_F(PreferencesTest, AStoreThatCannotBeWrittenStopsTheGame) {
  const auto saysSo = ThrowsMessage<FatalError>(HasSubstr("Progress cannot be saved to " + File()));
  fs::create_directory(File());
  EXPECT_THAT(Preferences::Open, saysSo);
  fs::remove(File());

  // A limit on the size of files stands for a disk that fills up during play.
  Preferences::SetInt("money", 5);
  Step();
  Preferences::SetInt("money", 6);
  rlimit roomy;
  getrlimit(RLIMIT_FSIZE, &roomy);
  // Only the soft limit drops to 0. The hard limit is kept, because an ordinary process could not
  // raise it again afterwards.
  const rlimit full{0, roomy.rlim_max};
  // By default this signal ends the process. Ignored, it lets the write fail with an error that
  // the store can report.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  // The outcome is kept in a bool and checked once the limit is lifted, because the limit covers
  // the whole process, including a test report written to a file.
  const bool stopped = testing::Value([this] { Step(); }, saysSo);
  setrlimit(RLIMIT_FSIZE, &roomy);
  std::signal(SIGXFSZ, handler);
  EXPECT_TRUE(stopped);

  Restart();
  EXPECT_EQ(Preferences::GetInt("money"), 5) << "what was saved before is intact";
}

}  // namespace
}  // namespace tarvik
