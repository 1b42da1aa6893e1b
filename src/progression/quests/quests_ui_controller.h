#pragma once

#include "platform/scene/component.h"
#include "progression/quests/quests.h"

namespace tarvik {

class Button;
class Image;
class QuestsUIController;
class Text;

/// The widgets of one quest's card.
class QuestPreviewHolder : public Component {
 public:
  Ref<SceneObject> main;      ///< it can be started
  Ref<SceneObject> progress;  ///< it runs
  Ref<SceneObject> success;   ///< its reward waits
  Ref<SceneObject> locker;    ///< it is locked, or another one runs
  Ref<Image> icon;
  Ref<Text> name;
  Ref<Text> description;
  Ref<Text> reward;
  Ref<Text> progressText;
  Ref<Text> available;             ///< the countdown of its lock
  Ref<SceneObject> completeImage;  ///< it is done for good
  Ref<Button> startButton;
  Ref<Button> successButton;
  Ref<Button> skipButton;
  Ref<SceneObject> smiteImage;
  Ref<SceneObject> grabImage;

  /// Shows the quest as it stands now, and points the buttons at `screen`.
  void Fill(const Quests::Quest& quest, QuestsUIController& screen);
};

/// The garage's quest page: the cards below it show the quests in order.
class QuestsUIController : public Component {
 public:
  void UpdateQuests();
  void StartQuest(const std::string& id);
  /// Collects the running quest's reward.
  void SuccessQuest(const std::string& id);
  /// Gives the quest up for a video. It is then locked as if it had been completed.
  void SkipQuest(const std::string& id);

 private:
  void OnEnable() override;
  void OnDisable() override { StopAllRoutines(); }
  void ScrollToRunningQuest();
  Routine UpdateTimers();
  void ShowCountdowns();

  std::vector<Ref<QuestPreviewHolder>> previews;
};

/// Fills the card on its object with one fixed quest, each time it is enabled.
class QuestPreview : public Component {
 public:
  std::string questId;

 private:
  void OnEnable() override;
};

}  // namespace tarvik
