/*
 * Opens a sheet over the canvas on a tap, fills it with one button for each option, and drops it
 * on a choice, a tap outside or when disabled.
 */
#include "platform/ui/controls/drop_down.h"

#include <algorithm>

#include "platform/ui/canvas.h"

namespace tarvik {

void DropDown::SetOptions(std::vector<std::string> texts) {
  options = std::move(texts);
  // The old index may now lie past the end: 4 among three options becomes 2, and listeners hear of
  // it.
  SetValue(value);
}

void DropDown::SetValue(int index) {
  // With no options the upper limit is -1, and the outer `max` still gives 0.
  index = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
  // Comes before the early return, because new options can change the text at the same index.
  if (caption) caption->SetText(options.empty() ? "" : options[index]);
  if (index == value) return;
  value = index;
  onValueChanged.Raise(value);
}

void DropDown::Close() {
  if (sheet) sheet->SetActive(false).Destroy();
  sheet = nullptr;
}

void DropDown::OnDisable() {
  Control::OnDisable();
  // The sheet is not switched off here: the whole canvas may be on its way out.
  if (sheet) sheet->Destroy();
  sheet = nullptr;
}

void DropDown::OnTap(const PointerEvent&) {
  onUsed.Raise();
  BuildWhole([&] { BuildSheet(Object().GetInParents<Canvas>()->Object()); });
  // Child 0 is the area outside and child 1 the list, so `BuildSheet` must add them in that order.
  PlaceList(Widget::Of(sheet->Child(1)));
}

void DropDown::BuildSheet(SceneObject& canvas) {
  sheet = AddWidget(canvas, Object().name + "Options").Stretch().SetFloating(true).Object();
  AddWidget(sheet, "Outside").Stretch().Object().Add<Button>().onClick.Add(this, &DropDown::Close);
  SceneObject& list = makeList(sheet);
  for (int index = 0; index < static_cast<int>(options.size()); ++index) {
    makeOption(list, options[index], index == value).onClick.Add(this, [this, index] {
      // Closes first, so that listeners to the new value find the list shut.
      Close();
      SetValue(index);
    });
  }
}

/// Below the drop-down, or above it when there is no room.
void DropDown::PlaceList(Widget& list) {
  constexpr float kGap = 6;
  Widget& screen = Widget::Of(sheet);
  const Rect room = screen.LocalRect();
  const Vec2 low = screen.ScreenToLocal(Box().ScreenRect().Min());
  const Vec2 high = screen.ScreenToLocal(Box().ScreenRect().Max());
  const float height = list.SetSize({high.x - low.x, kFit}).Size().y;
  const float below = low.y - kGap - height;
  // In a room from 0 to 720, a drop-down from 100 to 140 puts a list of 80 at 14; one of 120 would
  // start at -26, so it goes to 146.
  const float bottom = below >= room.y ? below : std::min(high.y + kGap, room.Max().y - height);
  list.SetAnchor(Anchor::kBottomLeft, Vec2(low.x, bottom) - room.Min());
}

}  // namespace tarvik
