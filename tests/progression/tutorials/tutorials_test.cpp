#include <gtest/gtest.h>

#include "platform/storage/preferences.h"
#include "progression/tutorials/tutorial_stages.h"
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
  TutorialStage& first = tutorial.Current();
  first.Complete();
  first.Complete();
  EXPECT_FALSE(tutorial.IsViewed());
  EXPECT_TRUE(tutorial.Current()->IsActive);
  tutorial.Current()->Complete();
  EXPECT_EQ(Preferences::GetInt("lesson"), 1);
}

}  // namespace
}  // namespace tarvik
