#pragma once

namespace tarvik {

/// Adds each gun of the catalog in first person, as "Guns/" and its id, and in a character's hands,
/// as "HeldGuns/" and its id; and the trap, as "Trap", with the lure that stands for it online.
void RegisterGunTemplates();

}  // namespace tarvik
