// Random input over every scene, alone and in a room: taps that favour what can be pressed, fingers
// that wander, keys of the controls and stray text. Whenever the player has left the scene, and at
// the end, he must still find his way back to the garage. TARVIK_MONKEY_INPUTS sets how many inputs
// a scene gets and TARVIK_MONKEY_SEED the seed; a long run belongs under the sanitizers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <map>
#include <random>

#include "journeys/support/tester.h"

namespace tarvik {
namespace {

using Widget = Tester::Widget;

int InputsPerScene() {
  const char* wanted = std::getenv("TARVIK_MONKEY_INPUTS");
  return wanted ? std::atoi(wanted) : 300;
}

uint32_t Seed() {
  const char* wanted = std::getenv("TARVIK_MONKEY_SEED");
  return wanted ? uint32_t(std::strtoul(wanted, nullptr, 10)) : 7;
}

/// The controls on foot, in the car and in a room, and a few keys that mean nothing to the game.
const std::vector<std::string> kKeys = {
    "W",    "A", "S", "D",      "R",         "LeftShift", "F",      "T",         "L",
    "G",    "U", "M", "Escape", "J",         "Q",         "E",      "C",         "Space",
    "Tab",  "Y", "K", "1",      "2",         "3",         "Return", "Backspace", "Up",
    "Left", "Z", "0", "Delete", "MouseLeft", "MouseRight"};

/// What a player types into a name or the chat, from the plain to the awkward.
const std::vector<std::string> kTexts = {
    "Ann", "Олень", "{0}", "%s%n", "a\nb", "🦌🦌", std::string(300, 'x'), "\t", " "};

/// The buttons that lead back, in the order in which a player would try them.
const std::vector<std::string> kWaysBack = {"ToGarage", "Leave",       "Close", "Back",      "GoOn",
                                            "Resume",   "PauseButton", "Done",  "SkipAdvert"};

/// Plays at random, as a child would who has been handed the phone.
class Monkey {
 public:
  /// How often each widget was pressed, by scene and path.
  std::map<std::string, int> pressed;
  int inputs = 0;
  Tester& player;

  Monkey(Tester& player, uint32_t seed) : player(player), random(seed) {}

  void Play(int count) {
    for (int input = 0; input < count && !player.Quitting(); ++input, ++inputs) {
      const int choice = Below(100);
      if (choice < 45) {
        TapSomething();
      } else if (choice < 65) {
        MoveAFinger();
      } else if (choice < 88) {
        UseAKey();
      } else if (choice < 91) {
        player.Type(kTexts[Below(kTexts.size())]);
      } else if (choice == 91 && Below(8) == 0) {
        // The battery runs flat; the save must open again.
        player.Kill();
        fingers.clear();
        keys.clear();
        player.Start();
      } else {
        player.Step(1 + Below(120));
      }
      player.Step(1 + Below(4));
    }
  }

  /// Takes every finger and key off, as a player does before he looks for the way back.
  void LetGo() {
    for (const auto& [finger, at] : std::exchange(fingers, {})) player.Lift(finger);
    for (const std::string& key : std::exchange(keys, {})) player.KeyUp(key);
    player.Step();
  }

  bool HasPressed(const std::string& widget) const {
    return std::ranges::any_of(
        pressed, [&](const auto& entry) { return entry.first.ends_with("/" + widget); });
  }

 private:
  int Below(size_t bound) { return int(random() % bound); }
  float Between(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
  }
  /// Now and then a little off the screen, as the pilot allows.
  Vec2 Anywhere() {
    const float over = Below(20) == 0 ? 40.f : 0.f;
    return {Between(-over, player.width + over), Between(-over, player.height + over)};
  }

  /// Mostly one widget, now and then two together or one twice in quick succession.
  void TapSomething() {
    std::vector<Widget> widgets = player.Widgets();
    std::erase_if(widgets, [](const Widget& widget) { return !widget.interactable; });
    if (widgets.empty()) return player.TapAt(Anywhere());
    const Widget& chosen = widgets[Below(widgets.size())];
    const Widget& other = widgets[Below(widgets.size())];
    std::vector<int> down = {Touch(chosen)};
    if (const int manner = Below(8); manner == 0) {
      down.push_back(Touch(other));
    } else if (manner == 1) {
      player.Lift(down.front());
      down = {Touch(chosen)};
    }
    // Some buttons do their work while held: the gas, the fire, the stick.
    if (Below(4) == 0) player.Step(1 + Below(90));
    for (const int finger : down) player.Lift(finger);
  }

