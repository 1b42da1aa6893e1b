/*
 * Measures and places the children of a row, a column or a grid. `Items` gathers the children anew
 * for each request; between frames only a fingerprint of their order is kept. Width is asked for
 * first and height then for a given width, because wrapped content may grow taller as it gets
 * narrower. A row's height query and its `Arrange` both go through `Lengths`, so children are
 * measured by the same rule that later sizes them.
 */
#include "platform/ui/layout.h"

#include <algorithm>
#include <numeric>

namespace tarvik {
namespace {

float Sum(const std::vector<float>& values) {
  return std::accumulate(values.begin(), values.end(), 0.f);
}

}  // namespace

std::vector<Layout::Item> Layout::Items() const {
  std::vector<Item> items;
  for (int i = 0; i < Object().ChildCount(); ++i) {
    Widget* widget = Object().Child(i).Get<Widget>().Get();
    if (widget && widget->IsInLayout()) items.push_back({*widget});
  }
  return items;
}

// Nothing gives notice when children change places or leave for another parent.
void Layout::OnLateFrame() {
  uint64_t order = 0;
  for (int i = 0; i < Object().ChildCount(); ++i) {
    // The multiplication makes the sum depend on the order, not just on which children there are,
    // and the 1 makes a child in slot 0 count too. Overflow merely wraps, as the type is unsigned.
    order = order * 1'000'003 + Object().Child(i).Id().slot + 1;
  }
  if (order != childOrder) Box().Invalidate();
  childOrder = order;
}

// The test also protects an empty layout, where the unsigned `count - 1` would wrap to a huge
// number.
float LineLayout::Gaps(size_t count) const { return count > 1 ? spacing * (count - 1) : 0; }

// Works on the axis across the line. A child with a breadth of its own keeps it, even beyond the
// room; one that fits its content either fills the room or is capped by it.
float LineLayout::BreadthOf(const Item& item, float wanted, float room) const {
  if (!item.Fits(1 - Axis())) return wanted;
  return fillAcross ? room : std::min(wanted, room);
}

std::vector<float> LineLayout::WantedLengths(const std::vector<Item>& items,
                                             float innerWidth) const {
  std::vector<float> lengths;
  for (const Item& item : items) {
    const float width = item.Width();
    // In a column the breadth has to be settled before the height can be asked for. A row takes
    // the width as it is and ignores `innerWidth`.
    lengths.push_back(Axis() == 0 ? width : item.Height(BreadthOf(item, width, innerWidth)));
  }
  return lengths;
}

/// Long enough for every growing child's share to hold what it wants.
float LineLayout::NaturalLength(const std::vector<Item>& items, float innerWidth) const {
  const std::vector<float> wanted = WantedLengths(items, innerWidth);
  float length = Gaps(items.size()), shares = 0, shareLength = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].Grow() > 0) {
      shares += items[i].Grow();
      // The neediest child sets the length of one share: wants of 50 and 60 with grow 1 and 2 give
      // 50 and 30, so a share is 50 and the two together need 150.
      shareLength = std::max(shareLength, wanted[i] / items[i].Grow());
    } else {
      length += wanted[i];
    }
  }
  return length + shares * shareLength;
}

// Growing children start from zero and divide what the others leave. If the others are already too
// long, those that fit their content shrink in proportion: 80 and 40 in a room of 90 without gaps
// have a spare of -30, a factor of 0.75, and end as 60 and 30. Children of a fixed length never
// shrink, so the line can still overflow.
std::vector<float> LineLayout::Lengths(const std::vector<Item>& items, Vec2 inner) const {
  std::vector<float> lengths = WantedLengths(items, inner.x);
  float shares = 0, yielding = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    shares += items[i].Grow();
    if (items[i].Grow() > 0) lengths[i] = 0;
    if (items[i].Fits(Axis())) yielding += lengths[i];
  }
  const float spare = inner[Axis()] - Gaps(items.size()) - Sum(lengths);
  for (size_t i = 0; i < items.size(); ++i) {
    if (spare > 0 && items[i].Grow() > 0) lengths[i] = spare * items[i].Grow() / shares;
    if (spare < 0 && yielding > 0 && items[i].Fits(Axis())) {
      // The clamp stops at zero when even removing these children entirely would not free enough
      // room.
      lengths[i] *= Clamp01(1 + spare / yielding);
    }
  }
  return lengths;
}

