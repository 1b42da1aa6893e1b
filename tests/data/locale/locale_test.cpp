/*
 * Runs the language system on two small XML files, from stored choice to text on screen. The
 * manager looks up an id in a language, falls back to the default one, and announces a change of
 * language. Active texts then refresh at once, and hidden ones when they are next activated. The
 * drop-down both shows the current language and sets it, and the document tools edit the same XML.
 * Tests that read the screen set the language first and add a manager before they expect text.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "data/locale/lang_manager.h"
#include "data/locale/language_drop_down.h"
#include "data/locale/localized_text.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/drop_down.h"
#include "support/changed_assets.h"

namespace tarvik {
namespace {

using namespace Drumo::Locale;
using testing::ElementsAre;

class LocaleTest : public ChangedAssetsTest {
 protected:
  LocaleTest() {
    // Clears the folder first, so that lookups and listings see only the two files written below.
    std::filesystem::remove_all(assets.Path() + "/Lang/LangData");
    assets.Write("Lang/LangData/a.xml", R"(<data>
      <string id="hunt">
        <text lang="English">Hunt</text><text lang="Russian">Охота</text><text lang="Spanish">Caza</text>
      </string>
      <string id="it's">
        <text lang="English">{1} of {0}</text><text lang="Russian"/><text lang="Spanish">Es</text>
      </string></data>)");
    assets.Write("Lang/LangData/b.xml", R"(<data>
      <string id="stray"><text lang="Russian">Да</text><text lang="French">Oui</text></string></data>)");
    screen = SceneObject::Create("Screen");
    screen->Add<Canvas>();
  }
  // The variable belongs to the whole process, so a value left behind would reach later tests.
  ~LocaleTest() override { unsetenv("LANG"); }

  static LangManager& AddManager(const char* name = "Languages") {
    return SceneObject::Create(name).Add<LangManager>();
  }
  // The fallback -1 makes a missing entry differ from a stored language number.
  static int Stored() { return Preferences::GetInt("interface_language", -1); }

  Ref<SceneObject> screen;
};

TEST_F(LocaleTest, ANewPlayerGetsTheDefaultLanguageAndAResetTheDevices) {
  // The device is Russian, yet a first start stores 10, the default. Only Reset, used below, asks
  // the device.
  setenv("LANG", "ru_RU.UTF-8", 1);
  AddManager();
  EXPECT_EQ(Stored(), 10);

  // Only the language part of the locale decides: es_MX still gives 34. French is not offered, so
  // it ends on the default, 10.
  for (const auto& [device, stored] :
       {std::pair{"ru_RU.UTF-8", 30}, {"es_MX", 34}, {"fr_FR", 10}}) {
    setenv("LANG", device, 1);
    LangManager::Reset();
    EXPECT_EQ(static_cast<int>(LangManager::CurrentLanguage()), stored) << device;
    EXPECT_EQ(Stored(), stored);
  }
}

TEST_F(LocaleTest, ALookupFallsBackToTheDefaultLanguageAndQuotesAreJustText) {
  LangManager& manager = AddManager();
  EXPECT_EQ(manager.Get("it's", Language::Spanish), "Es");
  // The Russian element exists but is empty, which counts as missing, so the English text is
  // returned.
  EXPECT_EQ(manager.Get("it's", Language::Russian), "{1} of {0}");
  EXPECT_EQ(manager.Get("hunt", static_cast<Language>(-7)), "Hunt");
  EXPECT_EQ(manager.Get("stray", Language::Russian), "Да");
  // This entry has neither a Spanish nor an English text, so the fallback fails too and the result
  // is empty rather than some other language.
  EXPECT_EQ(manager.Get("stray", Language::Spanish), std::nullopt);
  EXPECT_EQ(manager.Get("' or '1' = '1"), std::nullopt);
}

TEST_F(LocaleTest, ASecondManagerRemovesItself) {
  const Ref<LangManager> first = AddManager();
  const Ref<LangManager> second = AddManager("Second");
  // The duplicate is gone only after a frame, so the reference is checked after this step.
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(LangManager::Instance(), first);
  EXPECT_TRUE(TakeLog("Second: LangManager already loaded. Destroy object!"));
  first->SetEnabled(false);
  EXPECT_FALSE(LangManager::Instance());
}

TEST_F(LocaleTest, TheDropDownRetitlesALiveScreen) {
  LangManager::SetCurrentLanguage(Language::Spanish);
  auto& early = screen->AddChild("Enabled before the manager").Add<LocalizedText>("hunt");
  LangManager& manager = AddManager();
  auto& hidden = screen->AddChild("Hidden").Add<LocalizedText>("hunt");
  hidden.Object().SetActive(false);
  // Set up as the editor leaves it: pointing at another language, and knowing its manager.
  SceneObject& chooser = screen->AddChild("Language").SetActive(false);
  auto& dropDown = chooser.Add<DropDown>();
  dropDown.caption = chooser.AddChild("Caption").Add<Text>();
  dropDown.SetOptions({"English", "Русский", "Español"});
  // Deliberately differs from the current Spanish. Activation must move it to 2 without that move
  // counting as a choice by the player, or the language would be set again.
  dropDown.SetValue(1);
  chooser.Add<LanguageDropDown>().langManager = manager;
  int changes = 0;
  LangManager::onLanguageChanged().Add(chooser, [&changes] { ++changes; });
  chooser.SetActive(true);
  Step();
  EXPECT_EQ(early.Value(), "Caza");
  EXPECT_EQ(dropDown.Value(), 2);
  EXPECT_EQ(changes, 0) << "showing the language chose it again";

  // From here the value changes as if a player picked it: 30 is stored, the event fires once and
  // visible texts change.
  dropDown.SetValue(1);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Stored(), 30);
  EXPECT_EQ(early.Value(), "Охота");
  // An inactive text is not refreshed by the event. It keeps the Spanish word until activation
  // makes it look up its id again.
  EXPECT_EQ(hidden.Value(), "Caza");
  hidden.Object().SetActive(true);
  EXPECT_EQ(hidden.Value(), "Охота");

  early.SetTextID("unknown");
  // An unknown id leaves the previous text standing instead of blanking it.
  EXPECT_EQ(early.Value(), "Охота");
  early.SetTextID("stray");
  EXPECT_EQ(early.Value(), "Да");
}

TEST_F(LocaleTest, TextsAreFormattedAndTinyOnesFittedAtTheirStart) {
  AddManager();
  auto& tiny = screen->AddChild("Tiny").Add<LocalizedText>();
  auto& small = screen->AddChild("Small").Add<LocalizedText>();
  tiny.fontSize = 8;
  small.fontSize = 9;
  auto& format = small.Object().Add<LocalizedTextFormat>();
  format.formatId = "it's";
  format.args = {"5", "2"};
  Step();
  // The limit lies between the two sizes: 8 is switched to best fit with size 2, while 9 is left
  // as it was.
  EXPECT_TRUE(tiny.bestFit && tiny.fontSize == 2);
  EXPECT_TRUE(!small.bestFit && small.fontSize == 9);
  // The format is "{1} of {0}", so the arguments 5 and 2 come out in reverse order.
  EXPECT_EQ(small.Value(), "2 of 5");
}

TEST_F(LocaleTest, TheWritersToolsFindAndMendEntries) {
  using namespace LangDocumentUtil;
  const TextAsset asset{"Lang/LangData"};
  XmlDocument doc = LoadFile(asset);
  EXPECT_THAT(GetElements(doc), ElementsAre("< CREATE NEW >", "hunt", "it's", "stray"));
  EXPECT_THAT(GetElements(LoadFile("Lang/Nothing")), ElementsAre("< CREATE NEW >"));
  EXPECT_THAT(GetNonLocalizedValues(doc), ElementsAre("stray"));
  EXPECT_THAT(GetConflictValues(doc), ElementsAre("it's", "stray"));

  // The one removal is the French text of "stray"; its Russian text stays.
  EXPECT_EQ(CleanDocument(doc, asset), 1);
  EXPECT_TRUE(TakeLog("Saving lang data available only"));
  EXPECT_EQ(GetValueFrom(doc, "stray", Language::French), std::nullopt);
  EXPECT_EQ(GetValueFrom(doc, "stray", Language::Russian), "Да");

  // Writing replaces the entry as a whole, so the Spanish text disappears, and the entry moves to
  // the front. The angle brackets must come back as plain text.
  WriteValue(doc, "it's", {{Language::English, "<new>"}});
  EXPECT_THAT(GetAllValues(doc), ElementsAre("it's", "hunt", "stray"));
  EXPECT_EQ(GetValueFrom(doc, "it's", Language::English), "<new>");
  EXPECT_EQ(GetValueFrom(doc, "it's", Language::Spanish), std::nullopt);
  EXPECT_TRUE(DeleteValue(doc, "hunt"));
  // Deleting a second time reports false, which shows that the first call really removed the
  // entry.
  EXPECT_FALSE(DeleteValue(doc, "hunt") || ContainsValue(doc, "hunt"));
  EXPECT_EQ(GetValueFrom(DefaultXml(), "hello_world", Language::English), "Hello, world!");
}

}  // namespace
}  // namespace tarvik
