#pragma once

#include "platform/scene/component.h"

namespace tarvik {

/// The "new" badges of the menu. Each shows until its screen has been opened since its catalog last
/// changed in length. A menu may leave a badge out.
class UpdateUI : public Component {
 public:
  // Plain keys of the lengths last seen.
  static constexpr std::string_view GUNS_COUNT = "guns_count";
  static constexpr std::string_view CARS_COUNT = "cars_count";
  static constexpr std::string_view QUESTS_COUNT = "quests_count";
  static constexpr std::string_view LEVELS_COUNT = "levels_count";
  static constexpr std::string_view TRAILERS_COUNT = "trailers_count";
  static constexpr std::string_view CHARACTERS_COUNT = "characters_count";
  static constexpr std::string_view CUSTOMIZATION = "customiztion_value";

  int levelsCount = 0;
  Ref<SceneObject> gunsUpdateImage;
  Ref<SceneObject> carsUpdateImage;
  Ref<SceneObject> questUpdateImage;  ///< also shows while a quest's reward waits
  Ref<SceneObject> levelsUpdateImage;
  Ref<SceneObject> trailersUpdateImage;
  Ref<SceneObject> charactersCountImage;
  Ref<SceneObject> customizationImage;

  void UpdateGUI();
  void ViewGunsUpdate() { View(GUNS_COUNT); }
  void ViewCarsUpdate() { View(CARS_COUNT); }
  void ViewQuestsUpdate() { View(QUESTS_COUNT); }
  void ViewLevelsUpdate() { View(LEVELS_COUNT); }
  void ViewTrailersUpdate() { View(TRAILERS_COUNT); }
  void ViewCharactersUpdate() { View(CHARACTERS_COUNT); }
  void ViewCustomiztionUpdate() { View(CUSTOMIZATION); }

 private:
  struct Topic {
    std::string_view key;
    Ref<SceneObject> badge;
    int64_t count;
    bool urgent = false;  ///< shown whatever was seen
  };

  void OnEnable() override { UpdateGUI(); }
  std::vector<Topic> Topics() const;
  void View(std::string_view key);
};

}  // namespace tarvik
