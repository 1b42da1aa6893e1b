#pragma once

namespace tarvik {

/// Draws every camera, those with targets of their own first, and then the overlay.
void DrawFrame();

}  // namespace tarvik
