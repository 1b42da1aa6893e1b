#pragma once

#include <cstdint>

namespace tarvik {

/// The side a player is on. A character body is tagged with one of these names.
enum class Team : uint8_t { Default, Police, Gang };

}  // namespace tarvik
