/*
 * Finds, reads and lists files below the assets folder, after `Application::AssetPath` has turned
 * each name into a path.
 */
#include "platform/storage/assets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/application.h"
#include "platform/core/errors.h"
#include "platform/core/format.h"

namespace tarvik::Assets {

namespace fs = std::filesystem;

bool Exists(std::string_view name) {
  std::error_code failure;
  // With an error code, a path that cannot be examined gives false and no exception.
  return fs::exists(Application::AssetPath(name), failure);
}

std::string ReadText(std::string_view name) {
  const std::string path = Application::AssetPath(name);
  // Binary mode keeps line endings as they are stored.
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    throw FatalError(Format("{0}: this asset is missing or cannot be read ({1})", name, path));
  }
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
  std::error_code failure;
  const fs::directory_iterator entries(Application::AssetPath(folder), failure);
  if (failure) {
    throw FatalError(
        Format("{0}: this asset folder cannot be read: {1}", folder, failure.message()));
  }
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : entries) {
    // The folder is put back in front, so a listed name can go straight to `ReadText`.
    if (entry.path().extension() == extension) names.push_back(folder / entry.path().filename());
  }
  // The file system promises no order for its entries.
  std::ranges::sort(names);
  return names;
}

}  // namespace tarvik::Assets
