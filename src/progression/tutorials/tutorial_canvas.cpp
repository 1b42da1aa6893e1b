#include "progression/tutorials/tutorial_canvas.h"

#include "data/ui/gui_group.h"
#include "platform/ui/controls/button.h"

namespace tarvik {

void TutorialCanvas::ShowTutorialUI(const std::vector<Ref<SceneObject>>& elements) {
  overlayTransform = overlay->Object();
  overlay->Show();
  for (SceneObject& element : elements)
    Widget::Of(Copy(element, overlayTransform)).Cover(Widget::Of(element));
}

void TutorialCanvas::ShowTutorialUI(Ref<SceneObject> element) {
  ShowTutorialUI(std::vector(element ? 1 : 0, element));
}

void TutorialCanvas::ClearCanvas() {
  if (!overlayTransform) return;
  // They last until the frame ends, and must not be found by the next stage meanwhile.
  for (SceneObject& copy : overlayTransform->Children()) {
    copy.SetActive(false).SetParent(Object());
    copy.Destroy();
  }
}

void TutorialCanvas::HideTutorialUI() {
  ClearCanvas();
  overlay->Hide();
}

Button& TutorialButton::button() const { return Object().Get<Button>(); }

}  // namespace tarvik
