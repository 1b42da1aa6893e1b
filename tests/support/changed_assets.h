#pragma once

#include <filesystem>

#include "support/engine_test.h"

namespace tarvik {

/// A test on its own copy of the shipped assets, which it may change before they are first read.
class ChangedAssetsTest : public EngineTest {
 public:
  ChangedAssetsTest() {
    namespace fs = std::filesystem;
    fs::copy(fs::canonical(options.assetsFolder), assets.Path(), fs::copy_options::recursive);
    options.assetsFolder = assets.Path();
    Restart();
  }

  TempFolder assets;
};

}  // namespace tarvik
