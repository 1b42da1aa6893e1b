/*
 * Checks scene changes, with and without the preloader in between, and the store of values that
 * outlives them. Scenes log their names and the carried note as they load, so the log shows both
 * the order and what arrived.
 */
#include "data/scenes/scene_loader.h"

#include <gmock/gmock.h>

#include "data/scenes/scene_transaction.h"
#include "platform/scene/scenes.h"
#include "support/engine_test.h"

namespace tarvik {
namespace {

using Drumo::SceneLoader;
using testing::ElementsAre;

class SceneLoaderTest : public EngineTest {
 protected:
  /// Every scene has a loader, as a menu with buttons would.
  SceneLoaderTest() {
    // The order sets the indexes used below: 0 is Garage and 1 is Hunt.
    for (const char* name : {"Garage", "Hunt", "Preloader"}) {
      Scenes::Add({name, [this, name] {
                     SceneObject::Create("Loader").Add<SceneLoader>();
                     visited.push_back(name + SceneTransaction::Instance().GetString("note", ""));
                   }});
    }
  }

  std::vector<std::string> visited;
};

TEST_F(SceneLoaderTest, ThePreloaderLoadsTheTargetOnceAndAValueIsCarriedAcross) {
  SceneTransaction::Instance().Put("note", " with a note");
  SceneLoader::LoadScene(1, true, false);
  Simulate(1);
  EXPECT_THAT(visited, ElementsAre("Preloader with a note", "Hunt with a note"));
  // The pending target is cleared once used, so it cannot be loaded again.
  EXPECT_FALSE(SceneLoader::Storage::Instance().loadScene);
}

TEST_F(SceneLoaderTest, ADirectLoadSkipsThePreloader) {
  SceneLoader::LoadScene(1, false, true);
  Simulate(1);
  // The loader comes from the newly loaded scene, so it is looked up only after that load.
  Find<SceneLoader>()->LoadSceneBehaviourSync(0);
  Step();
  EXPECT_THAT(visited, ElementsAre("Hunt", "Garage"));
}

TEST_F(SceneLoaderTest, AValueIsReadOnlyAsItsOwnType) {
  SceneTransaction& values = SceneTransaction::Instance();
  values.Put("key", 4);
  // Replaces the integer under the same key, so the integer read below gets its fallback, 7.
  values.Put("key", true);
  EXPECT_TRUE(values.Get("key", false));
  EXPECT_EQ(values.GetInt("key", 7), 7);
  EXPECT_TRUE(values.Remove("key"));
  EXPECT_FALSE(values.Remove("key"));
  EXPECT_FALSE(values.Get("key", false));
}

}  // namespace
}  // namespace tarvik
