#pragma once

#include "data/app/singletone_behaviour.h"

namespace tarvik {

class Button;
class GUIGroup;

/// The overlay on which tutorials show copies of the widgets they point at.
class TutorialCanvas : public SingletoneBehaviour<TutorialCanvas> {
 public:
  Ref<GUIGroup> overlay;

  /// Each element must be an instance of a template.
  void ShowTutorialUI(const std::vector<Ref<SceneObject>>& elements);
  /// With no element the overlay is shown as it is.
  void ShowTutorialUI(Ref<SceneObject> element);
  void ClearCanvas();
  void HideTutorialUI();

 private:
  Ref<SceneObject> overlayTransform;
};

/// Marks the button beside it as one that moves the tutorial on.
class TutorialButton : public Component {
 public:
  Button& button() const;
};

}  // namespace tarvik
