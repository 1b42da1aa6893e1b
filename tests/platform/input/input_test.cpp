/*
 * Feeds raw touches, keys, mouse motion and text into InputFeed and checks what Input reports
 * frame by frame. Fed events wait until a Step makes them current, so the tests feed first, step,
 * and then read. Further tests cover pointer capture, typing, the loss of focus and the choice
 * between touch and keyboard controls.
 */
#include "platform/input/input.h"

#include <gmock/gmock.h>

#include <functional>

#include "platform/input/input_feed.h"
#include "support/engine_test.h"

namespace tarvik {
namespace {

using testing::ElementsAre;
using enum TouchPhase;

class InputTest : public EngineTest {
 protected:
  /// Runs a frame and gives its touches' phases.
  std::vector<TouchPhase> NextPhases() {
    Step();
    std::vector<TouchPhase> phases;
    for (const Touch& touch : Input::Touches()) phases.push_back(touch.phase);
    return phases;
  }
};

TEST_F(InputTest, TwoFingersGoThroughTheirPhasesApart) {
  InputFeed::TouchDown(0, {10, 10});
  // Nothing shows before the frame runs.
  EXPECT_TRUE(Input::Touches().empty());
  EXPECT_THAT(NextPhases(), ElementsAre(Began));

  InputFeed::TouchDown(1, {500, 20});
  // Both moves fall into one frame and are joined: from (10, 10) to (15, 30) the delta is (5, 20).
  // Finger 7 was never put down, so its move is ignored.
  InputFeed::TouchMove(0, {12, 10});
  InputFeed::TouchMove(0, {15, 30});
  InputFeed::TouchMove(7, {1, 1});
  ASSERT_THAT(NextPhases(), ElementsAre(Moved, Began));
  EXPECT_EQ(Input::Touches()[0].delta, Vec2(5, 20));

  InputFeed::TouchUp(0, {15, 30});
  // A lifted finger is reported as Ended for one frame. After that it is gone and finger 1 moves
  // up to the first place.
  EXPECT_THAT(NextPhases(), ElementsAre(Ended, Still));
  ASSERT_THAT(NextPhases(), ElementsAre(Still));
  EXPECT_EQ(Input::Touches()[0].id, 1);
}

TEST_F(InputTest, TapsAndPressesWithinOneFrameAreAllSeen) {
  // Two whole taps are fed before any frame runs. They must be spread over four frames, or a quick
  // tap would vanish between two of them. The key is fed as Back and read as Escape, since both
  // name the same key.
  for (int i = 0; i < 2; ++i) {
    InputFeed::TouchDown(0, {10, 10});
    InputFeed::TouchUp(0, {10, 10});
    InputFeed::KeyDown(Key::Back);
    InputFeed::KeyUp(Key::Back);
  }
  for (int i = 0; i < 2; ++i) {
    EXPECT_THAT(NextPhases(), ElementsAre(Began));
    EXPECT_TRUE(Input::WasPressed(Key::Escape) && Input::IsHeld(Key::Escape));
    EXPECT_THAT(NextPhases(), ElementsAre(Ended));
    EXPECT_TRUE(Input::WasReleased(Key::Escape));
  }
  EXPECT_THAT(NextPhases(), ElementsAre());
  EXPECT_FALSE(Input::WasReleased(Key::Escape));
}

TEST_F(InputTest, TheMouseIsAFingerUntilItIsCaptured) {
  InputFeed::MouseMove({40, 50}, {-30, 20});
  InputFeed::KeyDown(Key::MouseLeft);
  ASSERT_THAT(NextPhases(), ElementsAre(Began));
  EXPECT_EQ(Input::Touches()[0].position, Vec2(40, 50));

  // The click captures it within the frame, whose motion was made before.
  Input::CapturePointer(true);
  EXPECT_EQ(Input::MouseMotion(), Vec2(-30, 20));
  // The frame's motion happened before the capture, so it counts as mouse motion but not as
  // captured motion, and a camera would not jump.
  EXPECT_EQ(Input::CapturedMotion(), Vec2(0, 0));
  // Capturing takes the finger away from whatever it was pressing, which sees a cancel and not a
  // release.
  EXPECT_THAT(NextPhases(), ElementsAre(Cancelled));
  InputFeed::KeyUp(Key::MouseLeft);
  Step();
  InputFeed::KeyDown(Key::MouseLeft);
  InputFeed::MouseMove({40, 50}, {10, 0});
  InputFeed::MouseMove({40, 50}, {20, -10});
  // While captured, the button still counts as a key but no longer makes a touch.
  EXPECT_THAT(NextPhases(), ElementsAre());
  EXPECT_TRUE(Input::WasPressed(Key::MouseLeft));
  // The two motions add up to 30 pixels, and the axis gives a tenth of that.
  EXPECT_FLOAT_EQ(Input::Value(Axis::MouseX), 3);
  EXPECT_EQ(Input::CapturedMotion(), Vec2(30, -10));
  Step();
  EXPECT_EQ(Input::MouseMotion(), Vec2(0, 0));
}

TEST_F(InputTest, TypingKeepsItsOrderAndDoesNotSteer) {
  InputFeed::KeyDown(Key::A);
  InputFeed::Type("aЖ");
  InputFeed::KeyDown(Key::Backspace);
  InputFeed::KeyDown(Key::Backspace);
  InputFeed::Type("b");
  Step();
  // Backspaces stay in the text as \b in their place; whoever reads the text must apply them.
  EXPECT_EQ(Input::TypedText(), "aЖ\b\bb");
  EXPECT_EQ(Input::Value(Axis::Horizontal), -1);
  // A is still held down, but while typing it no longer steers. The typed text lasted for one
  // frame.
  Input::SetTyping(true);
  Step();
  EXPECT_EQ(Input::TypedText(), "");
  EXPECT_EQ(Input::Value(Axis::Horizontal), 0);
}

TEST_F(InputTest, LosingTheFocusLetsGoOfEverythingAndTellsComponents) {
  // Records the callbacks in the order in which they arrive.
  struct Watcher : Component {
    std::vector<std::string> heard;
    void OnApplicationFocus(bool focused) override {
      heard.push_back(Format("focus {0}", focused));
    }
    void OnApplicationPause(bool paused) override { heard.push_back(Format("pause {0}", paused)); }
  };
  auto& watcher = SceneObject::Create("Watcher").Add<Watcher>();
  InputFeed::KeyDown(Key::W);
  InputFeed::TouchDown(0, {1, 1});
  Input::CapturePointer(true);
  Step();

  InputFeed::Focus(false);
  InputFeed::Pause(true);
  // The components are told at once, without a frame in between.
  EXPECT_THAT(watcher.heard, ElementsAre("focus False", "pause True"));
  // The finger, the key and the capture are given up although no release was ever fed.
  EXPECT_THAT(NextPhases(), ElementsAre(Cancelled));
  EXPECT_FALSE(Input::IsHeld(Key::W));
  EXPECT_FALSE(Input::IsPointerCaptured());
}

TEST_F(InputTest, AFingerTellsOfATouchScreenAndAKeyOrTheMouseOfADesk) {
  struct Case {
    const char* what;
    std::function<void()> act;
    bool usesKeys;
  };
  // The order matters: each case starts from what the one before it left behind. The finger cases
  // switch the answer back to touch between the desk inputs, with a new id each time because no
  // finger is ever lifted. The back key and typed keys leave the answer as it was.
  const Case cases[] = {
      {"a finger",
       [] {
         InputFeed::TouchDown(0, {10, 10});
       },
       false},
      {"the back key", [] { InputFeed::KeyDown(Key::Back); }, false},
      {"a key typed into a field",
       [] {
         Input::SetTyping(true);
         InputFeed::KeyDown(Key::A);
       },
       false},
      {"a key", [] { InputFeed::KeyDown(Key::W); }, true},
      {"a finger again",
       [] {
         InputFeed::TouchDown(1, {10, 10});
       },
       false},
      {"the mouse's motion",
       [] {
         InputFeed::MouseMove({20, 20}, {10, 10});
       },
       true},
      {"a finger once more",
       [] {
         InputFeed::TouchDown(2, {10, 10});
       },
       false},
      {"the left button", [] { InputFeed::KeyDown(Key::MouseLeft); }, true},
      {"and then a finger",
       [] {
         InputFeed::TouchDown(3, {10, 10});
       },
       false},
      {"the wheel", [] { InputFeed::Wheel(1); }, true},
  };
  EXPECT_TRUE(Input::UsesKeys());
  for (const Case& c : cases) {
    c.act();
    Step();
    // Ends the typing of the one case that turns it on; otherwise the next key would count as
    // typed too.
    Input::SetTyping(false);
    EXPECT_EQ(Input::UsesKeys(), c.usesKeys) << "after " << c.what;
  }
}

// Names that are empty or unknown give no key, and a lone digit stands for its Digit key.
TEST(KeyNames, IgnoreCaseAndSpaces) {
  const std::pair<const char*, std::optional<Key>> cases[] = {{"W", Key::W},
                                                              {"z", Key::Z},
                                                              {"9", Key::Digit9},
                                                              {"Left Shift", Key::LeftShift},
                                                              {"LeftShift", Key::LeftShift},
                                                              {"Back", Key::Escape},
                                                              {"", {}},
                                                              {"?", {}},
                                                              {"Hyper", {}}};
  for (const auto& [name, key] : cases) EXPECT_EQ(KeyNamed(name), key) << name;
}

}  // namespace
}  // namespace tarvik
