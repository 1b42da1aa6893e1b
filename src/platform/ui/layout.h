#pragma once

#include <vector>

#include "platform/ui/widget.h"

namespace tarvik {

/// Places the active children of its object. A child keeps the size it was given; on an axis where
/// that is `kFit` it gets what its content needs. After changing a setting of a layout that is
/// already shown, invalidate its widget.
class Layout : public WidgetPart {
 public:
  Insets padding;
  float spacing = 0;
  Vec2 alignment = Anchor::kCenter;  ///< where the children go when there is room to spare

  virtual float ContentWidth() = 0;
  virtual float ContentHeight(float width) = 0;
  /// Places the children inside `area`, the object's local rectangle.
  virtual void Arrange(const Rect& area) = 0;

 protected:
  /// What a layout knows of one child and may do to it.
  struct Item {
    Widget& widget;

    float Grow() const { return widget.grow; }
    bool Fits(int axis) const {
      return widget.IsStretched(axis) || widget.placement.size[axis] <= 0;
    }
    float Width() const { return widget.WantedWidth(); }
    float Height(float width) const { return widget.WantedHeight(width); }
    void Place(const Rect& area) const { widget.PlaceAt(area); }
  };

  std::vector<Item> Items() const;

 private:
  void OnLateFrame() override;

  uint64_t childOrder = 0;
};

/// A row from the left or a column from the top. When the children are too long for it, those that
/// fit their content give way.
class LineLayout : public Layout {
 public:
  enum class Direction { Row, Column };

  Direction direction;
  bool fillAcross = true;  ///< children without a breadth of their own take all there is

  explicit LineLayout(Direction direction) : direction(direction) {}

  float ContentWidth() override;
  float ContentHeight(float width) override;
  void Arrange(const Rect& area) override;

 private:
  int Axis() const { return direction == Direction::Row ? 0 : 1; }
  float Gaps(size_t count) const;
  float BreadthOf(const Item& item, float wanted, float room) const;
  std::vector<float> WantedLengths(const std::vector<Item>& items, float innerWidth) const;
  float NaturalLength(const std::vector<Item>& items, float innerWidth) const;
  std::vector<float> Lengths(const std::vector<Item>& items, Vec2 inner) const;
};

/// Equal cells in rows, from the top left.
class GridLayout : public Layout {
 public:
  Vec2 cellSize{100, 100};  ///< with a set number of columns, a width of `kFit` shares the room
  int columns = 0;          ///< 0 for as many as there is room for

  float ContentWidth() override;
  float ContentHeight(float width) override;
  void Arrange(const Rect& area) override;

 private:
  int ColumnsIn(float innerWidth) const;
};

}  // namespace tarvik
