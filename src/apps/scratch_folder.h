#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/errors.h"
#include "platform/core/format.h"

namespace tarvik {

/// A data folder that lasts for one run of a tool, so that the user's save is never touched.
struct ScratchFolder {
  std::string path = std::filesystem::temp_directory_path() / "tarvik-save-XXXXXX";

  ScratchFolder() {
    if (!mkdtemp(path.data())) throw FatalError(Format("Cannot make the folder {0}", path));
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

}  // namespace tarvik
