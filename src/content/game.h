#pragma once

namespace tarvik {

/// Makes the game known to a fresh engine: its resources and its scene list. It loads no scene.
void RegisterGame();

}  // namespace tarvik
