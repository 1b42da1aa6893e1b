#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animated.h"
#include "platform/animation/fade_stack.h"

namespace tarvik {

/// Plays one named clip at a time on the objects below it, fading from each to the next. Disabled,
/// it leaves them as they stand.
class ClipPlayer : public Animated {
 public:
  float loopStart = 0;  ///< where looping clips begin, in 0..1; keeps a herd out of lockstep

  /// A clip of the same name is replaced.
  ClipPlayer& AddClip(std::string name, SharedClip clip);
  bool HasClip(std::string_view name) const { return IndexOf(name) >= 0; }

  // A name without a clip logs a warning and changes nothing.
  /// Plays it alone, from its start.
  void Play(std::string_view name);
  /// A clip that is playing already just goes on.
  void CrossFade(std::string_view name, float seconds = 0.3f);
  void SetSpeed(std::string_view name, float speed);

  /// False before the first clip and after the end of one that plays once.
  bool IsPlaying() const;
  bool IsPlaying(std::string_view name) const { return IsPlaying() && CurrentClip() == name; }
  /// The name of the clip last started, or the empty name.
  std::string_view CurrentClip() const;

 private:
  struct Slot {
    std::string name;
    SharedClip clip;
    float speed = 1;
  };

  void Advance(float seconds) override;
  void PoseBones() override;
  int IndexOf(std::string_view name) const;
  int Require(std::string_view name) const;
  void Start(std::string_view name, float fadeSeconds);

  std::vector<Slot> slots;
  FadeStack playing;
};

}  // namespace tarvik
