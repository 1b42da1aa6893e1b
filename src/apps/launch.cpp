/*
 * Turns a command line into a `Launch`, hands it to a program's body and makes thrown errors into
 * exit statuses. The options are bound to the fields of one `Launch`, so parsing fills it in
 * place; the folders are prepared next, and the body runs last. `StartGame` is for that body to
 * call once its engine exists, and it applies the date and the scene that were read here.
 */
#include "apps/launch.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <random>

#include "content/game.h"
#include "platform/core/errors.h"
#include "platform/core/format.h"
#include "platform/core/time.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/window/folders.h"

namespace tarvik {
namespace {

constexpr int kFailed = 1, kBadCommandLine = 2;
constexpr int kLeastSide = 64, kGreatestSide = 8192;  // pixels
constexpr int64_t kLastSecondOf9999 = 253'402'300'799;

/// Zero unless the whole text is a number in the range.
int NumberIn(std::string_view text, int lowest, int highest) {
  // `from_chars` stops at the first character that is no digit, so "720p" reads 720 but fails the
  // test of `end`. As 0 stands for failure, the range has to begin above 0.
  int number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  return error == std::errc() && end == text.end() && number >= lowest && number <= highest ? number
                                                                                            : 0;
}

void ReadSize(std::string_view text, LaunchOptions& options) {
  const size_t cross = text.find('x');
  options.width = NumberIn(text.substr(0, cross), kLeastSide, kGreatestSide);
  // Without an "x", `cross` is `npos` and `cross + 1` wraps round to 0, so a bare "720" would give
  // two good sides; the test of `cross` below turns it down.
  options.height = NumberIn(text.substr(cross + 1), kLeastSide, kGreatestSide);
  if (cross == text.npos || !options.width || !options.height) {
    throw CLI::ValidationError(
        "--size", Format("'{0}' is not WxH with sides of {1} to {2}, such as 1280x720", text,
                         kLeastSide, kGreatestSide));
  }
}

std::string ServerProblem(const std::string& text) {
  // The last colon parts host from port, so a host may hold colons itself: "::1:7000" gives port
  // 7000. CLI11 takes an empty answer as a pass.
  const size_t colon = text.rfind(':');
  if (colon != text.npos && colon > 0 && NumberIn(text.substr(colon + 1), 1, 65535)) return {};
  return Format("'{0}' is not HOST:PORT", text);
}

// CLI11 keeps references to the fields of `launch` and writes through them, so `launch` has to
// outlive the parsing.
void DeclareOptions(CLI::App& line, Program program, Launch& launch) {
  LaunchOptions& options = launch.options;
  const bool isPilot = program == Program::Pilot;
  line.set_version_flag("--version", Format("Tarvik {0}", Application::Version()));
  line.add_option("--data", options.dataFolder,
                  isPilot ? "The folder for saves; a temporary one otherwise"
                          : "The folder for saves; the user's own otherwise")
      ->option_text("DIR");
  line.add_option("--assets", options.assetsFolder, "The catalogs, texts and shaders")
      ->option_text("DIR")
      ->check(CLI::ExistingDirectory);
  line.add_option("--server", options.server, "The room server for online play")
      ->option_text("HOST:PORT")
      ->check(ServerProblem);
  line.add_option_function<std::string>(
          "--size", [&](const std::string& text) { ReadSize(text, options); },
          "The screen's size in pixels; 1280x720 otherwise")
      ->option_text("WxH");
  line.add_option("--scene", launch.scene, "The scene to open on")->option_text("NAME");
  if (isPilot) {
    line.add_option("--seed", options.seed, "The seed of the random numbers")->option_text("N");
    line.add_option("--utc", launch.utcSeconds, "The date to start at, in seconds after 1970")
        ->option_text("SECONDS")
        ->check(CLI::Range(int64_t{0}, kLastSecondOf9999));
  } else {
    line.add_flag("--fullscreen", launch.fullscreen, "Fill the whole screen");
    options.seed = std::random_device()();
  }
}

void PrepareFolders(LaunchOptions& options) {
  if (options.assetsFolder.empty()) options.assetsFolder = Folders::Program() + "assets";
  // An empty name goes through untouched, for the program's body to settle.
  if (options.dataFolder.empty()) return;
  std::error_code error;
  std::filesystem::create_directories(options.dataFolder, error);
  if (error) {
    throw FatalError(
        Format("--data: cannot use the folder '{0}': {1}", options.dataFolder, error.message()));
  }
}

}  // namespace

int RunProgram(Program program, int argc, char** argv, const std::function<void(Launch)>& run) {
  const bool isPilot = program == Program::Pilot;
  CLI::App line(isPilot
                    ? "Plays Tarvik off screen: one JSON request a line in, one answer a line out."
                    : "Tarvik: hunt alone or in online rooms of eight.",
                isPilot ? "tarvik-pilot" : "tarvik");
  Launch launch;
  DeclareOptions(line, program, launch);
  try {
    line.parse(argc, argv);
    PrepareFolders(launch.options);
    run(launch);
    return 0;
  } catch (const CLI::ParseError& error) {
    // CLI11 throws for `--help` and `--version` too, and `exit` gives 0 for those; its other codes
    // all become 2. This handler has to stand before the general one, since `ParseError` is a
    // `std::exception` as well.
    return line.exit(error) == 0 ? 0 : kBadCommandLine;
  } catch (const std::exception& error) {
    std::cerr << line.get_name() << ": " << error.what() << '\n';
    return kFailed;
  }
}

void StartGame(const Launch& launch) {
  // The value is optional, so second 0 counts as a date and differs from none given.
  if (launch.utcSeconds) Time::SetUtc(*launch.utcSeconds);
  Preferences::Open();
  RegisterGame();
  const int scene = launch.scene.empty() ? 0 : Scenes::IndexOf(launch.scene);
  if (scene < 0) {
    std::string known;
    for (const std::string& name : Scenes::Names()) known += (known.empty() ? "" : ", ") + name;
    throw FatalError(
        Format("--scene: there is no scene '{0}'; there are {1}", launch.scene, known));
  }
  Scenes::Load(scene);
}

}  // namespace tarvik
