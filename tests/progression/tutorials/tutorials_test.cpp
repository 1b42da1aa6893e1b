/*
 * Runs tutorials by hand, stage by stage, and checks when one may start, when it counts as seen
 * and what it stores or reports. Make builds a behaviour whose tag is also its key in the
 * preferences, where finishing the last stage stores 1. Another tutorial can wait for such a key,
 * or for the one set as its previous.
 */
#include <gtest/gtest.h>

#include "content/screens/progress/tutorial_pieces.h"
#include "data/app/back_button.h"
#include "platform/storage/preferences.h"
#include "progression/tutorials/tutorial_stages.h"
#include "support/analytics_file.h"
#include "support/engine_test.h"

namespace tarvik {
namespace {

class TutorialTest : public EngineTest {
 protected:
  TutorialBehaviour& Make(const std::string& tag, int stages = 0) {
    Ref<TutorialBehaviour> tutorial;
    BuildWhole([&] {
      tutorial = SceneObject::Create(tag).Add<TutorialBehaviour>();
      tutorial->prefsTag = tag;
      for (int i = 0; i < stages; ++i) tutorial->Object().AddChild("Stage").Add<TutorialStage>();
    });
    return tutorial;
  }
};

TEST_F(TutorialTest, ItWaitsForThoseItDependsOnAndIsNotNeededOnceSeen) {
  TutorialBehaviour &first = Make("first"), &second = Make("second");
  second.hyerarhycal = second.depended = true;
  second.dependedTutorialId = "other";
  // The stored dependency is met here, so the missing previous tutorial alone holds the second one
  // back.
  Preferences::SetInt("other", 1);
  EXPECT_FALSE(second.NeedToStart()) << "it has no previous one";
  second.previous = first;
  EXPECT_FALSE(second.NeedToStart());

  first.StartTutorial();
  EXPECT_FALSE(first.IsActive || first.NeedToStart()) << "without stages it ends at once";
  EXPECT_TRUE(second.NeedToStart());
  second.dependedTutorialId = "never stored";
  EXPECT_FALSE(second.NeedToStart());
}

TEST_F(TutorialTest, AStageThatCompletesTwiceMovesItOnOnlyOnce) {
  TutorialBehaviour& tutorial = Make("lesson", 2);
  EXPECT_FALSE(tutorial.Current());
  tutorial.StartTutorial();
  // Kept by reference because Current moves on with the first Complete, and the second must come
  // from the same stage.
  TutorialStage& first = tutorial.Current();
  first.Complete();
  // Were this counted, both stages would be done and the tutorial already seen.
  first.Complete();
  EXPECT_FALSE(tutorial.IsViewed());
  EXPECT_TRUE(tutorial.Current()->IsActive);
  tutorial.Current()->Complete();
  EXPECT_EQ(Preferences::GetInt("lesson"), 1);
}

TEST_F(TutorialTest, TheGaragesTourIsReportedAndFreesTheBackKeyOnlyAfterItsLastPage) {
  Tutorials::AddCanvas();
  auto& tour = SceneObject::Create("Tour").Add<TutorialController>();
  for (int page = 0; page < 2; ++page) tour.stages.push_back({{}, SceneObject::Create("Page")});
  tour.StartTutorial();
  tour.CompleteStage();
  EXPECT_FALSE(tour.IsViewed() || BackButton::IsActive());
  EXPECT_TRUE(SentEvents().empty());

  tour.CompleteStage();
  // Three completions for two pages, yet the finish is reported once.
  tour.CompleteStage();
  EXPECT_TRUE(tour.IsViewed() && BackButton::IsActive());
  EXPECT_EQ(SentEvents(), std::vector<std::string>{"tutorial_garage_finish"});
}

}  // namespace
}  // namespace tarvik
