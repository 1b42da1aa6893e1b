#pragma once

#include "hunt/wildlife/animal.h"

namespace tarvik {

class AudioSource;

/// Plays an animal's call, the clip of the source beside it: now and then at peace, and whenever
/// it is hurt or threatens.
class AnimalVoice : public Component {
 public:
  float shortestSilence = 20;  ///< seconds
  float longestSilence = 70;

 private:
  void OnStart() override;
  void OnFrame() override;
  void KeepSilent();

  Ref<Animal> animal;
  Ref<AudioSource> source;
  Animal::AnimalStage lastStage = Animal::AnimalStage::IDLE;
  float untilCall = 0;
};

}  // namespace tarvik
