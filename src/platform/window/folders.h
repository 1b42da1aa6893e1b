#pragma once

#include <string>

namespace tarvik::Folders {

/// Where the running program lies, with a separator at its end.
std::string Program();
/// The game's place among the user's own files, made if need be.
std::string UserData();

}  // namespace tarvik::Folders
