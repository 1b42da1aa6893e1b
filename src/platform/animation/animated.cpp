#include "platform/animation/animated.h"

#include <algorithm>

#include "platform/core/service.h"
#include "platform/render/renderer.h"
#include "platform/scene/engine.h"

namespace tarvik {

/// Moves every enabled clip player and animator on, once a frame.
class AnimationSystem : public Tracked {
 public:
  AnimationSystem() { Engine::On(Phase::Animation).Add(this, &AnimationSystem::Run); }

  void Add(Animated& animated) {
    if (!animated.listed) members.emplace_back(animated);
    animated.listed = true;
  }

 private:
  void Run() {
    std::erase_if(members, [](const Ref<Animated>& member) {
      if (member) member->listed = member->IsActiveAndEnabled();
      return !member || !member->listed;
    });
    // By index, since a component that is asked for its goals may enable others.
    for (size_t i = 0; i < members.size(); ++i) {
      Animated* member = members[i].Get();
      if (!member || !member->IsActiveAndEnabled()) continue;
      member->Advance(Time::Delta());
      // Sight is known a frame late, so the first pose is made in any case.
      if (member->alwaysAnimate || !member->posed || member->IsSeen()) {
        member->posed = true;
        member->PoseBones();
      }
    }
  }

  std::vector<Ref<Animated>> members;
};

void Animated::OnEnable() {
  renderers = Object().GetAllInChildren<Renderer>(Inactive::Include);
  posed = false;
  Service<AnimationSystem>().Add(*this);
}

bool Animated::IsSeen() const {
  return renderers.empty() || std::ranges::any_of(renderers, [](const Ref<Renderer>& renderer) {
           return renderer && renderer->IsVisible();
         });
}

}  // namespace tarvik
