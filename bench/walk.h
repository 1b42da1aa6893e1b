#pragma once

#include <vector>

#include "game_run.h"
#include "platform/math/math.h"
#include "platform/render/graphics.h"

namespace tarvik::Bench {

/// Where the hunter stands and looks on a walk through the loaded level: a look all round where
/// he began, then stops along the track.
std::vector<Pose> Walk();
/// Puts him there, healed, and lets the world catch up.
void GoTo(GameRun& game, const Pose& view);

/// What the frames drawn on the walk cost.
struct Walked {
  DrawStats worst;             ///< the most of each, not always of one frame
  double framesPerSecond = 0;  ///< by the median frame
  double cpuMilliseconds = 0;  ///< of the median frame, over all threads
};
/// The walk, with a frame drawn at each view.
Walked DrawWalk(GameRun& game, const std::vector<Pose>& views);

/// The same walk in a real window, through the game's own frame loop: it paces the frames by the
/// wall clock and shows each with a swap. Gives frames a second at the swaps, by the median view.
double ShowWalk(GameRun& game, const std::vector<Pose>& views);

}  // namespace tarvik::Bench
