#pragma once

#include <string>

namespace tarvik {

/// HOST:PORT of the room server to play on: the one of the launch options, else the one of
/// network.json, else the one on this machine, which this starts when it is not running.
std::string FindOrStartServer();

}  // namespace tarvik
