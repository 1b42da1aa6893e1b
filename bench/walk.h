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
  std::vector<double> frames;  ///< the seconds that each view's frame took
  double cpuMilliseconds = 0;  ///< of the median frame, over all threads
};
/// The walk, with frames drawn at each view; the median of them stands for the view.
Walked DrawWalk(GameRun& game, const std::vector<Pose>& views, int framesAtEach = 1);

/// Frames counted at each view of the walk in a window.
inline constexpr int kCountedInWindow = 3;
/// The same walk in a real window, through the game's own frame loop: it paces the frames by the
/// wall clock and shows each with a swap. Gives the seconds from swap to swap at each view, by the
/// median of those counted there.
std::vector<double> ShowWalk(GameRun& game, const std::vector<Pose>& views);

}  // namespace tarvik::Bench
