/*
 * Takes quests through start, counting, completion, lock and reward: first on a bare quest, then
 * on the garage's page, and last in the forest with real animals. Progress and dates are kept in
 * the stored preferences, so the tests can change a quest directly and then look for the effect on
 * the page. The garage is entered again where it has to pick up such a change.
 */
#include "progression/quests/quests.h"

#include "content/templates/animal_templates.h"
#include "data/save/player_info.h"
#include "hunt/events/global_events.h"
#include "hunt/traps/trap.h"
#include "hunt/wildlife/animal.h"
#include "hunt/wildlife/attack_entity.h"
#include "platform/services/house_advert.h"
#include "progression/quests/quest_controller.h"
#include "progression/quests/quests_ui_controller.h"
#include "support/garage_test.h"
#include "support/shots.h"

namespace tarvik {
namespace {

using Quest = Quests::Quest;

class QuestsTest : public GarageTest {
 public:
  QuestsTest() { Time::SetUtc(1'750'000'000); }

  // The result of the search is dereferenced unchecked, so the id must exist in the shipped list.
  static const Quest& Shipped(std::string_view id) { return *Quests::Instance().findById(id); }
};

TEST_F(QuestsTest, ProgressIsStoredUnderItsKeysAndALockEndsOnTheTick) {
  Quest quest{.id = "abc", .count = 2};
  // One more than the quest asks for, to show that the count stops at 2.
  for (int animal = 0; animal < 3; ++animal) quest.ApplyCount();
  // The literal key pins the stored form: under another key, progress saved earlier would not be
  // found.
  EXPECT_EQ(Preferences::GetInt("1099313834"), 2);

  quest.Complete();
  // From here on -1 marks the quest as completed, in place of a count.
  EXPECT_EQ(Preferences::GetInt("1099313834"), -1);
  EXPECT_EQ(Preferences::GetString("1099313834_completed"), std::to_string(Time::UtcTicks()));

  // A day, as single precision has it.
  constexpr int64_t kLock = 863'999'950'848;
  // One tick before the end the quest is still shut; when exactly the full length has passed it is
  // open.
  quest.SetLastCompletedDate(Time::UtcTicks() - kLock + 1);
  EXPECT_FALSE(quest.Available());
  quest.SetLastCompletedDate(Time::UtcTicks() - kLock);
  EXPECT_TRUE(quest.Available());

  quest.Complete();
  quest.lockAfterComplete = false;
  EXPECT_TRUE(quest.Available());
  // A quest that can be done only once stays shut even with the lock switched off.
  quest.single = true;
  EXPECT_FALSE(quest.Available());
}

TEST_F(QuestsTest, AFinishedQuestRaisesTheBadgeAndIsCollectedOnce) {
  Enter();
  Press({"Dock/Quests", "quest_deer_first/Start"});
  EXPECT_EQ(TextAt("quest_deer_first/Progress"), "0/2");
  EXPECT_TRUE(Shows("quest_small_game/Locked"));
  Press({"QuestsPage/Close"});
  // A quest that is under way but not finished raises no badge.
  EXPECT_FALSE(Shows("Dock/Quests/Badge"));

  const Quest& quest = Shipped("quest_deer_first");
  while (!quest.RewardWaits()) quest.ApplyCount();
  Enter();
  EXPECT_TRUE(Shows("Dock/Quests/Badge"));
  Press({"Dock/Quests", "quest_deer_first/Collect"});
  // Asks for the reward a second time, past the button; the money must still be a single reward.
  Find<QuestsUIController>()->SuccessQuest(quest.id);
  EXPECT_EQ(Money(), quest.reward);
  EXPECT_TRUE(Shows("quest_small_game/Start"));

  // The card opens by itself when its countdown runs out.
  quest.SetLastCompletedDate(Time::UtcTicks() - kTicksPerDay + 3 * Time::kTicksPerSecond);
  Simulate(1.1f);
  EXPECT_TRUE(TextAt("quest_deer_first/Countdown").starts_with("0:00:0"));
  Simulate(3);
  EXPECT_TRUE(Shows("quest_deer_first/Start"));
  Press({"QuestsPage/Close"});
  EXPECT_FALSE(Shows("Dock/Quests/Badge"));
}

TEST_F(QuestsTest, SkippingTakesTheWholeVideoPaysNothingAndOutlastsItsScreen) {
  Enter();
  Press({"Dock/Quests", "quest_deer_first/Start", "quest_deer_first/Skip"});
  ASSERT_TRUE(HouseAdvert::Instance()->IsPlaying());
  // Breaking off the video leaves the quest active, as nothing was earned by it.
  Strike(*this, Key::Back);
  ASSERT_FALSE(HouseAdvert::Instance()->IsPlaying());
  EXPECT_EQ(PlayerInfo::ActiveQuest(), "quest_deer_first");

  Simulate(0.5f);
  Press({"quest_deer_first/Skip"});
  // Loads the garage anew while the second video is playing. The skip must still take effect,
  // although the page that asked for it is gone.
  Enter();
  Simulate(HouseAdvert::Instance()->Length() + 0.5f);
  EXPECT_EQ(PlayerInfo::ActiveQuest(), std::nullopt);
  // A skipped quest is locked just like a completed one, only without its reward.
  EXPECT_FALSE(Shipped("quest_deer_first").Available());
  EXPECT_EQ(Money(), 0);
}

TEST_F(QuestsTest, TheHuntCountsOnlyTheDeedAndTheGameThatTheQuestAsksFor) {
  RegisterGame();
  SkipIntroductions();
  Scenes::Load("Forest");
  Step(3);
  EXPECT_FALSE(Find<QuestController>());

  // Makes the quest the active one, then puts one animal through a shot, a pick-up and a trap. The
  // result is what each of the three added to the count, in that order.
  const auto countedBy = [&](std::string_view id, std::string_view species, bool dead) {
    Shipped(id).Start();
    PlayerInfo::SetActiveQuest(std::string(id));
    // Switched off and on so that the display in the hunt takes up the quest just made active.
    FindByName("Status")->FindDescendant("Quest")->SetActive(false).SetActive(true);
    Animal& animal = Instantiate(AnimalTemplate(species), Pose{{400, 50, 400}}).Get<Animal>();
    SceneObject& tools = SceneObject::Create("Tools").SetActive(false);
    Step(2);

    std::vector<int> counts;
    // Starting the quest again sets its count back, so each entry stands for one event alone and
    // not for a running total.
    const auto note = [&] {
      counts.push_back(Shipped(id).CompletedCount());
      Shipped(id).Start();
    };
    int hits = 0;
    GlobalEvents::onAnimalHit.Add(animal, [&hits] { ++hits; });
    // Ten times the full health kills for certain, while a damage of 1 leaves the animal alive.
    Shoot(animal, AnimalHit::HitType::BODY, dead ? 10 * animal.maxHealth : 1);
    Step(3);
    // So that a count of none is the quest's doing, not a miss.
    EXPECT_EQ(hits, 1) << id << ", " << species;
    EXPECT_EQ(animal.IsDead(), dead);
    note();
    GlobalEvents::onAnimalPickedUp.Raise(animal);
    note();
    // The events for the catch and the trap are raised by hand, also for an animal that is still
    // alive, which must then count for nothing.
    GlobalEvents::onTrapActivated.Raise(tools.Add<Trap>(),
                                        animal.Object().GetInChildren<AnimalAttackEntity>());
    note();
    // Out of the way of the next shot.
    animal.Object().Destroy();
    Step();
    return counts;
  };
  // By a bullet, a catch and a trap.
  EXPECT_EQ(countedBy("quest_deer_first", "Stag", true), (std::vector{1, 0, 0}));
  EXPECT_EQ(countedBy("quest_deer_first", "Stag", false), (std::vector{0, 0, 0}));
  EXPECT_EQ(countedBy("quest_deer_first", "Hare", true), (std::vector{0, 0, 0}));
  // The same hare counts for nothing in the deer quest, and here only its pick-up counts, not the
  // shot.
  EXPECT_EQ(countedBy("quest_small_game", "Hare", true), (std::vector{0, 1, 0}));
  EXPECT_EQ(countedBy("quest_trap_line", "Fox", true), (std::vector{0, 0, 1}));
  EXPECT_EQ(countedBy("quest_trap_line", "Fox", false), (std::vector{0, 0, 0}));
}

}  // namespace
}  // namespace tarvik
