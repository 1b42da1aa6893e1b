#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace tarvik {

/// Plays the game's own advert, which both ad networks serve. The game stands still and is silent
/// meanwhile. It outlives its scene; what it looks like is up to those who listen to it.
class HouseAdvert : public Component {
 public:
  enum class Kind { Interstitial, Rewarded };
  using Ending = std::function<void(bool watchedToEnd)>;

  float interstitialLength = 5;  ///< real seconds
  float videoLength = 30;        ///< of the rewarded kind
  Event<Kind> onStarted;
  Event<> onEnded;

  /// None in a program without an advert; the networks then have nothing to show.
  static Ref<HouseAdvert> Instance() { return instance; }

  /// False, and nothing happens, while another is playing.
  bool Play(Kind kind, Ending ending);
  /// Ends it early.
  void Close() { End(false); }
  bool IsPlaying() const { return playing; }
  /// Of the one playing, or the last one.
  float Length() const { return length; }
  float SecondsLeft() const { return left; }

 private:
  void OnCreate() override;
  void OnDisable() override { Close(); }
  void OnFrame() override;
  void OnApplicationPause(bool paused) override { away = paused; }
  void End(bool watchedToEnd);

  static inline Ref<HouseAdvert> instance;
  Ending ending;
  float length = 0;
  float left = 0;
  bool playing = false;
  bool away = false;  ///< the game is in the background, where nobody watches
};

}  // namespace tarvik
