#pragma once

#include "platform/input/keys.h"

namespace tarvik {

/// What holds for every car. It is read from "Vehicles/Settings.json", and the game may change it
/// for the run.
struct VehicleSettings {
  /// The keys always work; `Touch` shows the dashboard's controls as well.
  enum class InputMode { Keyboard, Touch };

  InputMode inputMode = InputMode::Touch;
  // With neither of these, or with tilt on a device that cannot feel it, buttons steer.
  bool steerByTilt = false;
  bool steerByWheel = false;
  float fullTilt = 25;  ///< degrees that steer fully
  Key enterExitKey = Key::F;
  Key handbrakeKey = Key::Space;
  bool keepEnginesAlive = false;  ///< an engine runs on when its driver gets out
  // What slows a car and its trailer, in g. Off the gas an off-roader's low gears hold it back
  // hard: from 40 km/h it is at walking pace within three seconds.
  float rollingResistance = 0.015f;  ///< the tyres' own, always
  float engineBraking = 0.28f;       ///< on top of that, while the engine does not pull

  VehicleSettings();
  static VehicleSettings& Instance();
};

}  // namespace tarvik
