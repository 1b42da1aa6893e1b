#pragma once

#include <optional>

#include "platform/render/detail/draw_queue.h"

namespace tarvik {

/// Where a pass draws, and over what.
struct PassSetup {
  Texture* target = nullptr;  ///< null for the screen
  Rect viewport{0, 0, 1, 1};
  std::optional<Color> background;  ///< none keeps what is there
  const Material* sky = nullptr;
  bool testsDepth = true;
};

/// Closes the queue and draws it.
void DrawPass(DrawQueue& queue, const PassSetup& setup);
/// Draws the solid items into the shadow map, for the pass that follows.
void DrawShadowPass(DrawQueue& casters);

}  // namespace tarvik
