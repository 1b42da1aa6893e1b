/*
 * Plays whole online hunts with several game clients against a room server, and checks that the
 * clients agree on kills, scores, cars, animals and the round's clock. A test sets the fixture's
 * fields first, because Join writes them into the newcomer's assets and save before his game
 * starts; a later change reaches later joiners alone. Objects are matched between clients by path
 * or through Track, so a check can read one client and compare it with another.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <deque>

#include "data/save/player_info.h"
#include "journeys/support/hunter.h"

namespace tarvik {
namespace {

using Message = Tester::Message;
using Thing = Tester::Thing;
using testing::ElementsAre;

constexpr int kUnloadWaypoint = 6;

/// A room server of its own, and a forest whose only animals are tame deer ahead of the camp.
class OnlineJourney : public testing::Test {
 public:
  /// Starts his game and takes him through the garage's menu, until he stands in a room. Meanwhile
  /// time stands still for the others, unless he plays alongside one of them.
  Hunter& Join(const std::string& name, Hunter* companion = nullptr) {
    // The references handed out stay valid while more hunters join, since a deque does not move
    // its elements when it grows at the end.
    Hunter& hunter = hunters.emplace_back();
    hunter.server = address;
    // Counted after the hunter is added, so the seeds of a test run 1, 2, 3 and no two of its
    // clients share one.
    hunter.seed = hunters.size();
    SetRules(hunter);
    hunter.PrepareSave([&] {
      PlayerInfo::SetPlayerName(name);
      if (!trailer.empty()) PlayerInfo::SetCurrentTrailer(trailer);
    });
    hunter.Start();
    hunter.Tap("Hunt");
    hunter.Tap("Forest/Online");
    hunter.WaitForScene("Forest");
    // Must come before Arrive, so that the companion's time already runs while the newcomer enters
    // the room.
    if (companion) hunter.PlayAlongside(*companion);
    hunter.Arrive();
    return hunter;
  }

  /// The server notices a silent player by the wall clock, during which nobody plays.
  void AwaitServerLine(const std::string& beginning) {
    while (!server.ReadLine().value().starts_with(beginning)) continue;
  }

  // Port 0 leaves the choice of a free port to the system, so the address is known only from the
  // server's greeting.
  ChildProcess server{"tarvik-rooms", {"--port", "0"}};
  // SetRules reads these fields at each Join; set them before the first one if all clients are to
  // hunt by the same rules.
  int deerCount = 1;
  int deerHealth = 1;
  int roundSeconds = 900;
  std::string trailer;
  // Empty until the first Join fills it from the asset; the first place stands at index 0.
  std::vector<int> rewards;  ///< by place, as the forest pays them

 private:
  void SetRules(Hunter& hunter) {
    hunter.ChangeAsset("Levels/Forest.json", [&](Message& level) {
      // A copy of the forest's first herd serves as the template and keeps the fields not named
      // here. Assigning the new array then drops the other herds.
      Message herd = level["herds"][0];
      herd.update({{"species", "Deer"}, {"count", deerCount}});
      level["herds"] = deerCount > 0 ? Message::array({herd}) : Message::array();
    });
    hunter.ChangeAsset("Hunting/Species.json", [&](Message& all) {
      for (Message& species : all["species"]) {
        // The price of 150 is what the score and money checks of the tests expect for one deer.
        if (species["name"] == "Deer")
          species.update({{"health", deerHealth}, {"reward", 150}, {"fleesWithin", 0}});
      }
    });
    hunter.ChangeAsset("Hunting/Online.json", [&](Message& round) {
      round["roundSeconds"] = roundSeconds;
      // Read from the asset rather than set, so the check of the payment follows whatever the game
      // pays.
      rewards = round["rewards"]["Forest"].get<std::vector<int>>();
    });
  }

  // Members are initialised in the order they are declared: the server has to stand above this
  // line, and the address below it. If the server ends without a greeting, value() throws and the
  // test fails here.
  std::string greeting = server.ReadLine().value();
  // Takes what follows the last space: a greeting that ends in "at host:4000" gives "host:4000".
  std::string address = greeting.substr(greeting.rfind(' ') + 1);
  // Declared after the server, so the clients are destroyed before it.
  std::deque<Hunter> hunters;
};

Thing RoomOf(Hunter& hunter) { return hunter.Find("zq_OnlineController"); }

// Compares only the end of the path and returns the first match, or nothing. A player whose name
// ends with another's could therefore be found in his place.
std::optional<Thing> Seen(Hunter& hunter, const std::string& type, const std::string& path) {
  for (const Thing& thing : hunter.FindAll(type)) {
    if (thing.path.ends_with(path)) return thing;
  }
  return {};
}

/// Names and scores by turns, as the list shows them.
std::vector<std::string> ScoresOf(Hunter& hunter) {
  // The same button opens the list and closes it, so the second tap below leaves the screen as it
  // was.
  hunter.Tap("ShowScores");
  std::vector<std::string> cells;
  for (const Tester::Widget& widget : hunter.Widgets()) {
    // Widgets without a text are passed over, which leaves two cells a player: Bob, 150, Ann, 0
    // for a room of two.
    if (widget.path.find("Scores/Rows/") != std::string::npos && !widget.text.empty())
      cells.push_back(widget.text);
  }
  hunter.Tap("ShowScores");
  return cells;
}

int SecondsLeft(Hunter& hunter) {
  const std::string clock = hunter.TextOf("RoundTime/Value");
  // Parsing stops at the colon, so "14:05" gives 14 * 60 + 5 = 845. The seconds are cut from the
  // fourth character on, which needs minutes of two digits.
  return std::stoi(clock) * 60 + std::stoi(clock.substr(3));
}

// Numbers count from 0 in the order FindAll lists the waypoints; one past the end throws.
Vec3 Waypoint(Hunter& hunter, int number) { return hunter.FindAll("Waypoint").at(number).position; }

void CarryToTheUnloadPlace(Hunter& hunter, const Thing& carcass) {
  hunter.Catch(carcass);
  hunter.AimAt(Waypoint(hunter, kUnloadWaypoint));
  hunter.WalkTo(Waypoint(hunter, kUnloadWaypoint), 4);
  hunter.Tap("Unload");
}

void Say(Hunter& hunter, const std::string& line) {
  hunter.Tap("ShowChat");
  // Said, the line closes the chat again.
  hunter.Type(line + "\n");
  // Without this wait the caller's next tap could meet the chat window while it is still open.
  hunter.WaitUntil("the chat to close", [&] { return !hunter.Sees("Chat/Window"); });
}

TEST_F(OnlineJourney, TwoMeetOneBagsADeerAndKeepsItsPriceWhenTheServerDies) {
  Hunter& ann = Join("Ann");
  Hunter& bob = Join("Bob", &ann);
  ann.WaitFor("Bob joined to the game");
  Say(bob, "That one is mine");
  // Ann has not opened her chat, so Bob's line still counts as unread.
  EXPECT_EQ(ann.TextOf("Unread/Text"), "1");

  // The Thing comes from Bob's client, yet Track finds the same deer with it on Ann's.
  const Thing deer = bob.Shoot(bob.Nearest("Deer"));
  for (Hunter* hunter : {&ann, &bob}) {
    hunter->WaitFor("Bob Kill Deer");
    EXPECT_EQ(hunter->Track(deer).value()["stage"], "Dead");
  }
  // Ann has to stand beside the carcass first, or the missing Catch button would prove nothing
  // about whose kill it is.
  ann.WalkTo(ann.Track(deer).value().position, 3);
  EXPECT_FALSE(ann.Sees("Catch"));
  EXPECT_TRUE(Near(Seen(bob, "PlayerController", "Ann").value().position, ann.Position(), 1));

  CarryToTheUnloadPlace(bob, deer);
  ann.WaitFor("Bob get 150 scores");
  EXPECT_FALSE(ann.Track(deer));
  for (Hunter* hunter : {&ann, &bob})
    EXPECT_THAT(ScoresOf(*hunter), ElementsAre("Bob", "150", "Ann", "0"));

  // SIGKILL cannot be handled, so the server gets no chance to take leave and the clients must
  // notice the loss themselves.
  server.Signal(SIGKILL);
  // The loop takes its element type from the first pair, which is why the second can be bare
  // braces. Bob keeps the 150 for his deer, and neither sum includes a reward by place, as the
  // round was never finished.
  for (const auto& [hunter, money] : {std::pair(&ann, "0"), {&bob, "150"}}) {
    hunter->WaitFor("Disconnected");
    hunter->Tap("ToGarage");
    hunter->WaitForScene("Garage");
    EXPECT_EQ(hunter->TextOf("Money/Value"), money);
  }
}

TEST_F(OnlineJourney, NoHintShowsThroughAnOpenPanelAndTheChatClosesOnceALineIsSaid) {
  Hunter& ann = Join("Ann");
  ann.Press("L");
  // The hint has to be on screen before a panel opens, so that its absence behind the panel means
  // something.
  ann.WaitFor("MouseHint");
  ann.Press("Tab");
  ann.WaitFor("Scores/Title");
  ann.Screenshot("online_scores");
  EXPECT_FALSE(ann.Sees("MouseHint"));
  ann.Press("Tab");
  ann.WaitFor("MouseHint");

  // By keys, and then by touch.
  const auto said = [&] {
    // Reads the widgets afresh at each call, which lets the waits below poll it.
    std::vector<std::string> lines;
    for (const Tester::Widget& widget : ann.Widgets()) {
      if (widget.path.ends_with("Newest/Line/Text")) lines.push_back(widget.text);
    }
    return lines;
  };
  // A line said gives the hunt its screen back.
  const auto closed = [&] { return !ann.Sees("Chat/Window"); };
  ann.Press("Y");
  ann.Screenshot("online_chat");
  EXPECT_FALSE(ann.Sees("MouseHint"));
  ann.Type("Over here\n");
  ann.WaitUntil("the chat to close", closed);
  ann.Tap("ShowChat");
  ann.WaitUntil("the line", [&] { return said().size() == 1; });
  ann.Tap("Entry/Message");
  // No line break here: the text stays in the entry until Send is tapped, unlike the line said by
  // keys above.
  ann.Type("By the lake");
  ann.Wait(1);
  ann.Tap("Entry/Send");
  ann.WaitUntil("the chat to close", closed);
  ann.Tap("ShowChat");
  ann.WaitUntil("the second line", [&] { return said().size() == 2; });
  EXPECT_THAT(said(), testing::UnorderedElementsAre("Over here", "By the lake"));
  // Closes the chat again before the right mouse button is tried.
  ann.Tap("ShowChat");

  ann.Press("MouseRight");
  ann.WaitFor("Range");
  ann.Screenshot("online_scope");
  EXPECT_FALSE(ann.Sees("MouseHint"));
}

TEST_F(OnlineJourney, ACarIsLockedLentAndDrivenAndAnAbandonedOneBurns) {
  deerCount = 0;
  trailer = "cart";
  Hunter& ann = Join("Ann");
  Hunter& bob = Join("Bob", &ann);
  // Paths name the cars on both clients. Bob will drive Ann's, so his own is the one left behind.
  const std::string lent = ann.OwnCar().path, abandoned = bob.OwnCar().path;
  const auto car = [](Hunter& hunter, const std::string& path) {
    return Seen(hunter, "VehicleManager", path).value();
  };

  ann.WalkTo(ann.OwnCar().position, 4);
  // The button works both ways: this tap locks the car, and the later one opens it for Bob.
  ann.Tap("Lock");
  bob.WalkTo(car(bob, lent).position, 4);
  EXPECT_FALSE(bob.Sees("Lock"));
  // The button to enter is offered even on a locked car, so the refusal shows in the driver
  // staying empty.
  bob.Tap("EnterCar");
  bob.Wait(0.5f);
  EXPECT_EQ(car(bob, lent)["driver"], "");
  ann.Tap("Lock");
  bob.GetIn(car(bob, lent));

  const auto cart = [&](Hunter& hunter) {
    for (const Thing& thing : hunter.FindAll("Trailer")) {
      // Both cars pull a cart, and a cart's path begins with that of its car.
      if (thing.path.starts_with(lent)) return thing;
    }
    throw std::runtime_error("The car has no trailer");
  };
  const Vec3 parked = cart(ann).position;
  bob.Drive({Waypoint(bob, 3), Waypoint(bob, 4)}, [&] {
    // On the move the two clients may differ by up to 4 in place and 20 degrees in the cart's
    // heading; once the drive is over, the carts must agree within 1.
    EXPECT_TRUE(Near(car(ann, lent).position, car(bob, lent).position, 4));
    EXPECT_LT(Angle(cart(ann).forward, cart(bob).forward), 20);
  });
  EXPECT_EQ(car(ann, lent)["driver"], "Bob");
  EXPECT_GT(Distance(cart(ann).position, parked), 40);
  EXPECT_TRUE(Near(cart(ann).position, cart(bob).position, 1));

  bob.Tap("PauseButton");
  bob.Tap("ToGarage");
  ann.WaitFor("Bob Left of room");
  bob.Quit();
  // The waits add up from the news of Bob's leaving: no smoke after 43 seconds, smoke without fire
  // after 47, fire after 57, and no car after 62.
  ann.Wait(43);
  EXPECT_EQ(car(ann, abandoned)["smokes"], false);
  ann.Wait(4);
  EXPECT_TRUE(car(ann, abandoned)["smokes"] == true && car(ann, abandoned)["burns"] == false);
  ann.Wait(10);
  EXPECT_EQ(car(ann, abandoned)["burns"], true);
  ann.Wait(5);
  EXPECT_FALSE(Seen(ann, "VehicleManager", abandoned));
  // The lookup throws if the car is gone, so this also shows that the lent one outlasted the
  // other.
  EXPECT_EQ(car(ann, lent)["open"], true);
}

TEST_F(OnlineJourney, ACarLockedByOneWhoLeavesIsFreedForTheOtherWhoSavesItFromTheFire) {
  deerCount = 0;
  Hunter& ann = Join("Ann");
  Hunter& bob = Join("Bob", &ann);
  const std::string his = bob.OwnCar().path;
  const auto car = [&] { return Seen(ann, "VehicleManager", his).value(); };

  bob.WalkTo(bob.OwnCar().position, 4);
  bob.Tap("Lock");
  ann.AimAt(car().position + kUp);
  ann.WalkTo(car().position, 4);
  ann.Tap("EnterCar");
  ann.Wait(0.5f);
  EXPECT_EQ(car()["driver"], "");
  EXPECT_EQ(car()["open"], false);
  ann.Screenshot("locked_car_of_a_leaver");

  bob.Tap("PauseButton");
  bob.Tap("ToGarage");
  ann.WaitFor("Bob Left of room");
  bob.Quit();
  EXPECT_EQ(car()["open"], true);
  ann.GetIn(car());
  ann.Screenshot("freed_car_driven_by_another");
  // Longer than the 62 seconds after which the abandoned car of the test before is gone, so a
  // driver at the wheel must have stopped the decay.
  ann.Wait(65);
  ann.Screenshot("freed_car_a_minute_later");
  EXPECT_EQ(car()["driver"], "Ann");
  EXPECT_EQ(car()["smokes"], false);
  EXPECT_EQ(car()["burns"], false);
}

TEST_F(OnlineJourney, ALateJoinerFindsTheWorldAsItIsAndItOutlivesItsMaster) {
  deerCount = 3;
  deerHealth = 5000;
  Hunter& ann = Join("Ann");
  Hunter& bob = Join("Bob", &ann);
  // A hurt deer tells a shared world from a fresh one: Cat must see the health the shots left, not
  // the full 5000.
  const Thing wounded = ann.Shoot(ann.Nearest("Deer"), deerHealth - 1);
  const std::string driven = bob.OwnCar().path;
  bob.GetIn();

  Hunter& cat = Join("Cat", &ann);
  cat.OwnCar();
  EXPECT_EQ(cat.FindAll("Animal").size(), 3);
  EXPECT_EQ(cat.Track(wounded).value()["health"], wounded["health"]);
  for (const Thing& deer : ann.FindAll("Animal"))
    EXPECT_TRUE(Near(cat.Track(deer).value().position, deer.position, 3));
  EXPECT_EQ(cat.FindAll("VehicleManager").size(), 3);
  for (const Thing& car : ann.FindAll("VehicleManager")) {
    const Thing copy = Seen(cat, "VehicleManager", car.path).value();
    EXPECT_TRUE(Near(copy.position, car.position, 1));
    EXPECT_EQ(copy["driver"], car.path == driven ? "Bob" : "");
    EXPECT_EQ(copy["health"], car["health"]);
  }
  EXPECT_NEAR(SecondsLeft(cat), SecondsLeft(ann), 1);

  // Taken before Ann is gone, to show later that the clock went on under the new master.
  const int left = SecondsLeft(cat);
  ann.Kill();
  // The server has to notice the loss first, and it does so by the wall clock; waiting in game
  // time alone would not bring the news.
  AwaitServerLine("Ann left");
  cat.WaitFor("We have a new Master Client: Bob");
  // Each deer's place is noted as the loop starts. A walk of more than 2 from there shows that the
  // animals are being driven again, and Bob must see them where Cat does.
  for (const Thing& deer : cat.FindAll("Animal")) {
    cat.WaitUntil(
        "a deer to walk on",
        [&] { return Distance(cat.Track(deer).value().position, deer.position) > 2; }, 120);
    EXPECT_TRUE(Near(cat.Track(deer).value().position, bob.Track(deer).value().position, 3));
  }
  cat.Wait(2);
  EXPECT_EQ(cat.FindAll("Animal").size(), 3);
  EXPECT_LT(SecondsLeft(cat), left - 1);
  EXPECT_NEAR(SecondsLeft(cat), SecondsLeft(bob), 1);
}

TEST_F(OnlineJourney, ARoundClosesAtHalfTimeAndPaysByPlace) {
  roundSeconds = 50;
  Hunter& ann = Join("Ann");
  Hunter& bob = Join("Bob", &ann);
  EXPECT_EQ(RoomOf(ann)["open"], true);
  CarryToTheUnloadPlace(bob, bob.Shoot(bob.Nearest("Deer")));
  // Half of 50 is 25, so the wait ends when the clock shows 24 or less.
  ann.WaitUntil("half time", [&] { return SecondsLeft(ann) < roundSeconds / 2; });
  EXPECT_EQ(RoomOf(ann)["open"], false);
  // Cat joins without a companion, so time stands still for Ann and Bob and their round does not
  // run out meanwhile.
  Hunter& cat = Join("Cat");
  EXPECT_NE(RoomOf(cat)["room"], RoomOf(ann)["room"]);
  cat.Quit();

  ann.Wait(SecondsLeft(ann) + 0.5f);
  ann.Screenshot("online_round_end");
  const std::tuple<Hunter*, int, int> ends[] = {{&bob, 1, 150}, {&ann, 2, 0}};
  for (const auto& [hunter, place, hunted] : ends) {
    EXPECT_EQ(hunter->TextOf("Place/Value"), std::to_string(place));
    EXPECT_EQ(hunter->TextOf("Reward/Value"), std::to_string(rewards.at(place - 1)));
  }
  // A loop of its own, because waiting for the garage moves both hunters on, and the result of the
  // second would be gone before it was read.
  for (const auto& [hunter, place, hunted] : ends) {
    hunter->WaitForScene("Garage");
    // The deer and the place are paid together: Bob ends with 150 plus the first reward, Ann with
    // the second alone.
    EXPECT_EQ(hunter->TextOf("Money/Value"), std::to_string(hunted + rewards.at(place - 1)));
  }
}

TEST_F(OnlineJourney, EightFillARoomAndTheNinthGetsAnother) {
  deerCount = 0;
  Hunter& first = Join("Player 1");
  // The first player makes one and this loop adds seven, which fills the room at eight.
  for (int number = 2; number <= 8; ++number)
    EXPECT_EQ(RoomOf(Join(Format("Player {0}", number)))["room"], RoomOf(first)["room"]);
  const Thing other = RoomOf(Join("Player 9"));
  EXPECT_NE(other["room"], RoomOf(first)["room"]);
  EXPECT_EQ(other["players"], 1);

  EXPECT_EQ(ScoresOf(first).size(), 2 * 8);
  EXPECT_EQ(first.FindAll("PlayerController").size(), 8);
  EXPECT_EQ(first.FindAll("VehicleManager").size(), 8);
}

}  // namespace
}  // namespace tarvik
