/*
 * Counts down a random silence each frame, and plays the source when it runs out or when the
 * animal enters a stage of alarm.
 */
#include "hunt/wildlife/animal_voice.h"

#include "platform/audio/audio_source.h"
#include "platform/math/random.h"

namespace tarvik {

void AnimalVoice::OnStart() {
  animal = Object().Get<Animal>();
  source = Object().Get<AudioSource>();
  KeepSilent();
}

void AnimalVoice::KeepSilent() { untilCall = Random().Float(shortestSilence, longestSilence); }

void AnimalVoice::OnFrame() {
  using enum Animal::AnimalStage;
  const Animal::AnimalStage stage = animal->CurrentStage()->stage;
  const bool entered = std::exchange(lastStage, stage) != stage;
  const bool roused = stage == HIT || stage == DEAD || stage == ATTACK_IDLE || stage == ATTACK;
  untilCall -= Time::Delta();
  // A stage rouses only on the frame it is entered, so staying in ATTACK doesn't repeat the call.
  // Death gets one call, and after it the timer is ignored.
  if ((entered && roused) || (untilCall < 0 && stage != DEAD)) {
    source->Play();
    KeepSilent();
  }
}

}  // namespace tarvik
