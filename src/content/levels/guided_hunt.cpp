#include "content/levels/guided_hunt.h"

#include <algorithm>

#include "content/levels/garage.h"
#include "content/levels/hunt.h"
#include "content/screens/hunt/hunt_screen.h"
#include "content/screens/progress/tutorial_pieces.h"
#include "content/templates/animal_templates.h"
#include "data/ui/popups.h"
#include "data/ui/slider_widgets.h"
#include "hunt/environment/day_time_cycle.h"
#include "hunt/game_controller.h"
#include "hunt/hud/fps_canvas.h"
#include "hunt/hud/game_ui_holder.h"
#include "hunt/objects/camp_fire.h"
#include "hunt/wildlife/animal.h"
#include "hunt/wildlife/animal_zones.h"
#include "platform/input/input.h"
#include "progression/tutorials/in_game_tutorial.h"
#include "progression/tutorials/tutorial_stages.h"
#include "vehicles/car/car_spawn_point.h"
#include "vehicles/haulage/car_trunk.h"

namespace tarvik {
namespace {

void Show(SceneObject& object) { object.SetActive(true); }
void Hide(SceneObject& object) { object.SetActive(false); }

/// Keeps the hunter still while his trap is being set.
class TrapSetting : public TutorialStage {
 public:
  explicit TrapSetting(GameController& game) : game(game) { stopPlayer = true; }

  void Activate() override {
    TutorialStage::Activate();
    game->SpawnTrap();
    StartRoutine(AwaitTrap());
  }

 private:
  Routine AwaitTrap() {
    co_await Seconds(game->fpsCanvas->trapTimer->seconds + 0.5f);
    Complete();
  }

  Ref<GameController> game;
};

/// Gives the sum of a catch its time on the screen, before a popup comes over it.
class RewardShown : public TutorialStage {
 public:
  void Activate() override {
    TutorialStage::Activate();
    StartRoutine(AwaitReward());
  }

 private:
  Routine AwaitReward() {
    co_await NextFrame();
    const Ref<RewardPopup> reward = RewardPopup::Instance();
    while (reward && reward->ui->IsShown()) co_await NextFrame();
    Complete();
  }
};

/// The drive to the unload place, which ends as soon as the place offers its button: the front of
/// a long car comes within reach of it well before the car's middle nears the place's centre, and
/// a newcomer who unloads meanwhile would leave the lesson nothing to teach.
class DriveToUnload : public TutorialStageCarMove {
 public:
  Ref<Button> unload;

  void Activate() override {
    TutorialStageCarMove::Activate();
    StartRoutine(AwaitOffer());
  }

 private:
  Routine AwaitOffer() {
    while (IsActive && !unload->IsActiveAndEnabled()) co_await NextFrame();
    if (IsActive) Complete();
  }
};

/// Shows a task's hint only while the control that it speaks of is on the screen, as when the
/// hunter steps away from the car again before getting in.
class HintWithControl : public Component {
 public:
  Ref<TutorialStage> stage;
  Ref<SceneObject> hint;
  Ref<SceneObject> control;

 private:
  void OnLateFrame() override {
    if (stage->IsActive) hint->SetActive(control->IsActive());
  }
};

/// Adds stages to the tutorial, in their order. Each is named by the id of its text.
struct Script {
  SceneObject& stages;
  SceneObject& popups;
  SceneObject& hints;

  /// Something to do in the world, with a line of advice at the top of the screen.
  template <class Stage>
  Stage& Task(const char* id) const {
    Stage& stage = stages.AddChild(id).Add<Stage>();
    const auto hint = Panel(hints, id).Width(600).Pin(Anchor::kTop).Pad({20, 12}).Hidden();
    hint.Box().blocksPointers = false;
    Label(hint, "Text", id, TextStyle::Paragraph).Align(Anchor::kCenter);
    stage.events.activate.Add(hint.Object(), Show);
    stage.events.complete.Add(hint.Object(), Hide);
    return stage;
  }

  template <class Stage>
  Stage& GoTo(const char* id, SceneObject& target, const char* marker) const {
    Stage& stage = Task<Stage>(id);
    stage.target = target;
    stage.textId = marker;
    return stage;
  }

  /// A popup that ends with a press on the control it points at, or on that control's key. It frees
  /// the pointer, which can then reach the control.
  TutorialStageGUI& Press(const char* id, Control& control) const {
    TutorialStageGUI& stage = Popup(id);
    stage.highlightUI = Tutorials::Spotlight(control.Object(), control.shortcut);
    stage.events.activate.Add(control.Object(), Show);
    stage.events.activate.Add([] { Input::CapturePointer(false); });
    return stage;
  }

  /// A popup that ends with its own button, or its key. It leaves a captured pointer captured, so
  /// that someone who looks round with the mouse goes on looking without a click.
  TutorialStageGUI& Tell(const char* id, const char* button = "tutorial_next") const {
    TutorialStageGUI& stage = Popup(id);
    Tutorials::AddNext(stage.popupUI, button);
    stage.completeButtonInPopup = stage.disablePopupButtons = true;
    return stage;
  }

