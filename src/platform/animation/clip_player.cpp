/*
 * Plays named clips through one fade stack, whose entries hold indices into `slots`. Slots are
 * never removed or reordered, so those indices stay valid while old clips fade out.
 */
#include "platform/animation/clip_player.h"

#include <algorithm>

#include "platform/core/log.h"

namespace tarvik {

ClipPlayer& ClipPlayer::AddClip(std::string name, SharedClip clip) {
  if (const int index = IndexOf(name); index >= 0) {
    // Keeps the slot's index and speed, so an entry that is playing goes on at its phase with the
    // new clip.
    slots[index].clip = std::move(clip);
  } else {
    slots.push_back({std::move(name), std::move(clip)});
  }
  return *this;
}

void ClipPlayer::Play(std::string_view name) { Start(name, 0); }

void ClipPlayer::CrossFade(std::string_view name, float seconds) {
  // A clip that plays once and has ended no longer counts as playing, so this starts it again.
  if (!IsPlaying(name)) Start(name, seconds);
}

void ClipPlayer::SetSpeed(std::string_view name, float speed) {
  if (const int index = Require(name); index >= 0) slots[index].speed = speed;
}

bool ClipPlayer::IsPlaying() const {
  // Must come first: before any clip has started there is no slot or entry to read.
  if (playing.Current() < 0) return false;
  return slots[playing.Current()].clip->wrapMode != WrapMode::Once ||
         playing.entries.back().phase < 1;
}

std::string_view ClipPlayer::CurrentClip() const {
  if (playing.Current() < 0) return {};
  return slots[playing.Current()].name;
}

void ClipPlayer::Advance(float seconds) {
  playing.AdvanceFade(seconds);
  for (FadeStack::Entry& entry : playing.entries) {
    const Slot& slot = slots[entry.motion];
    entry.phase += slot.clip->PhaseStep(seconds * slot.speed);
    // Only loops wrap. The others run on past 1, by which `IsPlaying` knows that a clip has ended.
    if (slot.clip->wrapMode == WrapMode::Loop) entry.phase = Repeat(entry.phase, 1);
  }
}

void ClipPlayer::PoseBones() {
  for (const FadeStack::Entry& entry : playing.entries) {
    skeleton.Mix(Object(), slots[entry.motion].clip, entry.phase, entry.weight);
  }
  skeleton.EndLayer();
  skeleton.Apply();
}

int ClipPlayer::IndexOf(std::string_view name) const {
  const auto found = std::ranges::find(slots, name, &Slot::name);
  return found == slots.end() ? -1 : static_cast<int>(found - slots.begin());
}

int ClipPlayer::Require(std::string_view name) const {
  const int index = IndexOf(name);
  if (index < 0) Log::Warning("{0} has no clip named \"{1}\"", Object().Path(), name);
  return index;
}

void ClipPlayer::Start(std::string_view name, float fadeSeconds) {
  const int index = Require(name);
  if (index < 0) return;
  const bool loops = slots[index].clip->wrapMode == WrapMode::Loop;
  // Other clips ignore `loopStart`, or they would lose their beginning.
  playing.Start(index, fadeSeconds, loops ? loopStart : 0);
}

}  // namespace tarvik