  int Touch(const Widget& widget) {
    ++pressed[player.Scene() + ": " + widget.path];
    const Rect& rect = widget.rect;
    return player.TouchAt(
        {Between(rect.x, rect.x + rect.width - 1), Between(rect.y, rect.y + rect.height - 1)});
  }

  /// Puts a finger down, drags one or lifts one; most drags are short, as a look around is.
  void MoveAFinger() {
    if (fingers.empty() || (fingers.size() < 3 && Below(3) == 0)) {
      const Vec2 at = Anywhere();
      fingers.emplace_back(player.TouchAt(at), at);
      return;
    }
    auto& [finger, at] = fingers[Below(fingers.size())];
    if (Below(4) == 0) {
      player.Lift(finger);
      std::erase_if(fingers, [&](const auto& other) { return other.first == finger; });
      return;
    }
    const float reach = Below(5) == 0 ? float(player.width) : 60.f;
    at = Below(8) == 0 ? Anywhere() : at + Vec2(Between(-reach, reach), Between(-reach, reach));
    player.Slide(finger, at);
  }

  void UseAKey() {
    const std::string& key = kKeys[Below(kKeys.size())];
    const auto held = std::ranges::find(keys, key);
    if (held != keys.end()) {
      player.KeyUp(key);
      keys.erase(held);
    } else if (Below(3) == 0) {
      player.KeyDown(key);
      keys.push_back(key);
    } else {
      player.HoldKey(key, Below(2) ? 0 : Between(0.1f, 1.5f));
    }
  }

