/*
 * Runs one advert at a time as a countdown: `Play` holds the game clock and stores the callback,
 * `OnFrame` counts real seconds down, and `End` releases the clock and reports, whether time ran
 * out or the advert was closed.
 */
#include "platform/services/house_advert.h"

#include <algorithm>
#include <utility>

#include "platform/core/clock.h"
#include "platform/core/service.h"
#include "platform/input/input.h"

namespace tarvik {

void HouseAdvert::OnCreate() {
  instance = this;
  Object().KeepAcrossScenes();
}

bool HouseAdvert::Play(Kind kind, Ending whenEnded) {
  if (playing) return false;
  playing = true;
  ending = std::move(whenEnded);
  length = kind == Kind::Rewarded ? videoLength : interstitialLength;
  left = length;
  Service<Clock>().held = true;
  Input::CapturePointer(false);
  onStarted.Raise(kind);
  return true;
}

void HouseAdvert::OnFrame() {
  if (!playing || away) return;
  left = std::max(left - Time::RealDelta(), 0.f);
  if (left == 0) End(true);
}

void HouseAdvert::End(bool watchedToEnd) {
  if (!std::exchange(playing, false)) return;
  Service<Clock>().held = false;
  onEnded.Raise();
  // The callback is taken out before it is called and `playing` is already false, so it may start
  // the next advert itself.
  std::exchange(ending, nullptr)(watchedToEnd);
}

}  // namespace tarvik