  TutorialStageGUI& Popup(const char* id) const {
    auto& stage = stages.AddChild(id).Add<TutorialStageGUI>();
    stage.popupUI = Tutorials::Popup(popups, id);
    stage.stopPlayer = stage.hideCanvasOnComplete = true;
    return stage;
  }
};

/// A deer that stands where it is put whatever it sees or hears, at the range that its marker
/// shows from the stand.
Animal& AddTameDeer(SceneObject& parent, Vec3 place) {
  SceneObject& glade = parent.AddChild("Glade", place);
  glade.Add<AnimalZone>().radius = 4;
  Animal& deer = Instantiate(AnimalTemplate("Deer"), {place, Euler(0, 90, 0)}, glade)
                     .SetActive(false)
                     .Get<Animal>();
  deer.useOverlap = deer.escapeOnShoot = false;
  // Without the stages in which it moves it falls back on standing.
  std::erase_if(deer.stages, [](const Animal::StageConfig& stage) { return stage.moveSpeed > 0; });
  return deer;
}

SceneObject& FireNearest(Vec3 point) {
  const auto away = [point](CampFire& fire) { return Distance(fire.Object().Position(), point); };
  return std::ranges::min(FindAll<CampFire>(), {}, away)->Object();
}

void TeachHunting(const Script& script, const HuntSite& site, GameController& game,
                  SceneObject& props) {
  const FPSCanvas& hud = game.fpsCanvas;
  script.Tell("lesson_welcome");
  script.GoTo<TutorialStageMoveToInteractive>("lesson_fire", FireNearest(site.start.car),
                                              "lesson_fire_marker");
  // While he stands at the fire, where the hand button is up.
  script.Press("lesson_light", hud.catchButton)
      .events.complete.Add(game, &GameController::InteractWithFocusedObjects);
  script.GoTo<TutorialStagePlayerMove>("lesson_walk", props.AddChild("Stand", site.lesson->stand),
                                       "lesson_walk_marker");

  // It appears only now, since a deer shot too early would leave nothing to practise on.
  Animal& deer = AddTameDeer(props, site.lesson->quarry);
  TutorialStageGUI& aiming = script.Tell("lesson_aim");
  aiming.highlightUI = Tutorials::Spotlight(hud.zoomButton->Object());
  aiming.events.activate.Add(deer.Object(), Show);
  for (const bool grab : {false, true}) {
    auto& stage = script.Task<TutorialStageAnimal>(grab ? "lesson_catch" : "lesson_shoot");
    stage.target = deer;
    stage.targetTextId = "species_Deer";
    stage.kill = !grab;
    stage.grab = grab;
  }

  script.stages.AddChild("RewardShown").Add<RewardShown>();
  script.Press("lesson_trap", hud.trapPlaceButton);
  script.stages.AddChild("TrapSetting").Add<TrapSetting>(game);
}

void TeachHauling(const Script& script, const HuntSite& site, GameController& game,
                  Button& unload) {
  CarSpawnPoint& parking = Find<CarSpawnPoint>();
  script.GoTo<TutorialStagePlayerMoveToCar>("lesson_return", parking.Object(), "lesson_car_marker");
  auto& getIn = script.Task<TutorialStagePlayerInCar>("lesson_get_in");
  getIn.textId = "lesson_car_marker";
  Button& enter = game.fpsCanvas->enterButton;
  getIn.events.activate.Add(enter, [](Button& self) { self.interactable = true; });
  auto& hint = getIn.Object().Add<HintWithControl>();
  hint.stage = getIn;
  hint.hint = script.hints.FindChild("lesson_get_in");
  hint.control = enter.Object();

  // The lesson's marker takes the place of the unload place's own, which the catch has lit.
  UnloadPlace& place = Find<UnloadPlace>();
  auto& drive = script.GoTo<DriveToUnload>("lesson_drive", place.Object(), "marker_unload");
  drive.distanceTreshold = site.unloadRadius - 1;
  drive.unload = unload;
  drive.events.activate.Add(place, [](UnloadPlace& self) { self.SetHighlited(false); });
  TutorialStageGUI& unloading = script.Press("lesson_unload", unload);
  unloading.stopCar = true;
  unloading.events.complete.Add(game, &GameController::UnloadTrunk);
  script.Tell("lesson_done", "lesson_collect").stopCar = true;
}

}  // namespace

void AddGuidedHunt(const HuntSite& site, GameController& game, const HuntScreen& screen) {
  SceneObject& popups = Tutorials::AddCanvas();
  SceneObject& props = SceneObject::Create("LessonProps");
  auto& tutorial = SceneObject::Create("GuidedHunt").Add<InGameTutorial>();
  tutorial.prefsTag = Tutorials::kGuidedHunt;
  tutorial.runOnStart = true;
  tutorial.mainObjects = site.lesson->wildlife;
  tutorial.tutorialObjects = props;
  tutorial.loadSceneOnComplete = kGarageScene;
  // A longer day, so that a newcomer who takes his time still hunts and hauls by daylight.
  tutorial.events.activate.Add(
      Find<DayTimeCycle>(),
      [day = site.lesson->dayDuration](DayTimeCycle& sun) { sun.dayDuration = day; });

  // The trap and the car wait for their turn: either could kill the deer, or be spent too early.
  tutorial.events.activate.Add(game.fpsCanvas->trapPlaceButton->Object(), Hide);
  tutorial.events.activate.Add(game.fpsCanvas->enterButton,
                               [](Button& self) { self.interactable = false; });

  const Script script{tutorial.Object(), popups, Area(screen.overlay, "Lesson")};
  TeachHunting(script, site, game, props);
  TeachHauling(script, site, game, screen.unloadButton);

  // A restart, after a death or from the pause panel, begins the lesson again.
  for (const Ref<SceneObject>& ways : {screen.pauseActions, screen.deathBody}) {
    Button& restart = ways->FindChild("Restart")->Get<Button>();
    tutorial.events.activate.Add(restart, [&tutorial, holder = screen.holder](Button& self) {
      self.onClick.Remove(holder, &GameUIHolder::OnRestartButtonPressed);
      self.onClick.Add(tutorial, &InGameTutorial::Restart);
    });
  }
}

}  // namespace tarvik
