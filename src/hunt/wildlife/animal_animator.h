#pragma once

#include <string>

#include "platform/scene/scene_object.h"

namespace tarvik {

class Animator;
class ClipPlayer;

/// Plays an animal's motions by name, on whichever of a clip player and an animator its model has.
class AnimalAnimator {
 public:
  AnimalAnimator() = default;
  explicit AnimalAnimator(const SceneObject& model);

  void CrossFade(const std::string& name, float fade, float speed);
  bool isPlaying() const;
  /// Whether the model moves even while nobody sees it.
  void SetAlwaysAnimate(bool always);
  void Stop();

 private:
  Ref<ClipPlayer> clips;
  Ref<Animator> animator;
  std::string lastName;
};

}  // namespace tarvik
