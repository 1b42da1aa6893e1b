#pragma once

#include <string>
#include <string_view>

#include "platform/core/format.h"
#include "platform/core/service.h"
#include "platform/storage/json.h"

namespace tarvik {

/// Where the settings assets are.
namespace CommonSettings {

inline constexpr std::string_view FOLDER_NAME = "Hunting";
inline constexpr std::string_view FOLDER_PATH = "Assets/Resources/Hunting";

inline std::string GenerateResourcePath(std::string_view fileName) {
  return Format("{0}/{1}", FOLDER_NAME, fileName);
}
inline std::string GenerateAssetPath(std::string_view fileName) {
  return Format("{0}/{1}.asset", FOLDER_PATH, fileName);
}

}  // namespace CommonSettings

/// The settings that `T::FromJson` makes of the JSON asset at a resource path. They are read at
/// their first use and held for the run; a missing or malformed asset raises a `FatalError`.
template <class T>
const T& SettingsAsset(std::string_view resourcePath) {
  struct Held {
    std::unique_ptr<const T> settings;
  };
  auto& settings = Service<Held>().settings;
  if (!settings) {
    settings = std::make_unique<T>(T::FromJson(Json::LoadAsset(Format("{0}.json", resourcePath))));
  }
  return *settings;
}

}  // namespace tarvik
