#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/math.h"

namespace tarvik {

/// What a clip does at its end.
enum class WrapMode {
  Once = 1,  ///< stops in its last pose
  Loop = 2,
  Hold = 3,  ///< stays in its last pose and still counts as playing
};

inline Pose Blend(const Pose& from, const Pose& to, float t) {
  return {Lerp(from.position, to.position, t), Lerp(from.rotation, to.rotation, t)};
}

/// A motion of the objects below an animated one, which it calls bones and finds by name. A key is
/// an offset from the local pose that the bone was built with, so one clip fits many bodies.
///
///     auto kick = std::make_shared<AnimationClip>(0.3f);
///     kick->Key("Body", 0).Key("Body", 0.05f, {0, 0, -0.04f}, {-6, 0, 0}).Key("Body", 0.3f);
class AnimationClip {
 public:
  /// One bone's offsets at rising times, joined evenly and held beyond both ends.
  struct Track {
    std::string bone;
    std::vector<float> times;
    std::vector<Pose> offsets;

    Pose At(float time) const;
  };

  /// One moment of a clip that is being sampled.
  class Frame {
   public:
    float phase;  ///< how far through the clip, in 0..1

    void Set(std::string_view bone, const Pose& offset) { clip.KeyPose(bone, Time(), offset); }
    void Turn(std::string_view bone, Vec3 degrees) { Set(bone, {kZero, Euler(degrees)}); }
    float Time() const { return phase * clip.length; }

   private:
    friend class AnimationClip;
    Frame(AnimationClip& clip, float phase) : phase(phase), clip(clip) {}

    AnimationClip& clip;
  };

  float length;  ///< seconds
  WrapMode wrapMode;

  explicit AnimationClip(float length, WrapMode wrapMode = WrapMode::Once)
      : length(length), wrapMode(wrapMode) {}

  /// A clip made by asking `pose` for `steps` + 1 evenly spaced moments, both ends included.
  static std::shared_ptr<AnimationClip> Sample(float length, WrapMode wrapMode, int steps,
                                               const std::function<void(Frame&)>& pose);

  /// At `time` the bone has moved by `move` in its parent's space and turned about its own axes.
  AnimationClip& Key(std::string_view bone, float time, Vec3 move = kZero, Vec3 degrees = kZero) {
    return KeyPose(bone, time, {move, Euler(degrees)});
  }
  /// Keys may come in any order; one at the time of another replaces it.
  AnimationClip& KeyPose(std::string_view bone, float time, const Pose& offset);

  const std::vector<Track>& Tracks() const { return tracks; }
  /// The share of the clip that plays in `seconds`.
  float PhaseStep(float seconds) const;
  /// Where the clip stands when it has played through `phase` times.
  float TimeAt(float phase) const;

 private:
  std::vector<Track> tracks;
};

using SharedClip = std::shared_ptr<const AnimationClip>;

}  // namespace tarvik
