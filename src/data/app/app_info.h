#pragma once

#include <string>
#include <string_view>

#include "platform/core/application.h"
#include "platform/scene/component.h"

namespace tarvik {

inline constexpr const char* kProductName = "Tarvik";

namespace VersionUtil {

inline constexpr char VersionSeparator = '.';
inline constexpr std::string_view VersionFormat = "Tarvik_{0}";

/// The label that online players must share: "Tarvik_1.2" for every version 1.2.x.
std::string VersionWithotPatch(std::string_view version = Application::Version());

}  // namespace VersionUtil

/// Tells which kind of build this is.
class Build : public Component {
 public:
  static constexpr bool IsMasterVersion() { return false; }
};

/// The place for bringing an older save up to date. There has been only one form of it so far.
class Patcher : public Component {
 public:
  static constexpr std::string_view PREFS_TAG = "app_version";
  int prefsVersion = 1;

  void Patch() {}
};

/// Marks the root of a menu.
class MenuController : public Component {};

}  // namespace tarvik
