/*
 * Asks SDL for two folders and turns each C string into a `std::string`, or a null answer into a
 * `FatalError` that carries SDL's reason.
 */
#include "platform/window/folders.h"

#include <SDL.h>

#include "platform/core/errors.h"
#include "platform/core/format.h"

namespace tarvik::Folders {
namespace {

std::string Take(char* path, std::string_view complaint) {
  if (!path) throw FatalError(Format(complaint, SDL_GetError()));
  std::string copy = path;
  // SDL allocated the path, so SDL must free it.
  SDL_free(path);
  return copy;
}

}  // namespace

std::string Program() { return Take(SDL_GetBasePath(), "Cannot find the program's folder: {0}"); }

std::string UserData() {
  return Take(SDL_GetPrefPath("", "tarvik"),
              "There is no folder for saves ({0}); name one with --data.");
}

}  // namespace tarvik::Folders
