/*
 * Implements the steps of a tutorial, each waiting for its own condition. The tutorial calls
 * Activate(), which applies the holds on the car and the player; the derived stage then sets its
 * marker and listeners. Some stages test a distance or focus on every physics step, others wait
 * for a global event or a click, and all of them end in Complete(). The base Complete() undoes the
 * holds and raises `onComplete`, from which the tutorial starts the next stage, so overrides do
 * their own cleaning up before calling it.
 */
#include "progression/tutorials/tutorial_stages.h"

#include <algorithm>

#include "data/save/game_data.h"
#include "data/ui/gui_group.h"
#include "hunt/cameras/camera_target.h"
#include "hunt/events/global_events.h"
#include "hunt/player/fps_input_controller.h"
#include "hunt/player/player_controller.h"
#include "hunt/wildlife/animal.h"
#include "platform/core/log.h"
#include "platform/ui/controls/button.h"
#include "platform/vehicle/car_controller.h"
#include "progression/tutorials/tutorial_canvas.h"
#include "vehicles/car/car_spawn_point.h"

namespace tarvik {

void TutorialStage::OnCreate() {
  // A stage must lie below a TutorialBehaviour, as the later methods use `tutorial` without a
  // check.
  tutorial = Object().GetInParents<TutorialBehaviour>();
  fpsInput = Find<FPSInputController>();
  carSpawn = Find<CarSpawnPoint>();
  events.init.Raise();
}

Ref<CarController> TutorialStage::SpawnedCar() const { return carSpawn ? carSpawn->Car : nullptr; }

void TutorialStage::Mark(SceneObject& object, const std::string& titleId) {
  marker = CameraTarget::AddTarget(object, titleId, true, true);
}

void TutorialStage::HoldCar(bool held) {
  const Ref<CarController> car = SpawnedCar();
  if (!stopCar || !car) return;
  car->SetPlayerControl(!held);
  car->brakeInput = held ? 1 : 0;
  // The gas is cleared both on holding and on letting go, so no earlier input drives the car off
  // when the brake goes from 1 to 0.
  car->gasInput = 0;
}

void TutorialStage::Activate() {
  events.activate.Raise();
  if (tutorial->logStates) Log::Info("Activate stage {0}", Object().name);
  onActivate.Raise();
  IsActive = true;
  HoldCar(true);
  // Also turns the input on for a stage that does not stop the player, whatever state it was in.
  if (fpsInput) fpsInput->SetEnabled(!stopPlayer);
}

void TutorialStage::Complete() {
  if (marker) marker->DestroyComponent();
  events.complete.Raise();
  if (tutorial->logStates) Log::Info("Complete stage {0}", Object().name);
  IsActive = false;
  HoldCar(false);
  if (fpsInput) fpsInput->SetEnabled(true);
  // Must stay last: the tutorial activates the next stage inside this call. If the car and the
  // input were released after it, that would undo the holds the next stage has just set.
  onComplete.Raise();
}

void TutorialStagePlayerMove::OnCreate() {
  TutorialStage::OnCreate();
  // A disabled component gets no physics steps, so the arrival test, which needs `player`, is not
  // reached.
  if (GameData::IsOnline()) return SetEnabled(false);
  player = Find<PlayerController>();
}

void TutorialStagePlayerMove::Activate() {
  TutorialStage::Activate();
  Mark(target, textId);
}

void TutorialStagePlayerMove::OnPhysicsStep() {
  if (IsActive && HasArrived()) Complete();
}

bool TutorialStagePlayerMove::HasArrived() const {
  return Distance(target->Position(), player->Object().Position()) < distanceTreshold;
}

void TutorialStageMoveToInteractive::OnCreate() {
  TutorialStagePlayerMove::OnCreate();
  interactive = target->GetInChildren<InteractiveObject>();
}

bool TutorialStageMoveToInteractive::HasArrived() const {
  // Goes by what is in focus instead of by distance, so `distanceTreshold` has no effect here.
  return std::ranges::count(GlobalEvents::Instance()->focusedObjects, interactive) > 0;
}

bool TutorialStagePlayerMoveToCar::HasArrived() const { return player->IsPlayerCarNear(); }

void TutorialStagePlayerInCar::Activate() {
  TutorialStage::Activate();
  if (const Ref<CarController> car = SpawnedCar()) Mark(car->Object(), textId);
  GlobalEvents::onPlayerInCar.Add(this, [this](bool inCar) {
    if (inCar) Complete();
  });
}

void TutorialStagePlayerInCar::Complete() {
  // Stops listening first, so getting into a car later cannot complete this stage a second time.
  GlobalEvents::onPlayerInCar.RemoveAll(this);
  TutorialStage::Complete();
}

void TutorialStageCarMove::Activate() {
  TutorialStage::Activate();
  Mark(target, textId);
}

void TutorialStageCarMove::OnPhysicsStep() {
  // Looks the car up on each step while active, so a car that is spawned after the stage began is
  // found too.
  const Ref<CarController> car = IsActive ? SpawnedCar() : nullptr;
  if (car && Distance(target->Position(), car->Object().Position()) < distanceTreshold) Complete();
}

void TutorialStageAnimal::Activate() {
  TutorialStage::Activate();
  // Well over a living one, where it does not hide what he is to aim at.
  if (target) Mark(target->Object().AddChild("Marker", kUp * (kill ? 3.4f : 1)), targetTextId);
  // A hit that only wounds the animal does not count; the stage waits for a hit after which it is
  // dead. With both `kill` and `grab` set, whichever happens first completes it.
  GlobalEvents::onAnimalHit.Add(this, [this](Animal& animal, Bullet&) {
    if (kill && target == &animal && animal.IsDead()) Complete();
  });
  GlobalEvents::onAnimalPickedUp.Add(this, [this](Animal& animal) {
    if (grab && target == &animal) Complete();
  });
}

void TutorialStageAnimal::Complete() {
  GlobalEvents::onAnimalHit.RemoveAll(this);
  GlobalEvents::onAnimalPickedUp.RemoveAll(this);
  TutorialStage::Complete();
}

void TutorialStageGUI::Activate() {
  TutorialStage::Activate();
  if (highlightUI) highlightUI->SetActive(true);
  // The copy has to be on the overlay before the search below, which looks there for marked
  // buttons unless the popup holds them.
  tutorial->canvas->ShowTutorialUI(highlightUI);
  popupUI->SetActive(true);

  SceneObject& overlay = tutorial->canvas->overlay->Object();
  SceneObject& root = completeButtonInPopup ? *popupUI : overlay;
  for (TutorialButton& marked : root.GetAllInChildren<TutorialButton>(Inactive::Include)) {
    marked.button().onClick.Add(this, [this] {
      // The popup is hidden, not destroyed, and its buttons keep this listener, so clicks count
      // only while the stage runs.
      if (IsActive) Complete();
    });
  }
  if (!disablePopupButtons) return;
  for (Button& button : overlay.GetAllInChildren<Button>(Inactive::Include))
    button.interactable = false;
}

void TutorialStageGUI::Complete() {
  // Without hiding, the overlay stays up with its copies removed, ready for the next stage.
  hideCanvasOnComplete ? tutorial->canvas->HideTutorialUI() : tutorial->canvas->ClearCanvas();
  popupUI->SetActive(false);
  TutorialStage::Complete();
}

}  // namespace tarvik
