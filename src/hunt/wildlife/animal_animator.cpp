/*
 * Passes each motion request to the clip player, the animator or both, whichever the model has;
 * with neither, nothing plays and isPlaying stays false.
 */
#include "hunt/wildlife/animal_animator.h"

#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"

namespace tarvik {

AnimalAnimator::AnimalAnimator(const SceneObject& model)
    : clips(model.GetInChildren<ClipPlayer>(Inactive::Include)),
      animator(model.GetInChildren<Animator>(Inactive::Include)) {}

void AnimalAnimator::CrossFade(const std::string& name, float fade, float speed) {
  if (name.empty()) return;
  if (clips) {
    clips->SetEnabled(true);
    clips->CrossFade(name, fade);
    clips->SetSpeed(name, speed);
  }
  if (animator) {
    animator->SetEnabled(true);
    // A trigger stays set until a transition uses it, so an unused one could fire after the new
    // motion.
    animator->ResetTrigger(lastName);
    animator->SetTrigger(name);
    animator->SetFloat("speed", speed);
  }
  lastName = name;
}

// An enabled animator counts as playing whatever it shows, so KeepLoopPlaying leaves its loops
// alone and restarts those of clip players.
bool AnimalAnimator::isPlaying() const {
  return (clips && clips->IsEnabled() && clips->IsPlaying()) || (animator && animator->IsEnabled());
}

void AnimalAnimator::SetAlwaysAnimate(bool always) {
  if (clips) clips->alwaysAnimate = always;
  if (animator) animator->alwaysAnimate = always;
}

void AnimalAnimator::Stop() {
  if (clips) clips->SetEnabled(false);
  if (animator) animator->SetEnabled(false);
}

}  // namespace tarvik
