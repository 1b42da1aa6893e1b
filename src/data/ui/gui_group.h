#pragma once

#include "platform/scene/component.h"
#include "platform/ui/canvas.h"

namespace tarvik {

/// A panel that fades in and out, and is inactive while it is hidden.
class GUIGroup : public Component {
 public:
  enum class Stage { NONE, SHOWING, SHOWN, HIDING };

  bool autoShow = false;  ///< fades in whenever it is enabled
  bool fade = true;
  float fadeDuration = 0.1f;  ///< seconds
  bool useScale = false;      ///< grows and shrinks with the fade
  float minScale = 0.5f;
  float maxScale = 1;

  /// Also while it fades out, so `Show` then does nothing.
  bool IsShown() const { return Object().IsActiveSelf(); }
  Stage CurrentStage() const { return stage; }
  /// The canvas group on its object, added when there is none.
  CanvasGroup& Group();

  void Show();
  void Hide();
  void SetVisible(bool visible);
  // The same after `delay` seconds. They have names of their own so that `&GUIGroup::Show` can be
  // added to an event.
  void ShowAfter(float delay);
  void HideAfter(float delay);
  /// Starts the fade-in over again, without activating the object.
  void OnShowInvoked();

 protected:
  void OnEnable() override;
  void OnLateFrame() override;
  virtual void OnHidden();
  virtual void OnShown() { Refresh(); }
  virtual void Refresh();

  /// From 0, faded out, to 1.
  float Visibility() const;

  float timer = 0;  ///< seconds into the fade
  Stage stage = Stage::NONE;

 private:
  Ref<CanvasGroup> group;
};

}  // namespace tarvik
