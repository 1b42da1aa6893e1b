#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/controls/button.h"
#include "platform/ui/text.h"

namespace tarvik {

/// One of a few options, chosen from a list that opens over the rest of its canvas.
class DropDown : public Control {
 public:
  Ref<Text> caption;
  /// The look of the open list: a child of `parent` that lays out its own children, and one of
  /// them.
  std::function<SceneObject&(SceneObject& parent)> makeList;
  std::function<Button&(SceneObject& list, const std::string& text, bool chosen)> makeOption;
  Event<int> onValueChanged;

  const std::vector<std::string>& Options() const { return options; }
  void SetOptions(std::vector<std::string> texts);
  int Value() const { return value; }
  /// Keeps it among the options, and raises `onValueChanged` when that changes it.
  void SetValue(int index);
  bool IsOpen() const { return static_cast<bool>(sheet); }
  void Close();

 private:
  void OnDisable() override;
  void OnTap(const PointerEvent&) override;
  void BuildSheet(SceneObject& canvas);
  void PlaceList(Widget& list);

  std::vector<std::string> options;
  int value = 0;
  Ref<SceneObject> sheet;
};

}  // namespace tarvik
