/*
 * Makes the version label; without a dot, rfind gives npos and substr keeps the whole text.
 */
#include "data/app/app_info.h"

#include "platform/core/format.h"

namespace tarvik {

std::string VersionUtil::VersionWithotPatch(std::string_view version) {
  const size_t last = version.rfind(VersionSeparator);
  return Format(VersionFormat, last == 0 ? version : version.substr(0, last));
}

}  // namespace tarvik
