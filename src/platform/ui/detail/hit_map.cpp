/*
 * Lists the visible widgets by walking the screen canvases, then answers what lies at a point by
 * searching that list from its end. Gather adds a parent before its children, so later entries lie
 * further in front. Each entry keeps a bounding box for a quick test and the index of its nearest
 * mask, from which IsHit follows the chain of masks outwards.
 */
#include "platform/ui/detail/hit_map.h"

#include <algorithm>

#include "platform/core/application.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/detail/overlay.h"
#include "platform/ui/detail/plane.h"

namespace tarvik {
namespace {

// A slider that cannot be moved serves as a progress bar and lets touches through, unless its
// widget blocks them itself.
bool StopsTouches(const Widget& widget, const Control* control) {
  const bool isProgressBar = dynamic_cast<const Slider*>(control) && !control->interactable;
  return widget.blocksPointers || (control && !isProgressBar);
}

Vec2 LocalPoint(const Widget& widget, Vec2 point) {
  return Plane(widget.Object().Matrix()).ToLocal(point);
}

}  // namespace

HitMap::HitMap() {
  for (const Ref<Canvas>& canvas : ShownCanvases()) {
    Gather(canvas->Object(), {0, 0, Screen::Size().x, Screen::Size().y}, -1, true);
  }
}

void HitMap::Gather(SceneObject& object, Rect window, int mask, bool touchable) {
  if (const CanvasGroup* group = LivePart<CanvasGroup>(object)) {
    if (group->alpha <= 0) return;
    // Once a group lets touches through, no group below it can stop them again.
    touchable &= group->blocksPointers;
  }
  if (Widget* widget = object.Get<Widget>().Get()) {
    const Rect seen = Overlap(window, Plane(object.Matrix()).BoxAround(widget->SettledRect()));
    const bool isSeen = seen.width > 0 && seen.height > 0;
    Control* control = LivePart<Control>(object);
    if (isSeen) {
      // Entered even if it takes no touches, as a mask's children need its index.
      entries.push_back({widget, control, seen, mask, touchable && StopsTouches(*widget, control)});
    }
    if (LivePart<Mask>(object)) {
      // Nothing below a mask can show outside it. Without a mask the walk goes on, since children
      // may reach beyond their parent.
      if (!isSeen) return;
      window = seen;
      // The widget's own entry, just added; it keeps the outer mask, so a mask never clips itself.
      mask = static_cast<int>(entries.size()) - 1;
    }
  }
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (IsShownWithParent(object.Child(i))) Gather(object.Child(i), window, mask, touchable);
  }
}

bool HitMap::IsHit(const Entry& entry, Vec2 point) const {
  if (!entry.takesTouches || !entry.seen.Contains(point)) return false;
  // The boxes ignore rotation and round corners, so each mask is tested again in its own space. A
  // mask's index is lower than that of anything under it, so the chain ends at -1.
  for (int index = entry.mask; index >= 0; index = entries[index].mask) {
    const Widget& window = *entries[index].widget;
    const float radius = window.Object().Get<Mask>()->cornerRadius;
    if (DistanceToRounded(window.SettledRect(), radius, LocalPoint(window, point)) > 0)
      return false;
  }
  const Widget& widget = *entry.widget;
  const Rect& rect = widget.SettledRect();
  const Vec2 local = LocalPoint(widget, point);
  // The filter gets the place as a fraction of the rectangle, 0 to 1 from the bottom left.
  return rect.Contains(local) &&
         (!widget.hitFilter || widget.hitFilter((local - rect.Min()) / rect.Size()));
}

Widget* HitMap::WidgetAt(Vec2 point) const {
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    if (IsHit(*entry, point)) return entry->widget;
  }
  return nullptr;
}

Control* HitMap::ControlAt(Vec2 point) const {
  const Widget* widget = WidgetAt(point);
  return widget ? ControlOver(widget->Object()) : nullptr;
}

bool HitMap::IsWithinReach(const Entry& entry) const {
  static constexpr Vec2 kProbes[] = {
      {0.5f, 0.5f}, {0.2f, 0.2f}, {0.8f, 0.2f}, {0.2f, 0.8f}, {0.8f, 0.8f}};
  // One probe that reaches the control or something under it is enough, so a partly covered
  // control still counts. With `seen` 50 wide from x = 100, the probes lie at 110, 125 and 140.
  return entry.control && entry.control->IsInteractable() &&
         std::ranges::any_of(kProbes, [&](Vec2 probe) {
           const Widget* hit = WidgetAt(entry.seen.Min() + entry.seen.Size() * probe);
           return hit && hit->Object().IsUnder(entry.widget->Object());
         });
}

Control* ControlOver(Ref<SceneObject> object) {
  for (; object; object = object->Parent()) {
    if (Control* control = LivePart<Control>(*object)) return control;
  }
  return nullptr;
}

}  // namespace tarvik
