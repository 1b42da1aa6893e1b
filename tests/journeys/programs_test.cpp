/*
 * Starts the built programs as child processes and judges them from outside, by exit code, output
 * and the files they leave; the last two tests drive the game through a Tester instead. Run gives
 * a program a surrounding in which a display and sound are missing and the save folder is the
 * test's own, so a start that needs them shows how it fails.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "journeys/support/tester.h"
#include "platform/storage/preferences.h"

namespace tarvik {
namespace {

using testing::HasSubstr;
using Texts = std::vector<std::string>;

/// Runs the programs with no display, no sound device and a home folder of their own.
class ProgramsTest : public testing::Test {
 protected:
  ChildProcess Run(const std::string& program, Texts arguments, Texts more = {}) {
    Texts environment = {"DISPLAY",
                         "WAYLAND_DISPLAY",
                         "SDL_VIDEODRIVER",
                         "XDG_RUNTIME_DIR=" + home.Path(),
                         "ALSOFT_DRIVERS=none",
                         "XDG_DATA_HOME=" + home.Path()};
    // The additions go last because they may name a variable already listed: SDL_VIDEODRIVER
    // stands bare above, and the test of the signal gives it the value offscreen.
    environment.insert(environment.end(), more.begin(), more.end());
    return ChildProcess(program, std::move(arguments), environment);
  }

  bool UserHasASave() const {
    // The data home set in Run is this same folder, so a save of the program under test would
    // appear here.
    return std::filesystem::exists(Format("{0}/tarvik/{1}", home.Path(), Preferences::kFileName));
  }

  // Made anew for each test, so no save is carried from one to the next.
  TempFolder home;
};

TEST_F(ProgramsTest, HelpAndVersionNeedNoDisplay) {
  ChildProcess version = Run("tarvik", {"--version"});
  EXPECT_EQ(version.ReadLine(), Format("Tarvik {0}", Application::Version()));
  EXPECT_EQ(version.Wait(), 0);

  ChildProcess help = Run("tarvik", {"--help"});
  // ReadLine gives nothing once the output has ended, which ends the loop; the lines are joined
  // without breaks.
  std::string text;
  while (const auto line = help.ReadLine()) text += *line;
  EXPECT_THAT(text, HasSubstr("--data DIR"));
  EXPECT_EQ(help.Wait(), 0);
  EXPECT_FALSE(UserHasASave());
}

TEST_F(ProgramsTest, ABadStartEndsWithAMessageThatNamesTheFault) {
  // A plain file where a folder is expected: nothing can be created beneath it, which serves the
  // cases of --data and --assets.
  const std::string file = home.Write("a_file", "");
  const struct {
    const char* program;
    Texts arguments;
    std::string named;
  } cases[] = {{"tarvik", {"--frobnicate"}, "--frobnicate"},
               {"tarvik", {"--size", "1280"}, "--size"},
               {"tarvik", {"--server", "localhost:99999"}, "--server"},
               {"tarvik", {"--data", file + "/saves"}, "--data"},
               {"tarvik", {}, "display"},
               {"tarvik-pilot", {"--size", "0x0"}, "--size"},
               {"tarvik-pilot", {"--seed", "lucky"}, "--seed"},
               {"tarvik-pilot", {"--utc", "99999999999999"}, "--utc"},
               {"tarvik-pilot", {"--assets", file}, "--assets"},
               {"tarvik-pilot", {"--assets", home.Path()}, ".json"},
               {"tarvik-pilot", {"--scene", "Moon"}, "Moon"}};
  for (const auto& [program, arguments, named] : cases) {
    ChildProcess run = Run(program, arguments);
    EXPECT_THAT(run.Wait(), testing::AnyOf(1, 2)) << named;
    EXPECT_THAT(run.Errors(), HasSubstr(named));
    // A sanitizer's report could also end the program with an error code, and must not pass for a
    // proper message.
    EXPECT_THAT(run.Errors(), testing::Not(HasSubstr("Sanitizer")));
    // The complaint belongs on the error stream; the ordinary output has to stay empty.
    EXPECT_EQ(run.ReadLine(), std::nullopt);
  }
}

TEST_F(ProgramsTest, TheGameRunsWithoutSoundOnTheUsersSaveAndEndsCleanlyOnASignal) {
  ChildProcess game = Run("tarvik", {"--size", "400x240"}, {"SDL_VIDEODRIVER=offscreen"});
  // Waits for the warning about sound, so that the signal meets a game already under way. A game
  // that ends early leaves the loop as well, and the exit code below tells.
  while (game.IsRunning() && game.Errors().find("No sound device") == std::string::npos) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  game.Signal(SIGTERM);
  EXPECT_EQ(game.Wait(), 0) << game.Errors();
  EXPECT_TRUE(UserHasASave());
}

TEST_F(ProgramsTest, ThePilotAnswersEachLineOnceAndLeavesTheUsersSaveAlone) {
  ChildProcess pilot = Run("tarvik-pilot", {});
  // The middle line is neither valid UTF-8 nor JSON. It must cost one refusal and not the program,
  // so the line after it is still answered, and a step of no frames is accepted.
  for (const char* line : {R"({"do":"step","frames":2})", "\xff{", R"({"do":"step","frames":0})"})
    pilot.WriteLine(line);
  EXPECT_EQ(pilot.Wait(), 0) << pilot.Errors();
  EXPECT_EQ(pilot.ReadLine(), R"({"ok":true})");
  EXPECT_THAT(pilot.ReadLine().value(), testing::StartsWith(R"({"ok":false,"error":")"));
  EXPECT_EQ(pilot.ReadLine(), R"({"ok":true})");
  EXPECT_EQ(pilot.ReadLine(), std::nullopt);
  EXPECT_FALSE(UserHasASave());
}

TEST(FirstLookJourney, TheGameOpensOnItsFirstSceneAndKeepsASaveOverARestart) {
  Tester ann;
  ann.width = 800;
  ann.height = 480;
  ann.PrepareSave([] { Preferences::SetString("PlayerName", "Ann"); });
  ann.Start();
  // The names are asked from the game itself, so the test holds whatever scene comes first.
  EXPECT_EQ(ann.Scene(), ann.Ask({{"do", "scenes"}})["names"][0]);
  ann.Wait(1);
  // More than a hundred triangles show that something was drawn and the window is not blank.
  EXPECT_GT(ann.Screenshot("first_look")["triangles"], 100);
  for (const Tester::Widget& widget : ann.Widgets()) {
    EXPECT_TRUE(Rect(0, 0, 800, 480).Contains(widget.rect.Center())) << widget.path;
  }

  ann.Restart();
  EXPECT_EQ(ann.Prefs()["PlayerName"], "Ann");
}

TEST(BrokenAssetJourney, TheGameStopsAtTheStartAndNamesTheField) {
  Tester ann;
  // A text where a number belongs; the second case below has the right type but a value that is
  // refused. Both must name the file and the field.
  ann.ChangeAsset("Hunting/Cars.json",
                  [](Tester::Message& cars) { cars["cars"][0]["cost"] = "a lot"; });
  EXPECT_THAT([&] { ann.Start(); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("Cars.json: cars[0].cost")));

  Tester bob;
  bob.ChangeAsset("Levels/Mountains.json",
                  [](Tester::Message& level) { level["dayDuration"] = 0; });
  EXPECT_THAT([&] { bob.Start(); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("Mountains.json: dayDuration")));
}

}  // namespace
}  // namespace tarvik
