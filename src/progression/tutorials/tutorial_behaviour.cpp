/*
 * Drives a tutorial from its first stage to its last and stores a viewed flag at the end. The base
 * class listens for each stage's completion and then runs the next index; an index past the end
 * completes the tutorial. TutorialController replaces RunStage() with pages of its own, moved on
 * by button clicks, but shares the start, the flag and the events.
 */
#include "progression/tutorials/tutorial_behaviour.h"

#include "data/app/back_button.h"
#include "data/ui/gui_group.h"
#include "platform/services/analytics.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls/button.h"
#include "progression/analytics/analytics_event.h"
#include "progression/tutorials/tutorial_canvas.h"
#include "progression/tutorials/tutorial_stages.h"

namespace tarvik {

bool TutorialBehaviour::IsTutorialViewed(std::string_view id) {
  return Preferences::GetInt(id) == 1;
}

void TutorialBehaviour::SetIsViewed(bool viewed) { Preferences::SetInt(prefsTag, viewed); }

bool TutorialBehaviour::NeedToStart() const {
  // A tutorial marked `hyerarhycal` with no `previous` set never needs to start. Both conditions
  // must hold when both are switched on.
  if (IsViewed() || (hyerarhycal && !(previous && previous->IsViewed()))) return false;
  return !depended || IsTutorialViewed(dependedTutorialId);
}

Ref<TutorialStage> TutorialBehaviour::Current() const {
  if (currentStageIndex < 0 || currentStageIndex >= StagesCount()) return nullptr;
  return tutorialStages[currentStageIndex];
}

void TutorialBehaviour::OnCreate() {
  canvas = Find<TutorialCanvas>();
  tutorialStages = Object().GetAllInChildren<TutorialStage>();
  events.init.Raise();
}

void TutorialBehaviour::OnStart() {
  if (runOnStart && NeedToStart()) StartTutorial();
}

void TutorialBehaviour::StartTutorial() {
  IsActive = true;
  events.activate.Raise();
  RunStage(0);
}

void TutorialBehaviour::RunStage(int index) {
  if (index >= StagesCount()) return CompleteTutorial();
  currentStageIndex = index;
  // Listens before activating, so that a stage which completes inside Activate() still moves the
  // tutorial on.
  Current()->onComplete.Add(this, [this] {
    Current()->onComplete.RemoveAll(this);
    RunStage(currentStageIndex + 1);
  });
  Current()->Activate();
}

void TutorialBehaviour::CompleteTutorial() {
  IsActive = false;
  SetIsViewed(true);
  events.complete.Raise();
}

void TutorialController::StartTutorial() {
  // Comes before the base call, which may run straight through to CompleteTutorial() when there
  // are no pages; the other way round the back button would stay off.
  BackButton::SetIsActive(false);
  TutorialBehaviour::StartTutorial();
}

void TutorialController::RunStage(int index) {
  currentStage = index;
  if (index >= std::ssize(stages)) return CompleteTutorial();
  // The old copies must leave the overlay before the search below, or their buttons would be given
  // a listener as well.
  canvas->ClearCanvas();
  canvas->ShowTutorialUI(stages[index].nextStageButton);
  for (Button& button : canvas->overlay->Object().GetAllInChildren<Button>(Inactive::Include))
    button.onClick.Add(this, &TutorialController::CompleteStage);
  stages[index].stageUI->SetActive(true);
}

void TutorialController::CompleteStage() {
  // Ignores clicks that arrive when the tutorial is not running, as `currentStage` then names no
  // open page.
  if (!IsActive) return;
  stages[currentStage].stageUI->SetActive(false);
  RunStage(currentStage + 1);
}

void TutorialController::CompleteTutorial() {
  TutorialBehaviour::CompleteTutorial();
  canvas->HideTutorialUI();
  BackButton::SetIsActive(true);
  Analytics::Send(AnalyticsEvent::FINISH_GARAGE_TUTORIAL);
}

}  // namespace tarvik
