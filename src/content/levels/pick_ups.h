#pragma once

namespace tarvik {

/// Lays out the places for ammunition and money along the level's track, with their manager on the
/// scene view of that id.
void AddPickUps(int viewId);

}  // namespace tarvik
