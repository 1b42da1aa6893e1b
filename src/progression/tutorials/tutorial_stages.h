#pragma once

#include "progression/tutorials/tutorial_behaviour.h"

namespace tarvik {

class Animal;
class CameraTarget;
class CarController;
class CarSpawnPoint;
class FPSInputController;
class InteractiveObject;
class PlayerController;

/// One step of the tutorial above it. Each kind waits for one thing to happen.
class TutorialStage : public Component {
 public:
  using VoidDelegate = Event<>;

  StageEvents events;
  bool stopCar = false;
  bool stopPlayer = false;
  VoidDelegate onActivate;
  VoidDelegate onComplete;

  bool IsActive = false;

  virtual void Activate();
  virtual void Complete();

 protected:
  void OnCreate() override;
  Ref<CarController> SpawnedCar() const;
  /// Marks the object on the screen until the stage is complete.
  void Mark(SceneObject& object, const std::string& titleId);

  Ref<TutorialBehaviour> tutorial;

 private:
  void HoldCar(bool held);

  Ref<FPSInputController> fpsInput;
  Ref<CarSpawnPoint> carSpawn;
  Ref<CameraTarget> marker;
};

/// Waits for the player to walk up to a place. Online it waits for ever.
class TutorialStagePlayerMove : public TutorialStage {
 public:
  Ref<SceneObject> target;
  std::string textId;
  float distanceTreshold = 4;  ///< metres

  void Activate() override;

 protected:
  void OnCreate() override;
  void OnPhysicsStep() override;
  virtual bool HasArrived() const;

  Ref<PlayerController> player;
};

/// Waits for the thing at the target to come within his reach.
class TutorialStageMoveToInteractive : public TutorialStagePlayerMove {
  void OnCreate() override;
  bool HasArrived() const override;

  Ref<InteractiveObject> interactive;
};

class TutorialStagePlayerMoveToCar : public TutorialStagePlayerMove {
  bool HasArrived() const override;
};

class TutorialStagePlayerInCar : public TutorialStage {
 public:
  std::string textId;

  void Activate() override;
  void Complete() override;
};

/// Waits for the car to reach a place.
class TutorialStageCarMove : public TutorialStage {
 public:
  Ref<SceneObject> target;
  std::string textId;
  float distanceTreshold = 1;  ///< metres

  void Activate() override;

 private:
  void OnPhysicsStep() override;
};

/// Waits for one animal to be shot dead, or caught.
class TutorialStageAnimal : public TutorialStage {
 public:
  bool kill = true;
  bool grab = false;
  Ref<Animal> target;
  std::string targetTextId;

  void Activate() override;
  void Complete() override;
};

/// Shows a popup and a copy of a widget, and waits for a `TutorialButton` in one of them.
class TutorialStageGUI : public TutorialStage {
 public:
  Ref<SceneObject> highlightUI;
  Ref<SceneObject> popupUI;
  bool hideCanvasOnComplete = false;
  bool completeButtonInPopup = false;
  bool disablePopupButtons = false;  ///< those of the copy

  void Activate() override;
  void Complete() override;
};

}  // namespace tarvik
