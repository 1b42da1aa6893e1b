#pragma once

#include <functional>
#include <optional>

#include "platform/math/color.h"
#include "platform/math/shapes.h"
#include "platform/scene/component.h"

namespace tarvik {

/// Points of a rectangle as fractions of it, for anchors, pivots and alignments.
namespace Anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Anchor

/// As a width or a height: as much as the widget's text or laid-out children need.
inline constexpr float kFit = 0;

/// Distances inward from the four sides of a rectangle.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  constexpr Insets(float all = 0) : Insets(all, all) {}
  constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
  constexpr Insets(float left, float top, float right, float bottom)
      : left(left), top(top), right(right), bottom(bottom) {}

  Vec2 Total() const { return {left + right, top + bottom}; }
  Rect Inside(const Rect& outer) const;
  bool operator==(const Insets&) const = default;
};

/// Where a widget lies in its parent, in canvas units with y up.
struct Placement {
  Vec2 anchorMin = Anchor::kCenter;
  Vec2 anchorMax = Anchor::kCenter;
  Vec2 pivot = Anchor::kCenter;  ///< the point of the widget that is its object's origin
  Vec2 offset{0, 0};             ///< from the anchors to the pivot
  Vec2 size{kFit, kFit};         ///< on an axis whose anchors are apart, added to their span

  bool operator==(const Placement&) const = default;
};

/// The rectangle of an interface object. It keeps the object's local position on its anchors, and
/// follows when the game writes that position itself; scale and rotation act about the pivot. On a
/// screen canvas an object's world position is its place on the screen, in pixels.
class Widget final : public Component {
 public:
  /// Stops touches from reaching what lies behind. A control always does.
  bool blocksPointers = false;
  /// Narrows where touches count. It is given the point as fractions of the rectangle.
  std::function<bool(Vec2)> hitFilter;
  /// Passing effects on this and all below it, which leave colours, layout and touches alone.
  Color tint;
  float drawScale = 1;

  /// The object's widget, added when it has none.
  static Widget& Of(SceneObject& object) { return object.GetOrAdd<Widget>(); }

  Placement CurrentPlacement() const;
  Widget& SetPlacement(const Placement& value);
  /// Joins the same point of this and of its parent, `offset` apart.
  Widget& SetAnchor(Vec2 point, Vec2 offset = {0, 0});
  Widget& SetAnchors(Vec2 min, Vec2 max);
  Widget& SetPivot(Vec2 pivot);
  Widget& SetOffset(Vec2 offset);
  Widget& SetSize(Vec2 size);
  /// Fills the parent, less the insets.
  Widget& Stretch(Insets insets = {});
  /// Takes the place and the size that `other` has on the screen, whatever their parents.
  void Cover(Widget& other);

  /// In a row or a column: its share of the spare length, in place of a length of its own.
  Widget& SetGrow(float share);
  /// Keeps to its anchors although its parent has a layout.
  Widget& SetFloating(bool value);

  // These bring the layout up to date first.
  /// In the object's own space, so the pivot is at the origin.
  Rect LocalRect();
  Vec2 Size() { return LocalRect().Size(); }
  /// The upright box round it on a screen canvas, in pixels from the bottom left.
  Rect ScreenRect();
  /// A screen point in the object's own space.
  Vec2 ScreenToLocal(Vec2 point);

  /// Says that something its size depends on has changed.
  void Invalidate();
  /// Lays out now whatever has changed in its tree, rather than before the next drawing.
  void Settle();
  /// The rectangle of the last layout.
  const Rect& SettledRect() const { return rect; }

 private:
  friend class Canvas;
  friend class Layout;

  void OnCreate() override { Settle(); }
  void OnEnable() override { Invalidate(); }
  void OnDisable() override { Invalidate(); }
  void OnParentChanged() override { Invalidate(); }

  Widget* ParentWidget() const;
  bool IsStretched(int axis) const;
  bool WasMoved() const;
  bool IsInLayout() const { return !floating && !isRoot && Object().IsActiveSelf(); }
  float WantedWidth();
  float WantedHeight(float width);
  void PlaceOnAnchors(const Rect& parentRect);
  void PlaceAt(const Rect& area);
  void MoveTo(Vec2 position);
  void Resize(Vec2 size);
  void PlaceChildren(SceneObject& holder, bool laidOut);

  Placement placement;
  float grow = 0;
  bool floating = false;
  bool isRoot = false;
  bool dirty = true;
  Rect rect;
  Vec2 placedAt{0, 0};     ///< the local position last written here
  Vec2 anchorPoint{0, 0};  ///< what the offset counted from then
  Identity placedUnder;
  std::optional<float> contentWidth;
  std::optional<Vec2> contentHeight;  ///< the width asked about, and the height at it
};

/// A component that works on the rectangle of its object.
class WidgetPart : public Component {
 public:
  Widget& Box() const { return Widget::Of(Object()); }
  /// So that a part can be handed on wherever its object is wanted.
  operator SceneObject&() const { return Object(); }

 protected:
  void OnEnable() override { Box().Invalidate(); }
  /// Takes up the settings that were made after it was added.
  void OnStart() override { Box().Invalidate(); }
};

/// A new child with a widget of that size at its parent's centre.
Widget& AddWidget(SceneObject& parent, std::string name, Vec2 size = {kFit, kFit});

}  // namespace tarvik
