#pragma once

#include "platform/scene/component.h"

namespace tarvik::Drumo {

/// Loads scenes by their index, directly or through the preloader: the last scene of the list,
/// whose own loader takes up the pending target when it starts.
class SceneLoader : public Component {
 public:
  /// The load that waits for the preloader.
  struct Storage {
    int sceneIndex = 0;
    bool loadScene = false;

    static Storage& Instance();
    /// Makes the pending load a fresh one. A copy keeps its values.
    static void clear() { Instance() = {}; }
  };

  /// With the preloader `async` makes no difference.
  static void LoadScene(int buildSceneIndex, bool usePreloader, bool async);
  void LoadSceneBehaviour(int scene) { LoadScene(scene, true, true); }
  void LoadSceneBehaviourSync(int scene) { LoadScene(scene, false, false); }

 private:
  void OnStart() override;

  Storage storage;
};

}  // namespace tarvik::Drumo
