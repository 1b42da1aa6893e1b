#include "data/app/back_button.h"

#include "platform/core/service.h"
#include "platform/ui/controls/button.h"

namespace tarvik {
namespace {

struct Routing {
  std::vector<Ref<BackButton>> backButtons;  ///< in the order they were enabled
  bool active = true;
  int64_t routedFrame = -1;
};

}  // namespace

bool BackButton::IsActive() { return Service<Routing>().active; }
void BackButton::SetIsActive(bool active) { Service<Routing>().active = active; }

void BackButton::OnEnable() { Service<Routing>().backButtons.push_back(this); }
void BackButton::OnDisable() { std::erase(Service<Routing>().backButtons, Ref<BackButton>(this)); }

void BackButton::OnBackPressed() {
  // Every enabled back button hears the key, and the first of them answers for all.
  Routing& routing = Service<Routing>();
  if (routing.routedFrame == Time::FrameCount()) return;
  routing.routedFrame = Time::FrameCount();
  if (!routing.active || routing.backButtons.empty()) return;
  routing.backButtons.back()->Object().Get<Button>()->onClick.Raise();
}

}  // namespace tarvik
