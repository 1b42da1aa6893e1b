/*
 * Turns plain scene objects into containers by adding a layout with the theme's gap and a default
 * alignment, and for some of them a rounded surface as well. Rows and columns all go through
 * AsLine, and those with a background then go through OnSurface. Each builder returns a Piece, so
 * a caller can chain further settings that replace these defaults.
 */
#include "content/screens/kit/containers.h"

#include "content/screens/kit/displays.h"
#include "content/screens/kit/motions.h"

namespace tarvik {
namespace {

using Direction = LineLayout::Direction;

// Makes sure of the widget first and then adds a new layout, so the object should not have a line
// layout yet.
Piece<LineLayout> AsLine(SceneObject& object, Direction direction, Vec2 alignment) {
  Widget::Of(object);
  return Piece(object.Add<LineLayout>(direction)).Gap(Theme::kGap).Align(alignment);
}

// The surface goes on the same object as the layout and not on a child, so it takes no place in
// the line.
Piece<LineLayout> OnSurface(Piece<LineLayout> line, Color color, float radius, Insets padding) {
  AddSurface(line, color, radius);
  return line.Pad(padding);
}

}  // namespace

Piece<Canvas> ScreenCanvas(std::string name, int order) {
  return SceneObject::Create(std::move(name)).Add<Canvas>(Canvas::Space::Screen, order);
}

Piece<Widget> Area(SceneObject& parent, std::string name) {
  return AddWidget(parent, std::move(name)).Stretch();
}

Piece<LineLayout> AsRow(SceneObject& object) {
  return AsLine(object, Direction::Row, Anchor::kLeft);
}

Piece<LineLayout> AsColumn(SceneObject& object) {
  return AsLine(object, Direction::Column, Anchor::kTop);
}

Piece<LineLayout> Row(SceneObject& parent, std::string name) {
  return AsRow(parent.AddChild(std::move(name)));
}

Piece<LineLayout> Column(SceneObject& parent, std::string name) {
  return AsColumn(parent.AddChild(std::move(name)));
}

Piece<GridLayout> Grid(SceneObject& parent, std::string name, int columns, Vec2 cellSize) {
  auto& grid = AddWidget(parent, std::move(name)).Object().Add<GridLayout>();
  grid.columns = columns;
  grid.cellSize = cellSize;
  return Piece(grid).Gap(Theme::kGap).Align(Anchor::kTop);
}

Piece<Widget> Spacer(SceneObject& parent) { return AddWidget(parent, "Spacer").SetGrow(1); }

Piece<Image> Divider(SceneObject& parent) {
  return Shape(parent, "Divider", Theme::kEdge, 0).Height(Theme::kEdgeWidth);
}

Image& AddSurface(SceneObject& object, Color color, float radius) {
  Widget::Of(object);
  auto& surface = object.Add<Image>();
  surface.color = color;
  surface.cornerRadius = radius;
  surface.outlineColor = Theme::kEdge;
  surface.outlineWidth = Theme::kEdgeWidth;
  return surface;
}

Piece<LineLayout> Panel(SceneObject& parent, std::string name) {
  const auto column = Column(parent, std::move(name));
  // Of the containers here, Panel alone sets this, so touches between its children end at the
  // sheet and don't reach what lies behind it.
  column.Box().blocksPointers = true;
  return OnSurface(column, Theme::kPanel, Theme::kPanelRadius, Theme::kPadding);
}

Piece<LineLayout> Card(SceneObject& parent, std::string name) {
  // The gap set last replaces the theme's gap from AsLine. Chip does the same, while Panel and
  // Strip keep the theme's.
  return OnSurface(Column(parent, std::move(name)), Theme::kCard, Theme::kRadius, 16).Gap(8);
}

Piece<LineLayout> Strip(SceneObject& parent, std::string name) {
  return OnSurface(Row(parent, std::move(name)), Theme::kCard, Theme::kRadius, {16, 10});
}

Piece<LineLayout> Chip(SceneObject& parent, std::string name) {
  return OnSurface(Row(parent, std::move(name)), Theme::kGlass, Theme::kRound, {18, 7}).Gap(10);
}

// Builds a masked view, a line of items that may grow longer than the view, and a thumb. `down`
// switches every part between the two directions.
ScrollingList ScrollList(SceneObject& parent, std::string name, Direction direction) {
  constexpr float kThumbLane = 12;
  const bool down = direction == Direction::Column;
  const Piece view = AddWidget(parent, std::move(name)).SetGrow(1).Object().Add<ScrollView>();
  view.Add<Mask>();
  view->vertical = down;
  view->horizontal = !down;

  const auto items = down ? Column(view, "Items") : Row(view, "Items");
  // Keeps a lane free for the thumb: 12 on the right of a column, or 12 along the bottom of a row.
  items.Pad({0, 0, down ? kThumbLane : 0, down ? 0 : kThumbLane});
  // The items are tied to the view across the scrolling direction and free along it. A column
  // spans the view's width and grows down from the top; a row spans its height and grows to the
  // right from the left edge.
  items.Box().SetPlacement({.anchorMin = down ? Anchor::kTopLeft : Anchor::kBottomLeft,
                            .anchorMax = down ? Anchor::kTopRight : Anchor::kTopLeft,
                            .pivot = Anchor::kTopLeft});
  view->content = items;
  // A child of the view and not of the items, so it doesn't scroll away with them. Being added
  // last, it lies in front.
  Shape(view, "Thumb", kWhite.WithAlpha(0.3f)).Add<ScrollThumb>(*view);
  return {view, items};
}

}  // namespace tarvik
