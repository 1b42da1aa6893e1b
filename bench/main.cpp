/*
 * Runs the chosen measures one after another in this process, gathers their figures in one list
 * and prints it as a table against fixed bounds or as JSON. No figure is printed until the last
 * measure has finished, so an exception from one of them leaves an error message and exit status 1
 * instead of partial results.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "measures.h"
#include "platform/storage/json.h"

namespace tarvik::Bench {
namespace {

struct Measure {
  const char* name;
  Figures (*run)();
};

// They run in this order. Memory leads because a process's peak never falls, so games run before
// it would count too.
constexpr Measure kMeasures[] = {{"memory", MeasureMemory}, {"traffic", MeasureRoomTraffic},
                                 {"window", MeasureWindow}, {"room", MeasureFullRoom},
                                 {"relay", MeasureRelay},   {"simulation", MeasureSimulation},
                                 {"levels", MeasureLevels}};

struct Bound {
  const char* key;
  bool isCeiling;
  double limit;
};

// The keys have to match those of the figures exactly. The limit itself still holds: 2.5 passes
// for sim_vs_physics, and 2.51 does not.
constexpr Bound kBounds[] = {{"sim_vs_physics", true, 2.5},       {"sim_growth", true, 12},
                             {"draw_calls", true, 120},           {"triangles", true, 150'000},
                             {"software_fps", false, 30},         {"window_fps", false, 30},
                             {"window_vs_offscreen", false, 0.9}, {"room_draw_calls", true, 120},
                             {"room_triangles", true, 150'000},   {"room_software_fps", false, 30},
                             {"level_load_s", true, 2},           {"peak_rss_mb", true, 150},
                             {"relay_vs_bare", false, 0.8},       {"client_kb_s", true, 50}};

void PrintTable(const Figures& figures) {
  for (const auto& [key, isCeiling, limit] : kBounds) {
    const auto figure = std::ranges::find(figures, key, &Figure::key);
    // With --only, the other measures' keys are absent and their rows are left out.
    if (figure == figures.end()) continue;
    const bool holds = isCeiling ? figure->value <= limit : figure->value >= limit;
    std::printf("%-19s %10.2f   %-8s %-7g %-7s %s\n", key, figure->value,
                isCeiling ? "at most" : "at least", limit, holds ? "holds" : "MISSED",
                figure->detail.c_str());
  }
  // The frame rate and the load time go by the wall clock, and so suffer from other programs.
  double load = 0;
  if (getloadavg(&load, 1) == 1)
    std::printf("\nLoad average %.1f on %u cores.\n", load, std::thread::hardware_concurrency());
}

// Gives bare values by key, in the order measured, without bounds or details.
void PrintJson(const Figures& figures) {
  JsonValue::Object object;
  for (const Figure& figure : figures) object.emplace_back(figure.key, figure.value);
  std::cout << JsonValue(object).Text() << '\n';
}

}  // namespace
}  // namespace tarvik::Bench

int main(int argc, char** argv) {
  using namespace tarvik::Bench;
  CLI::App line("Measures Tarvik's speed and memory on the shipped content.", "tarvik-bench");
  bool asJson = false;
  std::string only;
  std::vector<std::string> names;
  for (const Measure& measure : kMeasures) names.push_back(measure.name);
  line.add_flag("--json", asJson, "Print one JSON object instead of the table");
  line.add_option("--only", only, "Run just this measure")->check(CLI::IsMember(names));
  // This returns from main by itself after --help or a bad argument.
  CLI11_PARSE(line, argc, argv);

  // Has to come before the first graphics context is made; it replaces a value already in the
  // environment.
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", true);
  try {
    Figures figures;
    for (const Measure& measure : kMeasures) {
      if (only.empty() || only == measure.name)
        std::ranges::move(measure.run(), std::back_inserter(figures));
    }
    (asJson ? PrintJson : PrintTable)(figures);
  } catch (const std::exception& error) {
    std::cerr << "tarvik-bench: " << error.what() << '\n';
    return 1;
  }
}
