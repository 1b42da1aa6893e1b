#pragma once

namespace tarvik {

/// The scene between hunts: the barn with the player's car and hunter, and the menu over it.
void BuildGarage();

}  // namespace tarvik
