#pragma once

namespace tarvik {

/// Reads the catalogs, the colour themes and the language assets now, so that a bad one stops the
/// game at its start rather than in the middle of play.
void LoadCatalogs();

}  // namespace tarvik
