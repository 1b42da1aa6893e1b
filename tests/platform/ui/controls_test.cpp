/*
 * Plays touches and keys into a canvas and checks how the controls answer: buttons, drag areas,
 * scroll views, toggles, sliders and text fields. Input is queued through InputFeed or the gesture
 * helpers, and a Step lets the interface act on what was queued. Results come from callbacks,
 * which add to local totals or to the click counter in the fixture. Positions are in pixels of a
 * 1280 by 720 screen, with y growing upwards.
 */
#include <gmock/gmock.h>

#include "platform/input/input.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/interface.h"
#include "widget_fixture.h"

namespace tarvik {
namespace {

using testing::ElementsAre;

class ControlsTest : public WidgetTest {
 public:
  // All buttons made here add to the same counter. A test with several of them cannot tell which
  // one was clicked, only how often.
  Button& CountedButton(SceneObject& parent, Rect rect) {
    Button& button = At(parent, rect, "Button").Add<Button>();
    button.onClick.Add([this] { ++clicks; });
    return button;
  }

  int clicks = 0;
};

TEST_F(ControlsTest, EachFingerWorksItsOwnControl) {
  Vec2 aimed{0, 0};
  // The drag area fills the screen and is added first, so the two buttons added later lie in front
  // of it.
  At(canvas, {0, 0, 1280, 720}).Add<DragArea>().onDrag.Add([&](const PointerEvent& pointer) {
    aimed += pointer.delta;
  });
  auto& fire = At(canvas, {1000, 0, 200, 200}).Add<HoldButton>();
  Button& reload = CountedButton(canvas, {0, 0, 100, 100});

  InputFeed::TouchDown(1, {1100, 100});
  InputFeed::TouchDown(2, {600, 400});
  Step();
  // This takes the finger outside the fire button, which stays pressed. The move must not reach
  // the drag area either, or aimed would gain (-200, 200) on top of the (3, -2) from the second
  // finger.
  InputFeed::TouchMove(1, {900, 300});
  InputFeed::TouchMove(2, {603, 398});
  Tap(*this, reload);
  EXPECT_TRUE(fire.IsPressed());
  EXPECT_EQ(aimed, Vec2(3, -2));
  EXPECT_EQ(clicks, 1);

  // The finger is still down at this point, so the release comes from hiding the button alone.
  fire.Object().SetActive(false).SetActive(true);
  Step();
  EXPECT_FALSE(fire.IsPressed()) << "hiding it lets go";
}

TEST_F(ControlsTest, TwoFingersPinchAndHoldUntilBothHaveLeft) {
  auto& map = At(canvas, {0, 0, 1280, 720}).Add<DragArea>();
  float spread = 0;
  map.onPinch.Add([&](float change) { spread += change; });
  InputFeed::TouchDown(1, {500, 300});
  InputFeed::TouchDown(2, {600, 300});
  Step();
  // The fingers go from 100 apart to 650 - 470 = 180, a change of 80.
  InputFeed::TouchMove(1, {470, 300});
  InputFeed::TouchMove(2, {650, 300});
  Step();
  EXPECT_FLOAT_EQ(spread, 80);

  InputFeed::TouchUp(1, {470, 300});
  Step();
  EXPECT_TRUE(map.IsPressed());
  InputFeed::TouchUp(2, {650, 300});
  Step();
  EXPECT_FALSE(map.IsPressed());
}

TEST_F(ControlsTest, NeitherFingerNorKeyReachesALockedHiddenOrCoveredButton) {
  SceneObject& panel = At(canvas, {0, 0, 400, 400});
  auto& group = panel.Add<CanvasGroup>();
  Button& button = CountedButton(panel, {100, 100, 100, 100});
  button.shortcut = Key::R;
  SceneObject& front = SceneObject::Create("Front");
  front.Add<Canvas>(Canvas::Space::Screen, 1);
  // The cover lies over the button for the whole test, on a canvas in front, but it is in the way
  // only while its blocksPointers is set.
  Widget& cover = AddWidget(front, "Cover").Stretch();

  // Each entry both sets up its obstacle and takes it away again, so the next one starts from a
  // button that works.
  const std::function<void(bool)> obstacles[] = {
      [&](bool on) { button.interactable = !on; },
      [&](bool on) { group.interactable = !on; },
      [&](bool on) { group.blocksPointers = !on; },
      [&](bool on) { group.alpha = !on; },
      [&](bool on) { panel.SetActive(!on); },
      [&](bool on) { cover.blocksPointers = on; },
      [&](bool on) { button.Box().hitFilter = [on](Vec2 point) { return !on || point.x < 0.1f; }; },
  };
  for (const auto& obstruct : obstacles) {
    for (const bool on : {true, false}) {
      clicks = 0;
      obstruct(on);
      Tap(*this, button);
      Strike(*this, Key::R);
      // With the obstacle in place neither the tap nor the key may count. Without it both must,
      // which makes 2. The pointer difference gives the index of the failing entry.
      EXPECT_EQ(clicks, on ? 0 : 2) << "obstacle " << &obstruct - obstacles;
    }
  }
}

TEST_F(ControlsTest, ADragScrollsAListWhereATapClicks) {
  auto& list = At(canvas, {0, 200, 300, 300}).Add<ScrollView>();
  list.Object().Add<Mask>();
  // The content is 800 high in a window of 300, which leaves 500 to scroll. Its top starts level
  // with the window's top at y 500, so the first button covers y 300 to 500.
  list.content = AddWidget(list, "Content", {300, 800}).SetAnchor(Anchor::kTopLeft).Object();
  Button& first = CountedButton(list.content, {0, 600, 300, 200});

  // A finger that slips by a few pixels still clicks.
  Swipe(*this, {150, 400}, {152, 405});
  EXPECT_EQ(clicks, 1);
  Swipe(*this, {150, 320}, {150, 420});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(LiesAt(first, {0, 400, 300, 200}));
  // The list was dragged by 100 of 500, so the position falls from 1 at the top to 0.8.
  EXPECT_NEAR(list.VerticalPosition(), 0.8f, 1e-3f);

  // The button now reaches up to y 600, but the mask ends at 500, so a tap at 550 hits a part that
  // is cut off.
  TapAt(*this, {150, 550});
  EXPECT_EQ(clicks, 1) << "that part is outside the window";

  // This drag adds 200 to the earlier 100. The remaining 200 have to come from the coasting after
  // the finger lifts.
  InputFeed::TouchDown(0, {150, 250});
  Step();
  InputFeed::TouchUp(0, {150, 450});
  EXPECT_TRUE(StepUntil([&] { return list.VerticalPosition() == 0; }, 2)) << "a flick coasts";
}

TEST_F(ControlsTest, AGroupKeepsExactlyOneToggleOn) {
  canvas->Add<ToggleGroup>();
  auto& left = At(canvas, {0, 0, 100, 100}).Add<Toggle>();
  auto& right = At(canvas, {100, 0, 100, 100}).Add<Toggle>();
  std::vector<bool> changes;
  left.onValueChanged.Add([&](bool on) { changes.push_back(on); });
  Tap(*this, left);
  // Tapping the toggle that is on must not switch it off, nor report a change: the list holds no
  // entry for this tap.
  Tap(*this, left);
  EXPECT_TRUE(left.IsOn());
  Tap(*this, right);
  EXPECT_TRUE(right.IsOn());
  EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsRange) {
  CountedButton(canvas, {0, 0, 600, 100});
  auto& slider = At(canvas, {100, 0, 400, 60}).Add<Slider>();
  slider.fill = AddWidget(slider, "Fill").Object();
  slider.SetRange(1, 9);
  // The finger is 100 along a track of 400, a quarter of the range from 1 to 9: 1 + 0.25 * 8 = 3.
  // The fill is a quarter of the width as well.
  TapAt(*this, {200, 30});
  EXPECT_FLOAT_EQ(slider.Value(), 3);
  EXPECT_TRUE(LiesAt(slider.fill, {100, 0, 100, 60}));
  // The finger ends far outside the slider, which still follows it and stops at its maximum.
  Swipe(*this, {200, 30}, {900, 500});
  EXPECT_EQ(slider.Value(), 9);

  slider.interactable = false;
  TapAt(*this, {200, 30});
  EXPECT_EQ(slider.Value(), 9);
  // The button lies behind the slider and was not clicked by the earlier touches. Only the tap on
  // the locked slider gets through to it.
  EXPECT_EQ(clicks, 1) << "a progress bar lets touches through";
}

TEST_F(ControlsTest, AFieldEditsByCharacterAndKeepsTheKeysToItself) {
  CountedButton(canvas, {500, 0, 100, 100}).shortcut = Key::R;
  auto& field = At(canvas, {0, 0, 300, 60}).Add<InputField>();
  field.label = field.Object().AddChild("Label").Add<Text>();
  field.characterLimit = 5;
  std::vector<std::string> ends;
  field.onEndEdit.Add(
      [&](const std::string& text) { ends.push_back(field.WasCancelled() ? "cancelled" : text); });

  Tap(*this, field);
  // The backspace removes the whole letter я, which is two bytes in UTF-8.
  InputFeed::Type("Аня\bна");
  Strike(*this, Key::R);
  EXPECT_EQ(clicks, 0);
  field.SetText("Анна");
  Strike(*this, Key::Home);
  // The field holds 4 letters and has room for 5, so only Ж is inserted at the front and the other
  // two are dropped. The limit counts characters, not bytes.
  InputFeed::Type("Жук");
  Step();
  Strike(*this, Key::Return);
  EXPECT_FALSE(Input::IsTyping());

  Tap(*this, field);
  InputFeed::Type("\b\b");
  Step();
  EXPECT_EQ(field.label->Value(), "ЖАн");
  // Escape brings back the text from before this edit, which is why the last edit ends with
  // "ЖАнна" again and not with "ЖАн".
  Strike(*this, Key::Escape);

  Tap(*this, field);
  // A tap elsewhere ends the edit and keeps the text, as Return does.
  TapAt(*this, {900, 600});
  EXPECT_THAT(ends, ElementsAre("ЖАнна", "cancelled", "ЖАнна"));
}

TEST_F(ControlsTest, TheListingNamesAButtonByItsLabelAndLeavesOutWhatCannotBeSeen) {
  Button& hunt = CountedButton(canvas, {1200, 10, 200, 60});
  hunt.Object().AddChild("Label").Add<Text>().SetText("<color=red>Hunt</color>");
  CountedButton(canvas, {0, 0, 50, 50}).Object().SetActive(false);
  // This one lies above the screen, which ends at y 720.
  CountedButton(canvas, {0, 800, 50, 50});

  const std::vector<Interface::VisibleWidget> listed = Interface::VisibleWidgets();
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0].path, "Canvas/Button");
  EXPECT_EQ(listed[0].text, "Hunt");
  // The button runs from 1200 to 1400, but the screen ends at 1280, so the listing gives the
  // visible 80.
  EXPECT_EQ(listed[0].rect, (Rect{1200, 10, 80, 60}));
  EXPECT_TRUE(listed[0].interactable);
  EXPECT_FALSE(listed[1].interactable);
}

}  // namespace
}  // namespace tarvik
