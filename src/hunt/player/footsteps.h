#pragma once

#include <map>

#include "platform/scene/component.h"

namespace tarvik {

class AudioClip;

/// Sounds the steps of the motor beside it on the audio source beside it.
class Footsteps : public Component {
 public:
  float stride = 2.1f;  ///< metres from one to the next
  std::shared_ptr<AudioClip> step;
  /// Other sounds, by the name of the ground's heaviest texture.
  std::map<std::string, std::shared_ptr<AudioClip>> stepsOn;

 private:
  void OnPhysicsStep() override;
  std::shared_ptr<AudioClip> StepHere() const;

  float walked = 0;
};

}  // namespace tarvik
