/*
 * Works out the rectangles of a tree of interface objects from their anchors, sizes and contents.
 * The setters store a new placement and call `Invalidate`, which marks the widget and those above
 * it. `Settle` climbs to the topmost widget and lays out from there downward, with `Resize`
 * handing each new rectangle on to the children. A position that was written from outside is
 * noticed by comparing it with the one last written here, and becomes part of the offset.
 */
#include "platform/ui/widget.h"

#include "platform/ui/detail/plane.h"
#include "platform/ui/layout.h"
#include "platform/ui/text.h"

namespace tarvik {
namespace {

// A part that is switched off counts as missing, so a disabled layout leaves the children to their
// anchors.
template <class Part>
Part* EnabledPart(const SceneObject& object) {
  Part* part = object.Get<Part>().Get();
  return part && part->IsEnabled() ? part : nullptr;
}

}  // namespace

Rect Insets::Inside(const Rect& outer) const {
  // Insets wider than the rectangle give an empty one, not a negative size.
  const Vec2 size = glm::max(outer.Size() - Total(), Vec2(0));
  return {outer.x + left, outer.y + bottom, size.x, size.y};
}

Placement Widget::CurrentPlacement() const {
  Placement current = placement;
  // With the anchor point at 100 and the object moved to 130, the offset reads 30.
  if (WasMoved()) current.offset = Vec2(Object().LocalPosition()) - anchorPoint;
  return current;
}

Widget& Widget::SetPlacement(const Placement& value) {
  if (value == placement && !WasMoved()) return *this;
  placement = value;
  // Taking the present position as our own drops a move made from outside, which would otherwise
  // replace the new offset in the next layout.
  placedAt = Object().LocalPosition();
  Invalidate();
  // At once, since the caller may go on to read the object's pose.
  if (IsActiveAndEnabled()) Settle();
  return *this;
}

Widget& Widget::SetAnchor(Vec2 point, Vec2 offset) {
  // On a stretched axis the size is an addition to the span. It makes no sense as a length once
  // the anchors meet, so the content decides instead.
  const Vec2 size{IsStretched(0) ? kFit : placement.size.x,
                  IsStretched(1) ? kFit : placement.size.y};
  return SetPlacement({point, point, point, offset, size});
}

Widget& Widget::SetAnchors(Vec2 min, Vec2 max) {
  Placement next = CurrentPlacement();
  next.anchorMin = min;
  next.anchorMax = max;
  return SetPlacement(next);
}

Widget& Widget::SetPivot(Vec2 pivot) {
  Placement next = CurrentPlacement();
  next.pivot = pivot;
  return SetPlacement(next);
}

Widget& Widget::SetOffset(Vec2 offset) {
  Placement next = placement;
  next.offset = offset;
  return SetPlacement(next);
}

Widget& Widget::SetSize(Vec2 size) {
  Placement next = CurrentPlacement();
  next.size = size;
  return SetPlacement(next);
}

Widget& Widget::Stretch(Insets insets) {
  // In a parent 200 wide, insets of 10 left and 30 right give an offset of -10 and a size of -40:
  // 160 wide round 90, so from 10 to 170.
  const Vec2 offset{(insets.left - insets.right) / 2, (insets.bottom - insets.top) / 2};
  return SetPlacement({{0, 0}, {1, 1}, Anchor::kCenter, offset, -insets.Total()});
}

void Widget::Cover(Widget& other) {
  SetFloating(true).SetPlacement({.pivot = other.placement.pivot, .size = other.Size()});
  // Layout has to come before the pose is written, since it sets the local position. The pose then
  // counts as a move from outside and survives later layouts.
  Settle();
  const Ref<SceneObject> parent = Object().Parent();
  const Vec2 parentScale = parent ? parent->Scale() : kOne;
  if (parentScale.x != 0 && parentScale.y != 0) {
    Object().SetLocalScale(Vec3(Vec2(other.Object().Scale()) / parentScale, 1));
  }
  Object().SetWorldPose(other.Object().WorldPose());
}

Widget& Widget::SetGrow(float share) {
  grow = share;
  Invalidate();
  return *this;
}

Widget& Widget::SetFloating(bool value) {
  floating = value;
  Invalidate();
  return *this;
}

Rect Widget::LocalRect() {
  Settle();
  return rect;
}

Rect Widget::ScreenRect() {
  Settle();
  return Plane(Object().Matrix()).BoxAround(rect);
}

Vec2 Widget::ScreenToLocal(Vec2 point) {
  Settle();
  return Plane(Object().Matrix()).ToLocal(point);
}

void Widget::Invalidate() {
  for (Widget* widget = this; widget; widget = widget->ParentWidget()) {
    widget->dirty = true;
    widget->contentWidth.reset();
    widget->contentHeight.reset();
  }
}

void Widget::Settle() {
  Widget* top = this;
  while (Widget* above = top->ParentWidget()) top = above;
  // A widget that was added on a sleeping object has not told those above it yet.
  if (dirty && !top->dirty) Invalidate();
  // Looking at the top is enough, as a change further down has marked the whole chain.
  if (!top->dirty) return;
  if (top->isRoot) {
    top->Resize(top->placement.size);
  } else {
    top->PlaceOnAnchors({});
  }
}

Widget* Widget::ParentWidget() const {
  const Ref<SceneObject> parent = Object().Parent();
  return parent && !isRoot ? parent->GetInParents<Widget>().Get() : nullptr;
}

bool Widget::IsStretched(int axis) const {
  return placement.anchorMin[axis] != placement.anchorMax[axis];
}

bool Widget::WasMoved() const { return Vec2(Object().LocalPosition()) != placedAt; }

float Widget::WantedWidth() {
  if (!IsStretched(0) && placement.size.x > 0) return placement.size.x;
  if (!contentWidth) {
    Layout* layout = EnabledPart<Layout>(Object());
    Text* text = Object().Get<Text>().Get();
    contentWidth = layout ? layout->ContentWidth() : text ? text->ContentWidth() : 0;
  }
  return *contentWidth;
}

float Widget::WantedHeight(float width) {
  if (!IsStretched(1) && placement.size.y > 0) return placement.size.y;
  // The height is kept together with its width, because wrapped text grows taller as it gets
  // narrower.
  if (!contentHeight || contentHeight->x != width) {
    Layout* layout = EnabledPart<Layout>(Object());
    Text* text = Object().Get<Text>().Get();
    contentHeight = {width, layout ? layout->ContentHeight(width)
                            : text ? text->ContentHeight(width)
                                   : 0};
  }
  return contentHeight->y;
}

void Widget::PlaceOnAnchors(const Rect& parentRect) {
  const Vec2 span = (placement.anchorMax - placement.anchorMin) * parentRect.Size();
  const Vec2 point =
      parentRect.Min() + placement.anchorMin * parentRect.Size() + span * placement.pivot;
  const Identity parent = Object().Parent().Id();
  // The old anchor point belongs to another parent's space, so a move is measured from the new
  // one.
  if (placedUnder != parent) anchorPoint = point;
  // This must run before `anchorPoint` changes, or a move would be counted from the wrong point.
  placement = CurrentPlacement();
  anchorPoint = point;
  placedUnder = parent;
  MoveTo(point + placement.offset);

  const Vec2 stretched = glm::max(span + placement.size, Vec2(0));
  // The width comes first, since the height of the content depends on it.
  const float width = IsStretched(0) ? stretched.x : WantedWidth();
  Resize({width, IsStretched(1) ? stretched.y : WantedHeight(width)});
}

void Widget::PlaceAt(const Rect& area) {
  MoveTo(area.Min() + area.Size() * placement.pivot);
  Resize(area.Size());
}

void Widget::MoveTo(Vec2 position) {
  // Set first, so that `WasMoved` tells whether the object still has to be moved.
  placedAt = position;
  if (WasMoved()) Object().SetLocalPosition(Vec3(position, Object().LocalPosition().z));
}

void Widget::Resize(Vec2 size) {
  const Rect next{-placement.pivot.x * size.x, -placement.pivot.y * size.y, size.x, size.y};
  // An unchanged, unmarked widget ends the descent here; a change below it would have marked it
  // too.
  if (next == rect && !dirty) return;
  rect = next;
  // Cleared before the children are arranged, so that an `Invalidate` made meanwhile is not lost.
  dirty = false;
  Layout* layout = EnabledPart<Layout>(Object());
  if (layout) layout->Arrange(rect);
  PlaceChildren(Object(), layout != nullptr);
}

void Widget::PlaceChildren(SceneObject& holder, bool laidOut) {
  for (int i = 0; i < holder.ChildCount(); ++i) {
    SceneObject& child = holder.Child(i);
    Widget* widget = child.Get<Widget>().Get();
    if (!widget) {
      // An object without a widget is passed through: widgets below it are anchored to this
      // rectangle.
      PlaceChildren(child, false);
    } else if (!widget->isRoot && !(laidOut && widget->IsInLayout())) {
      widget->PlaceOnAnchors(rect);
    }
  }
}

Widget& AddWidget(SceneObject& parent, std::string name, Vec2 size) {
  return parent.AddChild(std::move(name)).Add<Widget>().SetSize(size);
}

}  // namespace tarvik
