#pragma once

#include <string>
#include <vector>

/// What the benchmark measures. Each measure runs games of its own, on the shipped content.
namespace tarvik::Bench {

struct Figure {
  std::string key;
  double value = 0;
  std::string detail;  ///< what it was worked out from
};
using Figures = std::vector<Figure>;

/// The peak of the whole process, so it has to come before all else.
Figures MeasureMemory();
/// Forks, so it has to come before anything is drawn.
Figures MeasureRoomTraffic();
/// Forks too, and draws after that.
Figures MeasureFullRoom();
Figures MeasureRelay();
Figures MeasureSimulation();
Figures MeasureLevels();
/// Needs a display, or gives nothing.
Figures MeasureWindow();

}  // namespace tarvik::Bench
