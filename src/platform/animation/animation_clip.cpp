/*
 * Keeps each bone's keys sorted by time and finds the pose between them, while players count in
 * phases that are converted here to and from seconds.
 */
#include "platform/animation/animation_clip.h"

#include <algorithm>

namespace tarvik {

Pose AnimationClip::Track::At(float time) const {
  // Time 0.2 among keys at 0, 0.1 and 0.3 gives `next` = 2, halfway between the last two. A track
  // is never empty, since `KeyPose` creates it along with its first key.
  const size_t next = std::upper_bound(times.begin(), times.end(), time) - times.begin();
  if (next == 0) return offsets.front();
  if (next == times.size()) return offsets.back();
  return Blend(offsets[next - 1], offsets[next], InverseLerp(times[next - 1], times[next], time));
}

std::shared_ptr<AnimationClip> AnimationClip::Sample(float length, WrapMode wrapMode, int steps,
                                                     const std::function<void(Frame&)>& pose) {
  auto clip = std::make_shared<AnimationClip>(length, wrapMode);
  for (int step = 0; step <= steps; ++step) {
    Frame frame(*clip, static_cast<float>(step) / std::max(steps, 1));
    pose(frame);
  }
  return clip;
}

AnimationClip& AnimationClip::KeyPose(std::string_view bone, float time, const Pose& offset) {
  auto track = std::ranges::find(tracks, bone, &Track::bone);
  if (track == tracks.end()) track = tracks.insert(track, {std::string(bone), {}, {}});

  const auto place = std::ranges::lower_bound(track->times, time);
  const auto key = track->offsets.begin() + (place - track->times.begin());
  if (place != track->times.end() && *place == time) {
    *key = offset;
  } else {
    track->offsets.insert(key, offset);
    track->times.insert(place, time);
  }
  return *this;
}

// The floor of a millisecond keeps a clip of no length from dividing by zero.
float AnimationClip::PhaseStep(float seconds) const { return seconds / std::max(length, 1e-3f); }

float AnimationClip::TimeAt(float phase) const {
  // Phase 2.25 of a two-second clip is 0.5 s when looping, otherwise its end.
  return length * (wrapMode == WrapMode::Loop ? Repeat(phase, 1) : Clamp01(phase));
}

}  // namespace tarvik