  std::mt19937 random;
  std::vector<std::pair<int, Vec2>> fingers;
  std::vector<std::string> keys;
};

/// On a long run, what the monkeys reached, for the one who reads the output.
void Tell(const std::string& scene, const std::deque<Monkey>& monkeys) {
  if (!std::getenv("TARVIK_MONKEY_INPUTS")) return;
  for (const Monkey& monkey : monkeys) {
    std::cout << scene << ": " << monkey.inputs << " inputs\n";
    for (const auto& [widget, times] : monkey.pressed) std::cout << times << " " << widget << "\n";
  }
}

bool AtHome(Tester& player) {
  if (player.Scene() != "Garage") return false;
  const std::optional<Widget> hunt = player.Look("Home/Hunt");
  return hunt && hunt->interactable;
}

/// Taps whatever leads back, or presses Escape, until the garage's first screen can be used.
void FindTheWayBack(Tester& player) {
  for (int attempt = 0; attempt < 60; ++attempt) {
    if (player.Quitting()) player.Restart();
    player.Wait(0.4f);
    if (AtHome(player)) return;
    std::vector<Widget> ways;
    for (const std::string& name : kWaysBack) {
      const std::optional<Widget> way = player.Look(name);
      if (way && way->interactable) ways.push_back(*way);
    }
    // Every third try, or with no button, the back key: a button hidden under a panel must not
    // hold the player forever.
    if (ways.empty() || attempt % 3 == 2) {
      player.Press("Escape");
    } else {
      player.TapAt(ways[attempt % ways.size()].rect.Center());
    }
  }
  player.Screenshot("failed_monkey_way_back");
  FAIL() << "No way back to the garage from " << player.Scene();
}

/// How the player goes from the garage to the scene that is being played.
using Enter = std::function<void(Tester&)>;

/// Lets the monkeys play by turns, ten inputs at a time. Whenever one has left the scene, or the
/// game, his player must find the way back to the garage and goes in again; so must each player at
/// the end, from wherever his monkey stopped.
void PlayByTurns(std::deque<Monkey>& monkeys, const std::string& scene, const Enter& enter) {
  constexpr int kInputsPerTurn = 10;
  const auto goBack = [](Monkey& monkey) {
    monkey.LetGo();
    FindTheWayBack(monkey.player);
  };
  for (Monkey& monkey : monkeys) enter(monkey.player);
  // A scene gets as many inputs with two players as with one.
  const int each = InputsPerScene() / int(monkeys.size());
  for (int done = 0; done < each; done += kInputsPerTurn) {
    for (Monkey& monkey : monkeys) {
      monkey.Play(kInputsPerTurn);
      if (monkey.player.Scene() == scene && !monkey.player.Quitting()) continue;
      goBack(monkey);
      if (testing::Test::HasFatalFailure()) return;
      enter(monkey.player);
    }
  }
  for (Monkey& monkey : monkeys) goBack(monkey);
}

void ExpectNoErrors(Tester& player) {
  for (const std::string& line : player.Errors()) ADD_FAILURE() << "The game logged: " << line;
  EXPECT_NO_THROW(player.Scene()) << "The game does not answer";
}

void PlayAtRandom(const std::string& scene, const Enter& enter,
                  const std::function<void(Tester&)>& prepare = {}) {
  Tester player;
  if (prepare) prepare(player);
  player.seed = int(Seed());
  player.Start();
  std::deque<Monkey> monkeys;
  monkeys.emplace_back(player, Seed());
  PlayByTurns(monkeys, scene, enter);
  ExpectNoErrors(player);
  Tell(scene, monkeys);
}

/// By the garage's menu where the level is open, else by starting the game in it.
void InLevel(Tester& player, const std::string& level) {
  player.Tap("Hunt");
  const std::optional<Widget> alone = player.Look(level + "/Alone");
  if (alone && alone->interactable) {
    player.Tap(level + "/Alone");
  } else {
    player.Restart(level);
  }
  player.WaitForScene(level);
}

TEST(MonkeyJourney, TheGarageOfANewcomer) {
  PlayAtRandom(
      "Garage", [](Tester&) {}, [](Tester& player) { player.newcomer = true; });
}

/// The road runs a ring a little shorter than the way to the unload place, which thus stands a few
/// steps ahead of the camp. Beyond it stand elks, whose heads are at the height of a level shot;
/// these die of one, never charge, and weigh no more than the car takes: random play can catch one
/// and unload it.
void HaulAtTheCamp(Tester& player) {
  player.ChangeAsset("Levels/Forest.json", [](Tester::Message& level) {
    constexpr float kRadius = 18;  // metres
    const Vec2 camp(level["track"][0][0], level["track"][0][1]), middle = camp + Vec2(kRadius, 0);
    level["track"] = Tester::Message::array();
    for (int point = 0; point < 12; ++point) {
      const float angle = Radians(180 + point * 30.f);
      level["track"].push_back(
          {middle.x + kRadius * std::cos(angle), middle.y + kRadius * std::sin(angle)});
    }
    // Around the unload place, which is ahead of the hunter.
    const Vec2 herd = camp + Vec2(2, -8);
    level["herds"] = {
        {{"species", "Elch"}, {"count", 25}, {"at", {herd.x, herd.y}}, {"radius", 6}}};
    level["bivouacs"] = Tester::Message::array();
  });
  player.ChangeAsset("Hunting/Species.json", [](Tester::Message& all) {
    for (Tester::Message& species : all["species"]) {
      if (species["name"] != "Elch") continue;
      species.update({{"health", 1}, {"weight", 60}, {"fleesWithin", 0}});
      species.erase("attack");
    }
  });
}

TEST(MonkeyJourney, AHaulAtTheCamp) {
  PlayAtRandom(
      "Forest", [](Tester& player) { InLevel(player, "Forest"); }, HaulAtTheCamp);
}

class MonkeyInALevel : public testing::TestWithParam<std::string> {};

TEST_P(MonkeyInALevel, Alone) {
  PlayAtRandom(GetParam(), [&](Tester& player) { InLevel(player, GetParam()); });
}

INSTANTIATE_TEST_SUITE_P(MonkeyJourney, MonkeyInALevel,
                         testing::Values("Forest", "Savanna", "Mountains"));

TEST(MonkeyJourney, TheGuidedHunt) {
  PlayAtRandom("Forest", [](Tester& player) {
    player.Tap("GuidedHunt");
    player.WaitForScene("Forest");
  });
}

TEST(MonkeyJourney, TwoInARoom) {
  ChildProcess server{"tarvik-rooms", {"--port", "0"}};
  const std::string greeting = server.ReadLine().value();
  std::deque<Tester> hunters;
  std::deque<Monkey> monkeys;
  for (const int number : {1, 2}) {
    Tester& hunter = hunters.emplace_back();
    hunter.server = greeting.substr(greeting.rfind(' ') + 1);
    hunter.seed = int(Seed()) + number;
    hunter.Start();
    if (number == 2) hunter.PlayAlongside(hunters.front());
    monkeys.emplace_back(hunter, Seed() + number);
  }
  PlayByTurns(monkeys, "Forest", [](Tester& hunter) {
    hunter.Tap("Hunt");
    hunter.Tap("Forest/Online");
    hunter.WaitForScene("Forest");
  });
  for (Tester& hunter : hunters) ExpectNoErrors(hunter);
  Tell("Forest in a room", monkeys);
}

}  // namespace
}  // namespace tarvik