float LineLayout::ContentWidth() {
  const std::vector<Item> items = Items();
  // The 0 is not used, since a row's wanted lengths do not depend on the inner width.
  if (Axis() == 0) return NaturalLength(items, 0) + padding.Total().x;
  float widest = 0;
  for (const Item& item : items) widest = std::max(widest, item.Width());
  return widest + padding.Total().x;
}

float LineLayout::ContentHeight(float width) {
  const std::vector<Item> items = Items();
  const float innerWidth = std::max(0.f, width - padding.Total().x);
  if (Axis() == 1) return NaturalLength(items, innerWidth) + padding.Total().y;
  // Heights depend on the widths that the row would hand out, so those are worked out first; the
  // second component is not read for a row.
  const std::vector<float> widths = Lengths(items, {innerWidth, 0});
  float tallest = 0;
  for (size_t i = 0; i < items.size(); ++i) tallest = std::max(tallest, items[i].Height(widths[i]));
  return tallest + padding.Total().y;
}

void LineLayout::Arrange(const Rect& area) {
  const std::vector<Item> items = Items();
  const Rect inner = padding.Inside(area);
  const std::vector<float> lengths = Lengths(items, inner.Size());
  const float spare = inner.Size()[Axis()] - Sum(lengths) - Gaps(items.size());
  // A column runs downwards while y points up, hence the reversed alignment: with `alignment.y` at
  // 1 it starts at the top. A negative spare divides the overflow by the same rule.
  float along = spare * (Axis() == 0 ? alignment.x : 1 - alignment.y);
  for (size_t i = 0; i < items.size(); ++i) {
    const Item& item = items[i];
    if (Axis() == 0) {
      const float height = BreadthOf(item, item.Height(lengths[i]), inner.height);
      item.Place(
          {inner.x + along, inner.y + (inner.height - height) * alignment.y, lengths[i], height});
    } else {
      const float width = BreadthOf(item, item.Width(), inner.width);
      item.Place({inner.x + (inner.width - width) * alignment.x, inner.Max().y - along - lengths[i],
                  width, lengths[i]});
    }
    along += lengths[i] + spacing;
  }
}

int GridLayout::ColumnsIn(float innerWidth) const {
  if (columns > 0) return columns;
  // The last cell has no gap after it, so one spacing is added before dividing: 320 wide with
  // cells of 100 and gaps of 10 gives 330 / 110, three columns. The 0.01 keeps a rounding error
  // from losing the third.
  const float room = (innerWidth + spacing + 0.01f) / std::max(1.f, cellSize.x + spacing);
  return static_cast<int>(Clamp(room, 1, 1000));
}

float GridLayout::ContentWidth() {
  // Without a set number of columns, the grid asks for enough width to hold all its items in one
  // row.
  const int count = columns > 0 ? columns : static_cast<int>(Items().size());
  return std::max(0.f, count * (cellSize.x + spacing) - spacing) + padding.Total().x;
}

float GridLayout::ContentHeight(float width) {
  const int perRow = ColumnsIn(width - padding.Total().x);
  // Rounds up, so seven items at three to a row need three rows. `ColumnsIn` gives at least 1 here
  // unless `columns` sets the number.
  const int rows = (static_cast<int>(Items().size()) + perRow - 1) / perRow;
  return std::max(0.f, rows * (cellSize.y + spacing) - spacing) + padding.Total().y;
}

void GridLayout::Arrange(const Rect& area) {
  const Rect inner = padding.Inside(area);
  const int perRow = ColumnsIn(inner.width);
  const Vec2 cell{cellSize.x > 0 ? cellSize.x : (inner.width + spacing) / perRow - spacing,
                  cellSize.y};
  const Vec2 used{perRow * (cell.x + spacing) - spacing,
                  ContentHeight(area.width) - padding.Total().y};
  // The block of cells is aligned as a whole, counting the empty places in its rows; adding its
  // height leads from its lower left to its upper left corner.
  const Vec2 topLeft = inner.Min() + (inner.Size() - used) * alignment + Vec2(0, used.y);
  int index = 0;
  for (const Item& item : Items()) {
    // The integer division is intended: with three to a row, index 4 is column 1 of row 1.
    const Vec2 step = Vec2(index % perRow, index / perRow) * (cell + spacing);
    item.Place({topLeft.x + step.x, topLeft.y - step.y - cell.y, cell.x, cell.y});
    ++index;
  }
}

}  // namespace tarvik
