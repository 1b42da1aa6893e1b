/*
 * Loads the garage scene with a chosen sum of money and works it by tapping widgets, each named by
 * its path below the Menu object. A test changes assets first, then calls Enter, then mixes Press
 * with the queries; garage is unset until Enter has found it.
 */
#pragma once

#include <fstream>
#include <regex>
#include <sstream>

#include "content/game.h"
#include "data/catalogs/hunting_guns_settings.h"
#include "data/save/player_money.h"
#include "platform/scene/scenes.h"
#include "platform/ui/text.h"
#include "progression/garage/garage_controller.h"
#include "support/changed_assets.h"
#include "support/fingers.h"
#include "support/introductions.h"
#include "vehicles/haulage/trailer_spawner.h"

namespace tarvik {

/// A test in the real garage, worked through its buttons.
class GarageTest : public ChangedAssetsTest {
 public:
  void Enter(int money = 0) {
    // Registers the scenes only when there are none, so Enter can run again.
    if (Scenes::Count() == 0) RegisterGame();
    SkipIntroductions();
    PlayerMoney().SetMoney(money);
    Scenes::Load("Garage");
    Step(2);
    garage = Find<GarageController>();
  }

  void ReplaceInAsset(const std::string& name, const std::string& from, const std::string& to) {
    std::stringstream text;
    text << std::ifstream(assets.Path() + "/" + name).rdbuf();
    // The text in from is a regular expression, so a literal dot or bracket needs escaping, and
    // every match is replaced.
    assets.Write(name, std::regex_replace(text.str(), std::regex(from), to));
  }

  /// Each name of the path lies at some depth below the one before.
  static SceneObject& At(const std::string& path) {
    Ref<SceneObject> object = FindByName("Menu");
    std::istringstream names(path);
    for (std::string name; std::getline(names, name, '/');) object = object->FindDescendant(name);
    return object;
  }
  static bool Shows(const std::string& path) { return At(path).IsActive(); }
  static std::string TextAt(const std::string& path) { return At(path).Get<Text>()->Value(); }

  void Press(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
      // A failure here ends Press, but not the test that called it.
      ASSERT_TRUE(Shows(path)) << path;
      Tap(*this, At(path));
      Simulate(0.2f);
    }
  }

  static int Money() { return PlayerMoney().Money(); }
  static int TrailersOnShow() { return Find<TrailerSpawner>()->spawn->ChildCount(); }
  static const auto& Gun(int index) { return HuntingGunsSettings::Instance().guns.at(index); }

  Ref<GarageController> garage;
};

}  // namespace tarvik
