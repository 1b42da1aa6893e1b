/*
 * Builds the screen for driving: steering, pedals, gauges, a row of actions and the dialog that
 * chooses how to steer. `BuildCarHud` creates a hidden root with a `Dashboard` on it, and the
 * helpers store their widgets in that dashboard. Dragging the background and moving the mouse both
 * swivel the chase camera. The dialog is opened and closed through the events of `CarGUISettings`,
 * so its buttons call the settings and never the window.
 */
#include "content/screens/hunt/hunt_screen.h"
#include "hunt/controls/mouse_controls.h"
#include "hunt/game_controller.h"
#include "hunt/hud/control_settings.h"
#include "hunt/utility/scene_helpers.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/chase_camera.h"
#include "platform/vehicle/vehicle_settings.h"
#include "vehicles/ui/car_canvas.h"

namespace tarvik {
namespace {

// A drag of 100 pixels turns the camera by 20 degrees.
constexpr float kSwivelPerPixel = 0.2f;  ///< degrees

/// The dashboard reads the driving keys itself, so this only shows one.
Piece<HoldButton> Pedal(SceneObject& parent, const char* name, Icon icon, Key key, float size) {
  const auto pedal = HoldIconButton(parent, name, icon, Look::Glass, size);
  KeyHint(pedal, key).At(Anchor::kBottom, {0, -10});
  return pedal;
}

// Builds the two arrows and the wheel in the same corner. They are alternatives, and the dashboard
// gets both sets.
void AddSteering(SceneObject& root, Dashboard& dashboard) {
  const auto buttons = Row(root, "Steering").Pin(Anchor::kBottomLeft, {20, 30}).Gap(26);
  dashboard.leftButton = Pedal(buttons, "Left", Icon::ChevronLeft, Key::A, 124);
  dashboard.rightButton = Pedal(buttons, "Right", Icon::ChevronRight, Key::D, 124);

  const auto grip =
      Shape(root, "Wheel", Theme::kGlass).Size(250, 250).Pin(Anchor::kBottomLeft, {20, 10});
  // Takes the finger's drag, which would otherwise reach the surface behind it that swivels the
  // camera.
  grip.Add<DragArea>();
  SteeringWheel& wheel = grip.Add<SteeringWheel>();
  // The fill is clear, so only the outline shows, as a ring. Spokes and hub are its children and
  // turn along with it, while the grip that takes the touch stays still.
  const auto rim = Shape(grip, "Rim", kClear).Size(226, 226).At(Anchor::kCenter);
  rim->outlineWidth = 20;
  rim->outlineColor = Theme::kText;
  Shape(rim, "Spokes", Theme::kText, 0).Size(196, 22).At(Anchor::kCenter);
  // Its middle lies 50 above the hub's and it is 96 high, so it runs from 2 to 98. That is as far
  // out as the horizontal bar reaches, being 196 wide.
  Shape(rim, "Spoke", Theme::kText, 0).Size(22, 96).At(Anchor::kCenter, {0, -50});
  Shape(rim, "Hub", Theme::kAccent).Size(62, 62).At(Anchor::kCenter);
  wheel.picture = rim;
  dashboard.steeringWheel = wheel;
}

void AddPedals(SceneObject& root, Dashboard& dashboard) {
  // Aligned at the bottom because the pedals differ in size, 110 and 144, and should stand on one
  // line.
  const auto row =
      Row(root, "Pedals").Pin(Anchor::kBottomRight, {20, 30}).Gap(24).Align(Anchor::kBottom);
  dashboard.brakePedal = Pedal(row, "Brake", Icon::ChevronDown, Key::S, 110);
  dashboard.gasPedal = Pedal(row, "Gas", Icon::ChevronUp, Key::W, 144);
}

void AddGauges(SceneObject& root, Dashboard& dashboard) {
  const auto chip = Chip(root, "Gauges").Width(300).Pin(Anchor::kBottom).Pad({24, 10});
  // The fixed width and right alignment keep the unit in place when the speed goes from one digit
  // to three.
  dashboard.speedText = Label(chip, "Speed", {}, TextStyle::Title).Width(64).Align(Anchor::kRight);
  Label(chip, "Unit", "hunt_kmh", TextStyle::Caption);
  const auto track = Shape(chip, "Revs", Theme::kWell).Grow().Height(10);
  dashboard.rpmGauge = Shape(track, "Fill", Theme::kAccent).Fill();
  dashboard.gearText = Label(chip, "Gear", {}, TextStyle::Number).Width(24);
}

void AddActions(SceneObject& root, Dashboard& dashboard, GameController& game,
                ChaseCamera& camera) {
  // Clears the pedals below, which start at 30 and reach up to 174 with the 144 of the gas pedal.
  const auto row = Row(root, "CarActions").Pin(Anchor::kBottomRight, {20, 225}).Gap(18);
  dashboard.handbrake =
      Pedal(row, "Handbrake", Icon::Stop, VehicleSettings::Instance().handbrakeKey, Theme::kTouch);
  IconButton(row, "Headlights", Icon::Light)
      .Shortcut(Key::L)
      ->onClick.Add(dashboard, [](Dashboard& self) {
        // With no car on the dashboard a tap does nothing.
        if (self.Car()) self.Car()->lowBeams = !self.Car()->lowBeams;
      });
  IconButton(row, "View", Icon::Camera)
      .Shortcut(Key::C)
      ->onClick.Add(camera, &ChaseCamera::ChangeCamera);
  const auto exit = IconButton(row, "ExitCar", Icon::Exit, Look::Glass, 84);
  // A hint rather than a `Shortcut`, as on the pedals: it shows the key without tying it to this
  // button.
  KeyHint(exit, VehicleSettings::Instance().enterExitKey).At(Anchor::kBottom, {0, -10});
  exit->onClick.Add(game, &GameController::ExitCar);
}

void AddSettings(SceneObject& root) {
  CarGUISettings& settings = root.Add<CarGUISettings>();
  settings.showOnStart = true;
  const Window window = HuntDialog(root, "CarControls", "hunt_steering", 780);
  const auto choices = Row(window.body, "Modes");
  choices.Add<ToggleGroup>();
  const std::tuple<CarGUISettings::Mode, const char*, const char*, Icon> modes[] = {
      {CarGUISettings::kTilt, "ByTilt", "steer_tilt", Icon::Phone},
      {CarGUISettings::kButtons, "ByButtons", "steer_buttons", Icon::Gamepad},
      {CarGUISettings::kWheel, "ByWheel", "steer_wheel", Icon::Wheel}};
  for (const auto& [mode, name, title, icon] : modes) {
    const auto card = CardToggle(choices, name).Grow();
    Symbol(card, "Icon", icon, 72);
    Label(card, "Label", title).Align(Anchor::kCenter);
    // The toggle that goes off reports a change as well. Without the check, going from tilt to
    // wheel could apply tilt again.
    card->onValueChanged.Add(settings, [mode = mode](CarGUISettings& self, bool on) {
      if (on) self.ApplySettings(mode);
    });
    // Each time the dialog opens, the cards are set from the mode in force, so the mark is right
    // even if the mode was changed in another way.
    settings.onSettingsShown.Add(card, [&settings, mode = mode](Toggle& self) {
      self.SetOn(settings.SelectedSettings() == mode);
    });
  }
  Label(window.body, "Note", "steer_note", TextStyle::Caption).Align(Anchor::kCenter);
  TextButton(window.body, "Done", "hunt_done", Look::Primary, Icon::Check)
      .Shortcut(Key::Return)
      ->onClick.Add(settings, &CarGUISettings::HideSettings);
  window.close->onClick.Add(settings, &CarGUISettings::HideSettings);
  // Every way of closing goes through `HideSettings`, and the window merely follows the events.
  // Hiding the window directly would leave the settings believing that they are still open.
  settings.onSettingsShown.Add(window.group, &GUIGroup::Show);
  settings.onSettingsHide.Add(window.group, &GUIGroup::Hide);
  // The exit key works under the panel, which must not leave the rest of the screen hidden.
  root.Add<ObjectEvents>().onDisabled.Add(
      settings, [group = Ref<GUIGroup>(window.group)](CarGUISettings& self) {
        // Acts only if the dialog is open and this object itself was switched off, as happens on
        // leaving the car. When just a parent is disabled, `IsActiveSelf` stays true and nothing
        // is done.
        if (group->IsShown() && !self.Object().IsActiveSelf()) self.HideSettings();
      });
}

}  // namespace

void BuildCarHud(SceneObject& canvas, GameController& game, MouseControls& mouse,
                 ChaseCamera& camera) {
  const auto root = Area(canvas, "InCar").Hidden();
  Dashboard& dashboard = root.Add<Dashboard>();
  game.carCanvas = root.Add<CarCanvas>();

  // Created before the controls, so that they lie in front of it and get their own touches.
  const auto look = DragSurface(root, "LookRound");
  look->onDrag.Add(camera, [](ChaseCamera& self, const PointerEvent& finger) {
    self.Swivel(finger.delta.x * kSwivelPerPixel);
  });
  look->onPressed.Add(mouse, &MouseControls::OnViewPressed);
  mouse.onMotion.Add(camera, [](ChaseCamera& self, Vec2 motion) {
    // The mouse reports its motion to the foot screen too, so the chase camera may react only
    // while it is in use.
    if (self.IsActiveAndEnabled()) self.Swivel(motion.x * kSwivelPerPixel);
  });

  AddSteering(root, dashboard);
  AddPedals(root, dashboard);
  AddGauges(root, dashboard);
  AddActions(root, dashboard, game, camera);
  AddSettings(root);
}

}  // namespace tarvik
