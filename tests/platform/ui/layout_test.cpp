/*
 * Checks where widgets end up: anchored to the screen, placed by the game, copied, lined up in
 * rows, columns and grids, or sized by their text. Most tests build a small tree on the canvas and
 * compare the resulting screen rectangles, given as left, bottom, width and height with y growing
 * upwards. The expected numbers follow from the sizes, padding and spacing set above them, so a
 * changed input needs its results worked out again.
 */
#include "platform/ui/layout.h"

#include "platform/ui/text.h"
#include "widget_fixture.h"

namespace tarvik {
namespace {

using LayoutTest = WidgetTest;

TEST_F(LayoutTest, AnchorsFollowTheScreenAtEverySize) {
  Widget& corner = AddWidget(canvas, "Corner", {100, 50}).SetAnchor(Anchor::kTopRight, {-10, -20});
  Widget& sheet = AddWidget(canvas, "Sheet").Stretch({10, 20, 30, 40});
  // Right edge 1280 - 10 - 100 = 1170 and top edge 720 - 20 - 50 = 650.
  EXPECT_TRUE(LiesAt(corner.Object(), {1170, 650, 100, 50}));
  // The margins run left, top, right, bottom: the width is 1280 - 10 - 30 and the height 720 - 20
  // - 40.
  EXPECT_TRUE(LiesAt(sheet.Object(), {10, 40, 1240, 660}));

  // The new height is 1.5 times the old one and the width 1.875 times. Sizes and margins grow by
  // 1.5, so the corner is 150 by 75 and stands 15 from the right edge.
  Screen::Resize(2400, 1080);
  Step();
  EXPECT_TRUE(LiesAt(corner.Object(), {2235, 975, 150, 75}));
  EXPECT_TRUE(LiesAt(sheet.Object(), {15, 60, 2340, 990}));
}

TEST_F(LayoutTest, APositionThatTheGameWritesHoldsThroughLaterLayouts) {
  Widget& marker = AddWidget(canvas, "Marker", {20, 20}).SetAnchor(Anchor::kTopRight);
  Step();
  // The position is that of the top right corner here. Growing to 40 by 40 therefore extends the
  // marker to the left and down: 300 - 40 = 260 and 200 - 40 = 160.
  marker.Object().SetPosition({300, 200, 0});
  marker.SetSize({40, 40});
  Step();
  EXPECT_TRUE(LiesAt(marker.Object(), {260, 160, 40, 40}));

  // The new parent lies elsewhere, yet the marker must keep its place on the screen.
  marker.Object().SetParent(At(canvas, {700, 100, 50, 50}));
  Step();
  EXPECT_TRUE(LiesAt(marker.Object(), {260, 160, 40, 40}));
}

TEST_F(LayoutTest, ACopyCoversItsOriginalUnderAnyParent) {
  const Template card{"Card", [](SceneObject& root) { root.Add<Widget>().Stretch(10); }};
  SceneObject& original = Instantiate(card, At(canvas, {100, 100, 200, 80}));
  // The half scale of this parent has to be made up for, or the copy would come out at half the
  // size of the original.
  SceneObject& overlay = At(canvas, {500, 300, 600, 400}).SetLocalScale(Vec3(0.5f));
  SceneObject& copy = Copy(original, overlay);
  Widget::Of(copy).Cover(Widget::Of(original));
  Step();
  EXPECT_TRUE(LiesAt(copy, {110, 110, 180, 60}));
}

TEST_F(LayoutTest, ARowSharesItsRoomAndClosesUpRoundHiddenChildren) {
  SceneObject& row = At(canvas, {0, 0, 500, 100});
  auto& layout = row.Add<LineLayout>(LineLayout::Direction::Row);
  layout.padding = 10;
  layout.spacing = 10;
  SceneObject& fixed = AddWidget(row, "Fixed", {100, 40}).Object();
  SceneObject& third = AddWidget(row, "Third").SetGrow(1).Object();
  SceneObject& rest = AddWidget(row, "Rest").SetGrow(2).Object();
  EXPECT_TRUE(LiesAt(fixed, {10, 30, 100, 40}));
  // Inside the padding there are 480. Less the fixed 100 and two gaps of 10, 360 remain, shared 1
  // to 2 as 120 and 240.
  EXPECT_TRUE(LiesAt(third, {120, 10, 120, 80}));
  EXPECT_TRUE(LiesAt(rest, {250, 10, 240, 80}));

  third.SetActive(false);
  // The hidden child gives up its gap too: 480 - 100 - 10 = 370.
  EXPECT_TRUE(LiesAt(rest, {120, 10, 370, 80}));
  Step(2);
  // Now first in the row, the wide child takes 10 to 380, and the fixed one follows after the gap
  // at 390.
  rest.SetSiblingIndex(0);
  Step();
  EXPECT_TRUE(LiesAt(fixed, {390, 30, 100, 40}));
}

TEST_F(LayoutTest, AColumnGrowsWithItsWrappedText) {
  SceneObject& column = At(canvas, {0, 0, 200, kFit});
  column.Add<LineLayout>(LineLayout::Direction::Column);
  Text& text = column.AddChild("Text").Add<Text>();
  text.wrap = true;
  text.SetText("Short");
  AddWidget(column, "Foot", {kFit, 30});
  // The column is as high as its text plus the foot of 30, so the difference is the height of one
  // line.
  const float oneLine = Widget::Of(column).Size().y - 30;

  text.SetText("A line that has to break twice to fit in");
  EXPECT_EQ(text.LineCount(), 3);
  EXPECT_TRUE(LiesAt(text, {0, 30, 200, 3 * oneLine}));
}

TEST_F(LayoutTest, AGridFillsRowsFromTheTopLeft) {
  SceneObject& grid = At(canvas, {0, 0, 320, kFit});
  grid.Add<GridLayout>().spacing = 10;
  for (int i = 0; i < 4; ++i) AddWidget(grid, "Cell");
  // Three cells of 100 with two gaps of 10 fill the width of 320 exactly. The fourth starts a
  // second row, which makes 100 + 10 + 100 = 210 high.
  EXPECT_TRUE(LiesAt(grid, {0, 0, 320, 210}));
  EXPECT_TRUE(LiesAt(grid.Child(2), {220, 110, 100, 100}));
  EXPECT_TRUE(LiesAt(grid.Child(3), {0, 0, 100, 100}));
}

TEST_F(LayoutTest, BestFitShrinksOnlyAsFarAsItMust) {
  Text& text = At(canvas, {0, 0, 200, 100}).Add<Text>();
  text.bestFit = true;
  text.SetText("Охота");
  EXPECT_EQ(text.FittedFontSize(), 24);

  text.SetText("Достопримечательности");
  // Scales the size of 24 by the box width over the width of the text, giving the largest size at
  // which the word fits on one line.
  const float needed = 24 * 200 / text.ContentWidth();
  EXPECT_LT(needed, 20);
  EXPECT_NEAR(text.FittedFontSize(), needed, 0.3f);

  text.wrap = true;
  EXPECT_EQ(text.LineCount(), 1) << "a word is shrunk before it is split";

  // The set size is no upper bound here: from 2 the text grows to over 70 in a box of 200 by 100.
  text.fontSize = 2;
  text.SetText("Go");
  EXPECT_GT(text.FittedFontSize(), 70);
}

TEST_F(LayoutTest, MarkupTakesNoRoomUnlessItIsOffOrBroken) {
  const struct {
    const char* source;
    bool markup;
    const char* shown;
  } cases[] = {
      {"<color=red>DEAD</color>\nRespawn in", true, "DEAD\nRespawn in"},
      {"<color=#FFEB04>а<color=#00000080>б</color></color>", true, "аб"},
      {"<color=red>Ann</color>", false, "<color=red>Ann</color>"},
      {"<color=mauve>1 < 2</color><color=", true, "<color=mauve>1 < 2</color><color="},
      {"cut \xD0", true, "cut \uFFFD"},
  };
  Text& text = At(canvas, {}).Add<Text>();
  Text& plain = At(canvas, {}).Add<Text>();
  // Markup is off here so that tags in the expected text are measured as the letters they are.
  plain.markup = false;
  for (const auto& [source, markup, shown] : cases) {
    text.markup = markup;
    text.SetText(source);
    plain.SetText(shown);
    EXPECT_EQ(text.PlainText(), shown);
    EXPECT_EQ(text.Box().Size(), plain.Box().Size()) << source;
  }
}

}  // namespace
}  // namespace tarvik
