#pragma once

#include <string>

#include "platform/ui/controls/control.h"
#include "platform/ui/text.h"

namespace tarvik {

/// One line that the player types. A tap begins the editing; the return key or a touch elsewhere
/// ends it, and the escape key cancels it and brings back the text from before.
class InputField : public Control {
 public:
  /// Shows the text, and slides inside its parent to keep the caret in view.
  Ref<Text> label;
  Ref<SceneObject> placeholder;  ///< active while the text is empty
  Ref<SceneObject> caret;        ///< a child of the label
  int characterLimit = 0;        ///< 0 for none
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  const std::string& Value() const { return value; }
  /// Raises `onValueChanged` when that changes it.
  void SetText(std::string text);
  bool IsEditing() const { return editing; }
  /// How the last editing ended.
  bool WasCancelled() const { return cancelled; }
  void BeginEditing();
  void EndEditing();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;
  void OnTap(const PointerEvent& pointer) override;
  void ReadKeyboard();
  void Show();

  std::string value;
  std::string valueBefore;
  int caretIndex = 0;  ///< in characters
  bool editing = false;
  bool cancelled = false;
  int64_t deafFrame = -1;  ///< the key that began the editing in this frame is not text
  float blinkStart = 0;
};

}  // namespace tarvik
