/*
 * Fills the settings shared by all cars from a JSON asset on construction, with checks on key
 * names and number ranges.
 */
#include "platform/vehicle/vehicle_settings.h"

#include "platform/core/service.h"
#include "platform/storage/json.h"

namespace tarvik {
namespace {

void ReadKey(const Json& field, Key& key) {
  // A key that is left out keeps the default from the header.
  if (!field.Exists()) return;
  const std::optional<Key> named = KeyNamed(field.As<std::string>());
  // Fail must not return, since the next line reads the empty optional.
  if (!named) field.Fail("expected the name of a key");
  key = *named;
}

}  // namespace

VehicleSettings::VehicleSettings() {
  const Json asset = Json::LoadAsset("Vehicles/Settings.json");
  // A new setting needs its name in this list as well as a read below.
  asset.AllowOnly({"inputMode", "steerByTilt", "steerByWheel", "fullTilt", "enterExitKey",
                   "handbrakeKey", "keepEnginesAlive", "rollingResistance", "engineBraking"});
  inputMode = asset["inputMode"].OneOf<InputMode>(
      {{"keyboard", InputMode::Keyboard}, {"touch", InputMode::Touch}});
  asset["steerByTilt"].ReadInto(steerByTilt);
  asset["steerByWheel"].ReadInto(steerByWheel);
  asset["fullTilt"].Between(1, 90).ReadInto(fullTilt);
  ReadKey(asset["enterExitKey"], enterExitKey);
  ReadKey(asset["handbrakeKey"], handbrakeKey);
  asset["keepEnginesAlive"].ReadInto(keepEnginesAlive);
  // Both resistances are in g, so the upper bound of 1 means slowing by about 9.8 m/s in a second.
  asset["rollingResistance"].Between(0, 1).ReadInto(rollingResistance);
  asset["engineBraking"].Between(0, 1).ReadInto(engineBraking);
}

VehicleSettings& VehicleSettings::Instance() { return Service<VehicleSettings>(); }

}  // namespace tarvik
