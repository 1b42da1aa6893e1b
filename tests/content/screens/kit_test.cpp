/*
 * Puts the three gallery screens on one canvas and checks the kit as a player meets it: sizes and
 * positions, key and touch routing, language changes and the drawn pixels. The fixture builds
 * everything before each test and keeps references to the canvas and to both windows' groups. A
 * test shows the window it needs with Open and then sends input or reads the picture.
 */
#include <gmock/gmock.h>

#include "data/locale/lang_manager.h"
#include "gallery.h"
#include "platform/audio/audio.h"
#include "platform/render/graphics.h"
#include "platform/ui/interface.h"
#include "support/fingers.h"

namespace tarvik {
namespace {

using Drumo::Locale::LangManager;

class KitTest : public EngineTest {
 public:
  KitTest() {
    BuildWhole([this] {
      // The language manager is made before the screens because the texts built after it depend on
      // it.
      SceneObject::Create("LangManager").Add<LangManager>();
      screen = ScreenCanvas("Screen");
      Gallery::AddHud(screen);
      shop = Gallery::AddShop(screen).group;
      settings = Gallery::AddSettings(screen).group;
    });
    Step();
  }

  // Lets 0.3 seconds pass after showing, so that a test doesn't act on a window that has only
  // begun to open.
  void Open(GUIGroup& window) {
    window.Show();
    Simulate(0.3f);
  }

  Ref<SceneObject> screen;
  Ref<GUIGroup> shop;
  Ref<GUIGroup> settings;
};

TEST_F(KitTest, EveryControlIsLargeEnoughAndOnTheScreenAtEverySize) {
  // Russian is set first so that the controls are measured with its texts.
  LangManager::Instance()->ChangeLanguage(Language::Russian);
  Open(shop);
  Open(settings);
  for (const Vec2& size : {Vec2(800, 480), Vec2(1280, 720), Vec2(2400, 1080)}) {
    Screen::Resize(size.x, size.y);
    Step();
    for (const Ref<Control>& control : FindAll<Control>()) {
      // A slider that takes no input only displays a value, so it needs no room for a finger.
      if (control.As<Slider>() && !control->interactable) continue;
      SCOPED_TRACE(control->Object().Path());
      const Rect rect = control->Box().ScreenRect();
      // The shorter side must reach 8% of the screen height: 38.4 at 480, 57.6 at 720 and 86.4 at
      // 1080.
      EXPECT_GE(std::min(rect.width, rect.height), 0.08f * size.y);
      // Children of a scrolling list may lie beyond the screen until scrolled to, so only their
      // size is checked.
      if (control->Object().Parent()->name == "Items") continue;
      EXPECT_GE(std::min(rect.x, rect.y), -0.01f);
      EXPECT_GE(std::min(size.x - rect.Max().x, size.y - rect.Max().y), -0.01f);
    }
  }
}

TEST_F(KitTest, ADialogKeepsTheKeysFromTheHudUntilTheBackKeyClosesIt) {
  int reloads = 0;
  screen->FindDescendant("Reload")->Get<Button>()->onClick.Add([&] { ++reloads; });
  Open(settings);
  Strike(*this, Key::R);
  EXPECT_EQ(reloads, 0);
  Strike(*this, Key::Back);
  ASSERT_TRUE(StepUntil([&] { return !settings->IsShown(); }));
  // The same key that did nothing under the dialog must now count once, which also shows that the
  // earlier press wasn't kept for later.
  Strike(*this, Key::R);
  EXPECT_EQ(reloads, 1);
  EXPECT_THAT(Audio::Playing(), testing::Not(testing::IsEmpty())) << "the click";
}

TEST_F(KitTest, AChooserOpensOverItsDialogAndTitlesFollowTheLanguage) {
  // The settings window isn't shown yet, so the search has to include inactive objects.
  const Ref<DropDown> chooser = screen->GetInChildren<DropDown>(Inactive::Include);
  chooser->onValueChanged.Add([](int index) {
    LangManager::Instance()->ChangeLanguage(LangManager::Settings().languages.at(index));
  });
  Open(settings);
  Tap(*this, chooser->Object());
  // Aims at the place of the close button while the list is open. The tap must close the list and
  // go no further.
  TapAt(*this, ScreenCenter(settings->Object().FindDescendant("Close")));
  EXPECT_FALSE(chooser->IsOpen());
  EXPECT_EQ(settings->CurrentStage(), GUIGroup::Stage::SHOWN) << "that tap only closed the list";

  Tap(*this, chooser->Object());
  Tap(*this, screen->FindDescendant("Русский"));
  EXPECT_EQ(chooser->Caption(), "Русский");
  EXPECT_EQ(settings->Object().FindDescendant("Title")->Get<Text>()->Value(),
            LangManager::Instance()->Get("gun_shotgun", Language::Russian));
}

TEST_F(KitTest, AWholeScreenIsDrawnFromOneAtlas) {
  Open(shop);
  const Texture picture = Graphics::Capture();
  EXPECT_LE(Graphics::Stats().drawCalls, 2);

  // Ten pixels in at half height lies on the button's face, while one pixel in from the corner
  // lies outside the rounding and shows the darker ground.
  const Rect buy = Widget::Of(screen->FindDescendant("Buy")).ScreenRect();
  const Color face = picture.Pixel(buy.x + 10, buy.Center().y);
  EXPECT_GT(face.r - face.b, 0.5f) << "the accent colour";
  EXPECT_LT(picture.Pixel(buy.x + 1, buy.y + 1).r, 0.3f) << "a rounded corner";
}

}  // namespace
}  // namespace tarvik
