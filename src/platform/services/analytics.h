#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Records named events, one JSON line each, in a file in the data folder. Nothing leaves the
/// machine.
namespace tarvik::Analytics {

using Parameters = std::vector<std::pair<std::string, std::string>>;

inline constexpr std::string_view kFileName = "analytics.jsonl";
/// A full file replaces the one before it, under the same name and ".old".
inline constexpr uintmax_t kMaxFileSize = 256 * 1024;

void Send(std::string_view event, const Parameters& parameters = {});

}  // namespace tarvik::Analytics
