/*
 * Answers for a control what depends on the objects around it: the groups above and the texts
 * below.
 */
#include "platform/ui/controls/control.h"

#include "platform/core/service.h"
#include "platform/ui/detail/overlay.h"
#include "platform/ui/detail/pointers.h"
#include "platform/ui/text.h"

namespace tarvik {

bool Control::IsInteractable() const {
  if (!interactable || !IsActiveAndEnabled()) return false;
  // Starts at the control's own object, so a group there counts too.
  for (Ref<SceneObject> object = Object(); object; object = object->Parent()) {
    const CanvasGroup* group = LivePart<CanvasGroup>(*object);
    if (group && !group->interactable) return false;
  }
  return true;
}

std::string Control::Caption() const {
  for (const Ref<Text>& text : Object().GetAllInChildren<Text>()) {
    if (text->IsEnabled() && text->namesControl && !text->Value().empty()) return text->PlainText();
  }
  return {};
}

void Control::OnDisable() {
  // Otherwise `Pointers` would still have a finger on a disabled control.
  if (IsPressed()) Service<Pointers>().LetGo(*this);
}

}  // namespace tarvik
