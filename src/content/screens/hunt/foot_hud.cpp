/*
 * Builds the screen for hunting on foot: walking stick, sights, gun controls, buttons for things
 * within reach, gear and the controls dialog. `BuildFootHud` puts an `FPSCanvas` on the root, and
 * the helpers store widgets in it and send their input to it. Everything but the dialog goes under
 * a separate `Controls` area. `Layouts` describes the arrangements of the buttons; the dialog
 * draws a sketch of each and passes its places to `FPSGUISettings`. The mouse controls get the
 * fire button last, once it exists.
 */
#include "content/screens/hunt/hunt_screen.h"
#include "content/sound/sounds.h"
#include "data/ui/choosers.h"
#include "data/ui/slider_widgets.h"
#include "data/ui/timed_popup.h"
#include "hunt/controls/mouse_controls.h"
#include "hunt/controls/virtual_joistick.h"
#include "hunt/game_controller.h"
#include "hunt/hud/control_settings.h"
#include "hunt/hud/fps_canvas.h"
#include "platform/audio/audio_source.h"

namespace tarvik {
namespace {

/// A disc of that size whose middle lies `inward` from a corner.
Placement Disc(Vec2 corner, Vec2 inward, float size) {
  // The factor turns `inward` into a signed offset: the bottom right corner is (1, 0), which gives
  // (-1, 1), so {120, 130} becomes (-120, 130). At the bottom left both signs stay positive. It
  // works for corners only, as a coordinate of 0.5 would cancel the offset.
  return {corner, corner, Anchor::kCenter, inward * (1.f - 2.f * corner), Vec2(size)};
}

// `name` is for the card's object and `title` for the phrase on it; `places` goes both into the
// sketch and into the settings.
struct ButtonLayout {
  const char* name;
  const char* title;
  FPSGUISettings::GUIHolder places;
};

std::vector<ButtonLayout> Layouts() {
  using namespace Anchor;
  const Placement gunInfo{kBottom, kBottom, kBottom, {0, Theme::kMargin}, {330, kFit}};
  const Placement enter = Disc(kBottomRight, {375, 130}, 84),
                  grab = Disc(kBottomRight, {370, 250}, 96);
  const Placement fire = Disc(kBottomRight, {120, 130}, 140),
                  zoom = Disc(kBottomRight, {110, 285}, 92);
  // The places are positional: fire, zoom, gun info, enter, grab. Two swapped entries would still
  // compile, as all have the same type. In `LeftFire` the fire button is above the stick: the
  // stick ends at 255 and the button, 120 wide around 345, begins at 285.
  return {{"RightThumb", "layout_right", {fire, zoom, gunInfo, enter, grab}},
          {"LeftFire",
           "layout_left",
           {Disc(kBottomLeft, {110, 345}, 120), Disc(kBottomRight, {120, 130}, 120), gunInfo, enter,
            grab}},
          {"Compact",
           "layout_compact",
           {Disc(kBottomRight, {95, 100}, 104), Disc(kBottomRight, {85, 225}, 76), gunInfo,
            Disc(kBottomRight, {355, 130}, 72), Disc(kBottomRight, {355, 230}, 76)}}};
}

void AddStick(SceneObject& root, FPSCanvas& hud) {
  const auto area = Area(root, "Walking");
  const auto pad = Shape(area, "Stick", Theme::kGlass.WithAlpha(0.35f))
                       .Size(210, 210)
                       .Pin(Anchor::kBottomLeft, {25, 25});
  pad->outlineWidth = Theme::kEdgeWidth;
  pad->outlineColor = Theme::kEdge;
  // With the pivot in the middle the offset gives the disc's centre and replaces the one from
  // `Pin`, so the stick spans 45 to 255 both ways. `AddSketch` repeats the numbers 150 and 210 for
  // its dot, and the two must be changed together.
  pad.Box().SetPivot(Anchor::kCenter).SetOffset({150, 150});
  pad.Add<DragArea>();  // keeps the finger from also turning the view
  KeyHint(pad, Key::W).At(Anchor::kTop, {0, -8});
  KeyHint(pad, Key::A).At(Anchor::kLeft, {8, 0});
  KeyHint(pad, Key::S).At(Anchor::kBottom, {0, 8});
  KeyHint(pad, Key::D).At(Anchor::kRight, {-8, 0});
  VirtualJoistick& stick = area.Add<VirtualJoistick>();
  stick.joistick = pad.Box();
  stick.thumb = Shape(pad, "Thumb", Theme::kText.WithAlpha(0.55f)).Size(84, 84).At(Anchor::kCenter);
  stick.onPositionUpdate.Add(hud, &FPSCanvas::OnMove);
}

void AddSights(SceneObject& root, FPSCanvas& hud) {
  const auto dot = Shape(root, "Crosshair", kWhite.WithAlpha(0.9f)).Size(7, 7).At(Anchor::kCenter);
  dot->outlineWidth = 1.5f;
  dot->outlineColor = kBlack.WithAlpha(0.55f);

  const auto marker = Area(root, "HitMarker");
  for (int arm = 0; arm < 4; ++arm) {
    // The arms point to 45, 135, 225 and 315 degrees, which makes a diagonal cross. Each is 22
    // long with its middle 26 from the centre, so it covers 15 to 37 and leaves the crosshair
    // free.
    const Quat turn = Euler(0, 0, 45 + 90 * arm);
    Shape(marker, "Arm", Theme::kDanger)
        .Size(22, 5)
        .At(Anchor::kCenter, turn * kRight * 26.f)
        .Object()
        .SetLocalRotation(turn);
  }
  Fleeting(marker, 0.25f, 0.06f);
  AudioSource& tick = marker.Add<AudioSource>();
  tick.clip = Sounds::Load(Sounds::kHitMarker);
  // The sound starts whenever the marker is enabled, so whoever shows the marker need not play it.
  tick.playOnEnable = true;
  hud.hitMarker = marker;
}

void AddGunControls(SceneObject& root, FPSCanvas& hud) {
  // Fire, zoom and the gun info get no place here, since theirs depends on the chosen layout. The
  // mouse button is only a hint on this one; `BuildFootHud` hands the button to the mouse
  // controls.
  const auto fire = HoldIconButton(root, "Fire", Icon::Crosshairs, Look::Glass, 130);
  KeyHint(fire, Key::MouseLeft).At(Anchor::kBottom, {0, -10});
  hud.fireButton = fire;
  hud.zoomButton =
      IconButton(root, "Zoom", Icon::Binoculars, Look::Glass, 88).Shortcut(Key::MouseRight);
  hud.zoomButton->onClick.Add(hud, &FPSCanvas::OnZoomPressed);

  const auto column =
      Column(root, "GunActions").Pin(Anchor::kBottomRight, {200, 20}).Gap(34).Snug();
  const auto breath =
      HoldIconButton(column, "HoldBreath", Icon::Eye, Look::Glass, 76).Shortcut(Key::LeftShift);
  // Both ends of the press are needed: without the listener for release the breath would stay
  // held.
  breath->onPressed.Add(hud, [](FPSCanvas& self) { self.HoldBreath(true); });
  breath->onReleased.Add(hud, [](FPSCanvas& self) { self.HoldBreath(false); });
  IconButton(column, "Reload", Icon::Refresh, Look::Glass, 76)
      .Shortcut(Key::R)
      ->onClick.Add(hud, &FPSCanvas::OnReloadPressed);

  const auto info = Chip(root, "GunInfo").Pad({22, 8});
  hud.gunInfo.panel = info;
  hud.gunInfo.gunImage = Picture(info, "Picture", {}, {130, 50});
  const auto lines = Column(info, "Lines").Grow().Gap(0);
  hud.gunInfo.ammoText = Label(lines, "Ammo", {}, TextStyle::Number).Align(Anchor::kRight);
  hud.gunInfo.gunNameText = Label(lines, "Name", {}, TextStyle::Caption).Align(Anchor::kRight);
}

void AddReachControls(SceneObject& root, FPSCanvas& hud) {
  // Catch, enter and lock start hidden, and the HUD gets a reference to each so that it can show
  // them when they apply.
  hud.catchButton =
      IconButton(root, "Catch", Icon::Hand, Look::Primary, 96).Shortcut(Key::F).Hidden();
  hud.catchButton->onClick.Add(hud, &FPSCanvas::OnCatchPressed);
  const auto enter =
      IconButton(root, "EnterCar", Icon::Car, Look::Glass, 84).Shortcut(Key::G).Hidden();
  hud.enterButton = enter;
  enter->onClick.Add(hud, &FPSCanvas::OnCarEnterPressed);

  const auto lock = IconButton(root, "Lock", Icon::Unlock)
                        .Pin(Anchor::kBottomRight, {430, 90})
                        .Shortcut(Key::K)
                        .Hidden();
  lock->onClick.Add(hud, &FPSCanvas::OnOpenCloseCar);
  hud.closeButton = lock.Add<MultySpriteButton>();
  // The first sprite matches the icon that the button was created with, an open padlock.
  hud.closeButton->sprites = {Icon::Unlock, Icon::Lock};
  hud.closeButton->image = IconOf(lock);
}

void AddGear(SceneObject& root, FPSCanvas& hud) {
  const auto row = Row(root, "Gear").Pin(Anchor::kBottomRight, {0, 345}).Gap(16);
  const auto light = IconToggle(row, "Flashlight", Icon::Light).Shortcut(Key::L);
  light->onValueChanged.Add(hud, &FPSCanvas::SetFlashLightEnabled);
  hud.flashLightToggle = light;
  const auto trap = IconButton(row, "SetTrap", Icon::Paw).Shortcut(Key::T);
  trap->onClick.Add(hud, &FPSCanvas::OnSpawnTrapPressed);
  hud.trapPlaceButton = trap;
  hud.trapsCountText = Badge(trap, "Traps");

  const auto timer = Chip(root, "TrapTimer").Width(420).At(Anchor::kCenter, {0, -110}).Hidden();
  Label(timer, "Text", "hunt_stand_still");
  ProgressBar(timer, "Bar").Grow();
  hud.trapTimer = timer.Add<SliderTimer>();
  hud.trapTimer->seconds = 3;
  hud.trapTimer->timerText = Label(timer, "Time");
}

/// A small screen with a dot for each button.
void AddSketch(SceneObject& card, const FPSGUISettings::GUIHolder& places) {
  // The sketch is 192 by 115.2. A fire button of 140 at (-120, 130) becomes a dot of 22.4 at
  // (-19.2, 20.8).
  constexpr float kScale = 0.16f;
  const auto sketch = Shape(card, "Sketch", Theme::kWell, 8).Size(1200 * kScale, 720 * kScale);
  // Taken by value, because the loop scales each place while the settings need the originals at
  // full size. The last entry stands for the walking stick, which is the same in all layouts.
  for (Placement place :
       {places.fire, places.zoom, places.grab, Disc(Anchor::kBottomLeft, {150, 150}, 210)}) {
    // The comparison has to come before the scaling, after which the copy no longer equals
    // `places.fire`.
    const Color color = place == places.fire ? Theme::kAccent : Theme::kMuted;
    // Only offset and size shrink. The anchors are relative to the parent and hold for the small
    // screen as they are.
    place.offset *= kScale;
    place.size *= kScale;
    Shape(sketch, "Dot", color).Box().SetPlacement(place);
  }
}

// Gets the root and not the `Controls` area, so the dialog isn't among the controls that the HUD
// can switch off while it is open.
void AddSettings(SceneObject& root, FPSCanvas& hud) {
  FPSGUISettings& settings = root.Add<FPSGUISettings>();
  settings.showOnStart = true;
  const Window window = HuntDialog(root, "FootControls", "hunt_controls", 780);
  const auto choices = Row(window.body, "Layouts");
  choices.Add<ToggleGroup>();
  for (const ButtonLayout& layout : Layouts()) {
    const auto card = CardToggle(choices, layout.name).Grow();
    AddSketch(card, layout.places);
    Label(card, "Label", layout.title).Align(Anchor::kCenter);
    // Added in the order of the cards, so a card and its places have the same index.
    settings.settings.push_back(layout.places);
  }
  settings.senstivitySlider =
      SliderBar(SettingRow(window.body, "Sensitivity", "hunt_sensitivity"), "Slider");
  TextButton(window.body, "Done", "hunt_done", Look::Primary, Icon::Check)
      .Shortcut(Key::Return)
      ->onClick.Add(settings, &FPSGUISettings::HideSettings);
  window.close->onClick.Add(settings, &FPSGUISettings::HideSettings);

  settings.onSettingsShown.Add(window.group, &GUIGroup::Show);
  // The HUD is told of opening and closing by the same events that move the window, so the two
  // can't get out of step whichever button closes the dialog.
  settings.onSettingsShown.Add(hud, [](FPSCanvas& self) { self.SetSettingsVisible(true); });
  settings.onSettingsHide.Add(window.group, &GUIGroup::Hide);
  settings.onSettingsHide.Add(hud, [](FPSCanvas& self) { self.SetSettingsVisible(false); });
}

}  // namespace

void BuildFootHud(SceneObject& canvas, GameController& game, MouseControls& mouse) {
  const auto root = Area(canvas, "OnFoot");
  FPSCanvas& hud = root.Add<FPSCanvas>();
  game.fpsCanvas = hud;
  const auto controls = Area(root, "Controls");
  hud.controls = controls;

  // Comes first among the controls, so the buttons and the stick lie in front of it, and only
  // touches that miss them turn the view.
  const auto aim = DragSurface(controls, "Aim");
  aim->onDrag.Add(hud, &FPSCanvas::OnDrag);
  aim->onPressed.Add(mouse, &MouseControls::OnViewPressed);
  mouse.onMotion.Add(hud, &FPSCanvas::OnMouseLook);

  AddSights(controls, hud);
  AddStick(controls, hud);
  AddGunControls(controls, hud);
  AddReachControls(controls, hud);
  AddGear(controls, hud);
  AddSettings(root, hud);
  // Must follow `AddGunControls`, which sets `hud.fireButton`; any earlier, the mouse would be
  // given an empty reference.
  mouse.fireButton = hud.fireButton;
}

}  // namespace tarvik
