#pragma once

#include <vector>

#include "platform/animation/skeleton.h"
#include "platform/scene/component.h"

namespace tarvik {

class Renderer;

/// What a `ClipPlayer` and an `Animator` share. Their time always runs, but the bones are only
/// posed while a camera sees one of the renderers below, or when there are none.
class Animated : public Component {
 public:
  bool alwaysAnimate = false;  ///< poses the bones even while unseen

 protected:
  void OnEnable() override;

  virtual void Advance(float seconds) = 0;
  virtual void PoseBones() = 0;

  Skeleton skeleton;

 private:
  friend class AnimationSystem;

  bool IsSeen() const;

  std::vector<Ref<Renderer>> renderers;
  bool listed = false;
  bool posed = false;
};

}  // namespace tarvik
