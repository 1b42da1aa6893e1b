/*
 * Proves that progress survives a sudden end by playing in one process and reading in another. The
 * test starts its own program again with an environment variable that names the common data
 * folder; the copy plays, then exits abruptly. The parent waits for it before opening the same
 * folder.
 */
#include <cstdlib>
#include <filesystem>

#include "data/catalogs/cars_settings.h"
#include "data/catalogs/hunting_guns_settings.h"
#include "data/locale/lang_manager.h"
#include "data/save/game_data.h"
#include "data/save/player_info.h"
#include "data/save/player_money.h"
#include "support/child_process.h"

namespace tarvik {
namespace {

using Drumo::Locale::LangManager;

class RestartTest : public EngineTest {
 protected:
  /// Set in the process that plays first, to the data folder that the two share.
  static constexpr char kFirstRun[] = "TARVIK_FIRST_RUN";

  void Start() {
    SceneObject& services = SceneObject::Create("Services");
    languages = services.Add<LangManager>();
    money = services.Add<PlayerMoney>();
  }

  /// Ends without any clean-up, as a phone ends a game.
  [[noreturn]] void PlayAndDie(const char* folder) {
    // The fixture has already made a folder for this process. It is removed by hand, after the
    // engine is let go, because the abrupt exit runs no destructors.
    engine.reset();
    std::filesystem::remove(dataFolder.Path());
    options.dataFolder = folder;
    Restart();
    Start();
    PlayerInfo::SetPlayerName("Аня");
    PlayerInfo::SetCurrentCar("pickup");
    CarsSettings::Instance().FindById("pickup")->SetUnlocked(true);
    HuntingGunsSettings::Instance().guns[0].SetSkinUnlocked(1, true);
    GameData::SetLocalPlayerModel(2);
    money->AddMoney(1250);
    languages->ChangeLanguage(Language::Russian);
    // Completes the frame, and with it what must survive. The spending after it would leave 250,
    // but the parent expects 1250.
    Step();
    money->AddMoney(-1000);  // in a frame that never ends
    std::_Exit(0);
  }

  Ref<LangManager> languages;
  Ref<PlayerMoney> money;
};

TEST_F(RestartTest, ProgressOutlivesTheProcess) {
  // Both processes run this same test; the variable decides the role, and the call never returns.
  if (const char* folder = std::getenv(kFirstRun)) PlayAndDie(folder);

  ChildProcess firstRun("data_tests", {"--gtest_filter=RestartTest.ProgressOutlivesTheProcess"},
                        {Format("{0}={1}", kFirstRun, dataFolder.Path())});
  ASSERT_EQ(firstRun.Wait(), 0) << firstRun.Errors();

  Start();
  EXPECT_EQ(PlayerInfo::PlayerName(), "Аня");
  const auto* car = CarsSettings::Instance().FindById(PlayerInfo::CurrentCar());
  ASSERT_TRUE(car);
  EXPECT_TRUE(car->Unlocked());
  // The Russian name shows that the chosen language was kept as well.
  EXPECT_EQ(car->ShownName(), "Пикап");
  EXPECT_TRUE(HuntingGunsSettings::Instance().guns[0].SkinUnlocked(1));
  EXPECT_EQ(GameData::LocalPlayerModel(), 2);
  EXPECT_EQ(money->Money(), 1250);
}

}  // namespace
}  // namespace tarvik
