#pragma once

#include "platform/scene/component.h"

namespace tarvik {

class TutorialCanvas;
class TutorialStage;

/// The moments of a tutorial or a stage, for the scene to show and hide things by.
struct StageEvents {
  Event<> init;
  Event<> activate;
  Event<> complete;
};

/// Runs the stages below it one after another, and remembers that it has been seen.
class TutorialBehaviour : public Component {
 public:
  static constexpr int STAGE_UNDEFINED = -1;

  StageEvents events;
  std::string prefsTag = "tutorial";  ///< the plain key of the viewed flag
  bool logStates = false;
  bool runOnStart = false;
  bool depended = false;  ///< waits for the tutorial stored under `dependedTutorialId`
  std::string dependedTutorialId;
  bool hyerarhycal = false;  ///< waits for `previous`
  Ref<TutorialBehaviour> previous;

  bool IsActive = false;
  Ref<TutorialCanvas> canvas;

  static bool IsTutorialViewed(std::string_view id);
  bool IsViewed() const { return IsTutorialViewed(prefsTag); }
  void SetIsViewed(bool viewed);
  bool NeedToStart() const;
  int StagesCount() const { return static_cast<int>(tutorialStages.size()); }
  Ref<TutorialStage> Current() const;

  virtual void StartTutorial();
  virtual void CompleteTutorial();

 protected:
  void OnCreate() override;
  void OnStart() override;
  /// Past the last stage it completes the tutorial.
  virtual void RunStage(int index);

 private:
  std::vector<Ref<TutorialStage>> tutorialStages;
  int currentStageIndex = STAGE_UNDEFINED;
};

/// The garage's tutorial, which turns pages instead of running stage components.
class TutorialController : public TutorialBehaviour {
 public:
  struct Stage {
    Ref<SceneObject> nextStageButton;  ///< copied onto the overlay; may be none
    Ref<SceneObject> stageUI;
  };

  std::vector<Stage> stages;

  void StartTutorial() override;
  void CompleteTutorial() override;
  /// Turns the page.
  void CompleteStage();

 private:
  void RunStage(int index) override;

  int currentStage = 0;
};

}  // namespace tarvik
