#pragma once

namespace tarvik {

/// Its place in the scene list.
inline constexpr int kGarageScene = 0;

/// The scene between hunts: the barn with the player's car and hunter, and the menu over it.
void BuildGarage();

}  // namespace tarvik
