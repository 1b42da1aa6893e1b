#pragma once

#include <string>

#include "content/screens/kit/piece.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"

/// The parts of the kit that hold others.
namespace tarvik {

/// A new canvas at the top of the scene; a higher order lies in front.
Piece<Canvas> ScreenCanvas(std::string name, int order = 0);
/// Nothing to see and no layout. It fills its parent: a layer to pin things in or to hide at once.
Piece<Widget> Area(SceneObject& parent, std::string name);

/// From the left, centred in height.
Piece<LineLayout> Row(SceneObject& parent, std::string name);
/// From the top.
Piece<LineLayout> Column(SceneObject& parent, std::string name);
/// A cell width of `kFit` shares the room among the columns; 0 columns means as many as fit.
Piece<GridLayout> Grid(SceneObject& parent, std::string name, int columns, Vec2 cellSize);
/// Takes up the spare length of a row or a column.
Piece<Widget> Spacer(SceneObject& parent);
/// A hairline across a column.
Piece<Image> Divider(SceneObject& parent);

/// A column on a rounded translucent sheet that stops touches.
Piece<LineLayout> Panel(SceneObject& parent, std::string name);
/// A lighter column for one item on a panel or a page.
Piece<LineLayout> Card(SceneObject& parent, std::string name);
/// The same as a row.
Piece<LineLayout> Strip(SceneObject& parent, std::string name);
/// A row on a small pill for the HUD; touches pass through it.
Piece<LineLayout> Chip(SceneObject& parent, std::string name);

struct ScrollingList {
  Piece<ScrollView> view;   ///< grows in its row or column; elsewhere give it a size
  Piece<LineLayout> items;  ///< the parent of what scrolls
};
ScrollingList ScrollList(SceneObject& parent, std::string name,
                         LineLayout::Direction direction = LineLayout::Direction::Column);

// For making further pieces.
/// Lays out the children of an object that is there already, such as a template's root.
Piece<LineLayout> AsRow(SceneObject& object);
Piece<LineLayout> AsColumn(SceneObject& object);
/// Puts a rounded shape with the theme's fine edge behind an object's children.
Image& AddSurface(SceneObject& object, Color color, float radius = Theme::kRadius);

}  // namespace tarvik
