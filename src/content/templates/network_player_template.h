#pragma once

namespace tarvik {

inline constexpr const char* kNetworkPlayer = "NetworkPlayer";

/// Adds the hunter as he is in a room, for himself and for the others, under `kNetworkPlayer`.
void RegisterNetworkPlayerTemplate();

}  // namespace tarvik
