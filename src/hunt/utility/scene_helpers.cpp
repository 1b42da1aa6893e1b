/*
 * Lifecycle calls, events and collisions are passed on here to the animator, audio source or
 * particle system of the same object; only the shell keeps its neighbour in a field, found once as
 * it starts.
 */
#include "hunt/utility/scene_helpers.h"

#include "hunt/utility/utilities.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/render/particle_system.h"

namespace tarvik {

void ParticleSystemController::OnEnable() { Object().Get<ParticleSystem>()->Play(); }
void ParticleSystemController::OnDisable() { Object().Get<ParticleSystem>()->Stop(); }

void AnimatorParameterController::SetBooleanTrue(std::string_view parameter) {
  Object().Get<Animator>()->SetBool(parameter, true);
}

void AnimatorParameterController::SetBooleanFalse(std::string_view parameter) {
  Object().Get<Animator>()->SetBool(parameter, false);
}

Routine RandomIdleAnimationController::Cycle() {
  const Ref<Animator> animator = Object().Get<Animator>();
  while (true) {
    animator->SetInt(animatorTag, Random().Int(0, maxStates));
    co_await Seconds(duration);
  }
}

void ShellDrop::OnStart() { audiosource = Object().Get<AudioSource>(); }

void ShellDrop::OnFrame() {
  // The ring slows with game time, but not below half pitch: a scale of 0.2 gives 0.5.
  if (audiosource) audiosource->pitch = std::max(Time::Scale(), 0.5f);
}

void ShellDrop::OnCollisionEnter(const Collision& /*collision*/) {
  // GetRandomElement throws for an empty list, so a shell without sounds must not reach it.
  if (audiosource && !Sounds.empty())
    audiosource->PlayOnce(ListExtensions::GetRandomElement(Sounds));
  if (ParticleHit) Instantiate(ParticleHit, Object().WorldPose()).Destroy(3);
}

}  // namespace tarvik
