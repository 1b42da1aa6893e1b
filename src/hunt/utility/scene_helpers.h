#pragma once

#include <algorithm>

#include "platform/scene/component.h"

/// Small components that scenes and templates are wired together with.
namespace tarvik {

class Animator;
class AudioClip;
class AudioSource;

/// Raises its events as its object is switched on and off.
class ObjectEvents : public Component {
 public:
  Event<> onEnabled;
  Event<> onDisabled;

 private:
  void OnEnable() override { onEnabled.Raise(); }
  void OnDisable() override { onDisabled.Raise(); }
};

/// Destroys its object some time after it is enabled.
class ObjectLifetime : public Component {
 public:
  float LifeTime;  ///< seconds

  explicit ObjectLifetime(float seconds = 1) : LifeTime(seconds) {}

 private:
  void OnEnable() override {
    LifeTime = std::max(LifeTime, 0.f);
    Object().Destroy(LifeTime);
  }
};

/// Plays the particle system beside it for as long as it is enabled.
class ParticleSystemController : public Component {
  void OnEnable() override;
  void OnDisable() override;
};

/// Turns its object about its own axes.
class Rotator : public Component {
 public:
  float speed = 0;  ///< degrees a second
  Vec3 axis = kZero;

 private:
  void OnStart() override { cashedSpeed = axis * speed; }
  void OnFrame() override { Object().Rotate(cashedSpeed * Time::Delta()); }

  Vec3 cashedSpeed = kZero;
};

/// Lets events set flags of the animator beside it.
class AnimatorParameterController : public Component {
 public:
  void SetBooleanTrue(std::string_view parameter);
  void SetBooleanFalse(std::string_view parameter);
};

/// Has the animator beside it pick another of its idle states now and then.
class RandomIdleAnimationController : public Component {
 public:
  std::string animatorTag = "state";
  float duration = 5;  ///< seconds in each
  int maxStates = 1;

 private:
  void OnStart() override { StartRoutine(Cycle()); }
  void OnDisable() override { StopAllRoutines(); }
  Routine Cycle();
};

/// Switches itself on again whenever it is switched off, as a home for routines.
class RoutineHost : public Component {
  void OnDisable() override {
    Object().SetActive(true);
    SetEnabled(true);
  }
};

/// A spent shell, which rings as it lands.
class ShellDrop : public Component {
 public:
  Template ParticleHit;
  std::vector<std::shared_ptr<AudioClip>> Sounds;

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnCollisionEnter(const Collision& collision) override;

  Ref<AudioSource> audiosource;
};

}  // namespace tarvik
