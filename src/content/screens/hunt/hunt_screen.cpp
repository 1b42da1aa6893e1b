/*
 * Assembles the hunt's screen in code: one canvas that carries the scope, the target markers, the
 * two control HUDs, an overlay layer and a window layer. BuildHuntScreen runs the builders in an
 * order they depend on, because later ones reach for components and child names that earlier ones
 * made. Much of the behaviour is wired through events on activation: a window that shows can pause
 * the game, free the pointer or hide the mouse hint. What other code has to reach afterwards is
 * handed out through HuntScreen and through the GameUIHolder on the canvas.
 */
#include "content/screens/hunt/hunt_screen.h"

#include "content/art/art_cache.h"
#include "content/levels/hunt.h"
#include "content/sound/background_music.h"
#include "content/sound/sounds.h"
#include "content/templates/animal_templates.h"
#include "content/templates/species.h"
#include "data/app/back_button.h"
#include "data/app/pause_controller.h"
#include "data/save/player_money.h"
#include "data/ui/popups.h"
#include "data/ui/slider_widgets.h"
#include "hunt/cameras/camera_target.h"
#include "hunt/controls/mouse_controls.h"
#include "hunt/environment/water.h"
#include "hunt/game_controller.h"
#include "hunt/hud/control_settings.h"
#include "hunt/hud/fps_canvas.h"
#include "hunt/hud/game_ui_holder.h"
#include "hunt/statistics/session_stats.h"
#include "hunt/utility/scene_helpers.h"
#include "hunt/weapons/gun_v2.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/render/texture.h"
#include "vehicles/haulage/car_trunk.h"
#include "vehicles/ui/car_canvas.h"

namespace tarvik {
namespace {

// Side of the square lens picture. The black shapes around it are placed from the same number, so
// the two change together.
constexpr float kScopeSize = 720;

SceneObject& AddScope(SceneObject& canvas) {
  const auto overlay = Area(canvas, "Scope").Hidden();
  Scope& scope = overlay.Add<Scope>();
  const auto lens = Picture(overlay, "Lens", {}, Vec2(kScopeSize)).At(Anchor::kCenter);
  scope.scopeImage = lens;
  for (const Vec2& side : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
    // Four black squares leave a square hole for the lens. Each centre lies (3000 + 720 - 4) / 2 =
    // 1858 from the middle and each square reaches 1500 back, so its inner edge is at 358. The
    // lens ends at 360, and the overlap of 2 keeps a gap from showing between them.
    constexpr float kBeyondAnyScreen = 3000;
    Shape(overlay, "Tube", kBlack, 0)
        .Size(kBeyondAnyScreen, kBeyondAnyScreen)
        .At(Anchor::kCenter, side * (kBeyondAnyScreen + kScopeSize - 4) / 2.f);
  }
  scope.distanceText =
      Label(lens, "Range", {}, TextStyle::Hud).At(Anchor::kCenter, {110, -60}).Tint(Theme::kAccent);
  return overlay;
}

/// A look through the scope shows the world alone, without the markers over it.
void HideWhileScoped(SceneObject& scope, SceneObject& markers) {
  // Only the alpha changes, so the markers object stays active and its components are not disabled
  // while the scope is up.
  CanvasGroup& veil = markers.Add<CanvasGroup>();
  veil.blocksPointers = false;
  ObjectEvents& scoped = scope.Add<ObjectEvents>();
  scoped.onEnabled.Add(veil, [](CanvasGroup& self) { self.alpha = 0; });
  scoped.onDisabled.Add(veil, [](CanvasGroup& self) { self.alpha = 1; });
}

std::shared_ptr<Texture> Vignette() {
  return Cached<Texture>("Vignette", [] {
    auto texture = std::make_shared<Texture>(64, 64);
    texture->Paint([](Vec2 uv) {
      // The alpha grows with the distance from the middle: 0 up to a distance of 0.25, 0.5 at the
      // middle of an edge (distance 0.5) and about 0.98 in a corner (distance 0.71). The texture
      // is white so that the tint of the picture decides the colour.
      return kWhite.WithAlpha(SmoothStep(0.25f, 0.75f, Distance(uv, Vec2(0.5f))));
    });
    return texture;
  });
}

// Builds two effects for an injury, a very short flash over the whole screen and a red rim that
// lasts longer. Both start inactive through Fleeting, and activating one plays it.
void AddWounds(SceneObject& overlay, GameUIHolder& holder) {
  const auto flash = Shape(overlay, "DamageFlash", Theme::kDanger.WithAlpha(0.22f), 0).Fill();
  Fleeting(flash, 0.05f, 0.08f);
  // The sound sits on the flash, so activating the flash also starts it. Fleeting has already
  // deactivated the object, so playOnEnable can't fire while the screen is being built.
  AudioSource& cry = flash.Add<AudioSource>();
  const auto rim =
      Picture(overlay, "DamageRim", Vignette()).Fill().Tint(Color::Hex(0xa01408).WithAlpha(0.75f));
  // The texture is square and the screen is not, so the ring has to stretch to reach all four
  // edges.
  rim->preserveAspect = false;
  Fleeting(rim, 0.5f, 0.25f);
  cry.clip = Sounds::Load(Sounds::kHurt);
  cry.playOnEnable = true;
  holder.damageUI = flash;
  holder.damageImage = rim;
}

/// A chip with an icon and a bar that shows its value.
Piece<Slider> Gauge(SceneObject& parent, const char* name, Icon icon, Color color,
                    const char* format) {
  const auto chip = Chip(parent, name).Width(250);
  Symbol(chip, "Icon", icon, 24);
  const auto bar = ProgressBar(chip, "Bar", color).Grow().Height(22);
  const auto label = Label(bar, "Value", {}, TextStyle::Hud).Fill();
  label->fontSize = 16;
  SliderText& value = label.Add<SliderText>();
  value.type = SliderText::SliderTextType::SHOW_WITH_MAX;
  value.integerOnly = true;
  // Health passes a format with one placeholder and shows a single number, while the load passes
  // one with two.
  value.format = format;
  return bar;
}

// Needs game.fpsCanvas, so it has to come after BuildFootHud. The PlayerMoney and the
// CarTrunkController must be in the scene by then too, as both are looked up and used at once.
void AddStatus(const HuntScreen& screen, GameController& game) {
  GameUIHolder& holder = screen.holder;
  game.fpsCanvas->playerInfo.healthSlider =
      Gauge(screen.status, "Health", Icon::Heart, Theme::kDanger, "{0}");
  holder.tonnageSlider = Gauge(screen.status, "Load", Icon::Weight, Theme::kGood, "{0} / {1}");
  // The stops are fractions of a full load: green at 0, the accent colour at 0.7 and the danger
  // colour at 1.
  holder.tonnageSliderGradient = {
      {0, Theme::kGood.Shaded(0.8f)}, {0.7f, Theme::kAccent.Shaded(0.85f)}, {1, Theme::kDanger}};
  holder.tonnagePopupTitle = "hunt_too_heavy";
  holder.tonnagePopupMessage = "hunt_too_heavy_text";
  holder.tonnagePopupEmptyMessage = "hunt_too_heavy_empty_text";

  const auto sums = Row(screen.status, "Sums").Gap(8);
  const Ref<Text> balance = Readout(sums, "Money", Icon::Coins);
  const Ref<Text> worth = Readout(sums, "Worth", Icon::Truck);

  Find<PlayerMoney>()->onMoneyUpdate.Add(balance, &Text::SetText);
  Find<CarTrunkController>()->onTrunkUpdate.Add(worth, &Text::SetText);
}

void AddPopups(SceneObject& overlay) {
  const auto messages = Area(overlay, "Messages");
  const auto panel = Panel(messages, "Message").Width(520).Pin(Anchor::kTop, {0, 70}).Gap(4);
  Fleeting(panel, 5, 0.2f);
  // The popup component lives on the area and not on the panel, because Fleeting leaves the panel
  // inactive until a message is shown. The reward below is arranged in the same way.
  UIPopup& popup = messages.Add<UIPopup>();
  popup.popupTransform = panel;
  popup.title =
      Label(panel, "Title", {}, TextStyle::Heading).Tint(Theme::kAccent).Align(Anchor::kCenter);
  popup.message = Label(panel, "Text", {}, TextStyle::Paragraph).Align(Anchor::kCenter);

  const auto sum = Label(messages, "Reward", {}, TextStyle::Display)
                       .At(Anchor::kCenter, {0, 130})
                       .Tint(Theme::kAccent);
  sum->shadow = kBlack.WithAlpha(0.6f);
  RewardPopup& reward = messages.Add<RewardPopup>();
  reward.text = sum;
  reward.ui = Fleeting(sum, 1.2f, 0.2f);
  reward.ui->useScale = true;
}

// Fills in the root of one marker. BuildHuntScreen passes this function on as the marker template,
// so it must depend on nothing but the root it is given.
void BuildMarker(SceneObject& root) {
  const auto column = AsColumn(root).Gap(0).Snug().Align(Anchor::kCenter);
  CameraTargetController& marker = root.Add<CameraTargetController>();
  marker.titleText = Label(column, "Title", {}, TextStyle::Hud);
  Symbol(column, "Pin", Icon::Marker, 34).Tint(Theme::kAccent);
  marker.distanceText = Label(column, "Distance", {}, TextStyle::Hud);
  marker.titleText->fontSize = marker.distanceText->fontSize = 19;
}

void AddBreath(SceneObject& overlay, DrowningController& drowning) {
  const auto chip = Chip(overlay, "Breath").Width(340).At(Anchor::kCenter, {0, -120}).Hidden();
  Symbol(chip, "Icon", Icon::Drop);
  drowning.drownIndicator = Shape(chip, "Air", kWhite).Grow().Height(16);
  drowning.drownUI = chip;
  drowning.inverse = true;
  drowning.indicatorGradient = {{0, Color::Hex(0x7fd0f0)}, {1, Theme::kDanger}};
}

// Lays out one cell for each species of the site under a header with the total. A species is found
// by name, and its type ties the cell to the animals it counts.
void AddTally(SceneObject& parent, SceneObject& home, const std::vector<std::string>& species) {
  // The statistics and their sound go on `home`, which is the window layer, and not on the tally
  // itself. The tally is inside the pause dialog, which is inactive while the hunt runs.
  SessionStats& stats = home.Add<SessionStats>();
  home.Add<AudioSource>().clip = Sounds::Load(Sounds::kPickUp);
  const auto column = Column(parent, "Tally").Grow().Gap(8);
  const auto header = Row(column, "Header");
  Label(header, "Title", "hunt_tally", TextStyle::Heading).Grow();
  stats.totalText = Readout(header, "Total", Icon::Coins);
  const auto grid = Grid(column, "Kinds", 4, {kFit, 78}).Gap(8);
  for (const std::string& name : species) {
    const auto cell = Strip(grid, name).Pad(8).Gap(4);
    SessionStatsItem& item = cell.Add<SessionStatsItem>();
    item.animal = Species::Named(name).type;
    item.icon = Picture(cell, "Picture", SpeciesPicture(name), {76, 62});
    const auto sums = Column(cell, "Sums").Grow().Gap(0).Align(Anchor::kCenter);
    item.count = Label(sums, "Count").Align(Anchor::kRight);
    item.total = Label(sums, "Worth", {}, TextStyle::Caption).Align(Anchor::kRight);
  }
}

/// Opens the panel of the controls in use from the pause panel, and brings the pause panel back
/// once that one is put away.
class ControlsFromPause : public Component {
 public:
  Ref<GameController> game;
  Ref<GUIGroup> pause;

  void Open() {
    SceneObject& hud =
        game->IsPlayerInCar() ? game->carCanvas->Object() : game->fpsCanvas->Object();
    // This check comes before anything is changed, so when the HUD in use is inactive the pause
    // panel simply stays open.
    if (!hud.IsActive()) return;
    pause->Hide();
    opened = true;
    hud.Get<ControlSettings>()->ShowSettings();
  }

  /// A panel that opened by itself on a first visit leaves the player in the hunt.
  void OnClosed() {
    // Reads the flag and clears it in one step, so one Open leads to one return to the pause
    // panel. Without a preceding Open the flag is false and the pause panel stays away.
    if (std::exchange(opened, false)) pause->Show();
  }

 private:
  // True from Open until the next time a settings panel closes.
  bool opened = false;
};

void AddPauseMenu(HuntScreen& screen, GameController& game, const HuntSite& site) {
  const Window pause = HuntDialog(screen.windows, "Pause", "hunt_pause", 1040);
  // Get finds an ObjectEvents here because HuntDialog has already added one through
  // FreesThePointer.
  ObjectEvents& shown = pause.group.Object().Get<ObjectEvents>();
  PauseController& clock = game.Object().Add<PauseController>();
  // The pause follows the activation of the dialog and not the buttons, so every way of closing it
  // lets the game run on. The controller sits on the game's object, outside the dialog that it
  // listens to.
  shown.onEnabled.Add(clock, [](PauseController& self) { self.SetPause(true); });
  shown.onDisabled.Add(clock, [](PauseController& self) { self.SetPause(false); });

  const auto button = IconButton(screen.corner, "PauseButton", Icon::Pause);
  KeyHint(button, Key::Escape).At(Anchor::kBottom, {0, -10});
  button->onClick.Add(pause.group, &GUIGroup::Show);
  button.Add<BackButton>();

  const auto halves = Row(pause.body, "Halves").Gap(28).Align(Anchor::kTop);
  const auto actions = Column(halves, "Actions").Width(300).Align(Anchor::kTop);
  AddTally(halves, screen.windows, site.species);
  TextButton(actions, "Resume", "hunt_resume", Look::Primary, Icon::Play)
      ->onClick.Add(pause.group, &GUIGroup::Hide);
  ControlsFromPause& controls = pause.group.Add<ControlsFromPause>();
  controls.game = game;
  controls.pause = pause.group;
  TextButton(actions, "Controls", "hunt_controls", Look::Plain, Icon::Sliders)
      ->onClick.Add(controls, &ControlsFromPause::Open);
  // Both HUDs report to the same listener, since the player may be on foot or in the car when the
  // controls are opened. Both must have been built with their ControlSettings by now.
  for (SceneObject* hud : {&game.fpsCanvas->Object(), &game.carCanvas->Object()})
    hud->Get<ControlSettings>()->onSettingsHide.Add(controls, &ControlsFromPause::OnClosed);
  ControlMusic(Switch(pause.body, "Music", "garage_music"));
  screen.pauseMenu = pause.group;
  screen.pauseActions = actions;
}

void AddDeathScreen(HuntScreen& screen, GameController& game) {
  // Uses Dialog and not HuntDialog because this window is meant to fade in, over 1.2 seconds. The
  // pointer therefore has to be freed by a call of its own, which also adds the ObjectEvents that
  // AddMouseHint needs.
  const Window death = Dialog(screen.windows, "Death", "hunt_dead", 520);
  death.close.Hidden();
  death.group->autoShow = true;
  death.group->fadeDuration = 1.2f;
  FreesThePointer(death.group.Object());
  screen.holder->DeathUI = death.group;
  screen.deathBody = death.body;
  game.onPlayerDead.Add(death.group, &GUIGroup::Show);
}

void AddMouseHint(const HuntScreen& screen, MouseControls& mouse) {
  // Death switches this surrounding area and not the chip. The chip's own active state is left to
  // the MouseControls, so the two conditions don't overwrite each other.
  const auto whileAlive = Area(screen.overlay, "Hints");
  const auto hint = Chip(whileAlive, "MouseHint").At(Anchor::kCenter, {0, 70});
  Label(hint, "Text", "hunt_mouse_hint", TextStyle::Caption).Tint(Theme::kText);
  mouse.hint = hint;
  // The scope is found by the name that AddScope gave it, as a child of the canvas that also
  // carries the holder.
  mouse.hiddenBy.push_back(screen.holder->Object().FindChild("Scope"));
  ObjectEvents& death = screen.holder->DeathUI->Get<ObjectEvents>();
  death.onEnabled.Add(whileAlive.Object(), [](SceneObject& self) { self.SetActive(false); });
  death.onDisabled.Add(whileAlive.Object(), [](SceneObject& self) { self.SetActive(true); });
}

}  // namespace

// The caller gets the popup back to adjust it further, as AddPopups does with useScale. It adds a
// CanvasGroup and a TimedPopup of its own, so call it once per object.
TimedPopup& Fleeting(SceneObject& object, float seconds, float fade) {
  // Deactivating comes first: with autoShow set, the popup is meant to start on activation and not
  // while it is being put together. It lets pointers through, so that an effect over the whole
  // screen doesn't swallow input.
  object.SetActive(false).Add<CanvasGroup>().blocksPointers = false;
  TimedPopup& popup = object.Add<TimedPopup>();
  popup.autoShow = true;
  popup.durationSeconds = seconds;
  popup.fadeDuration = fade;
  return popup;
}

void FreesThePointer(SceneObject& window) {
  // GetOrAdd lets this listener share one ObjectEvents with others on the same window. Closing the
  // window does not capture the pointer again here.
  window.GetOrAdd<ObjectEvents>().onEnabled.Add([] { Input::CapturePointer(false); });
}

Window HuntDialog(SceneObject& parent, std::string name, const Phrase& title, float width) {
  const Window window = Dialog(parent, std::move(name), title, width);
  window.group->fade = false;
  FreesThePointer(window.group.Object());
  return window;
}

// The order of the steps matters. The HUDs come before the status and the pause menu, which use
// them, and the death screen comes before the mouse hint, which listens to it.
HuntScreen BuildHuntScreen(GameController& game, ChaseCamera& carCamera, const HuntSite& site) {
  const auto canvas = ScreenCanvas("Hud");
  HuntScreen screen{canvas.Add<GameUIHolder>()};
  MouseControls& mouse = canvas.Add<MouseControls>();
  SceneObject& scope = AddScope(canvas);
  CameraTargetManager& markers = Area(canvas, "Markers").Add<CameraTargetManager>();
  markers.targetTemplate = {"Marker", BuildMarker};
  HideWhileScoped(scope, markers.Object());
  BuildFootHud(canvas, game, mouse);
  BuildCarHud(canvas, game, mouse, carCamera);

  // Created after the scope, the markers and the HUDs and before the windows, which puts it over
  // the view and under the dialogs.
  screen.overlay = Area(canvas, "Overlay");
  screen.windows = Area(canvas, "Windows");
  AddWounds(screen.overlay, screen.holder);
  screen.status =
      Column(screen.overlay, "Status").Pin(Anchor::kTopLeft).Gap(8).Snug().Align(Anchor::kTopLeft);
  screen.corner = Row(screen.overlay, "Corner").Pin(Anchor::kTopRight).Align(Anchor::kTop);
  screen.holder->disableObjects = {screen.overlay};
  AddStatus(screen, game);

  AddPopups(screen.overlay);
  if (site.drowning) AddBreath(screen.overlay, site.drowning);

  screen.unloadButton =
      TextButton(screen.overlay, "Unload", "hunt_unload", Look::Primary, Icon::Download)
          .Height(76)
          .Pin(Anchor::kBottom, {0, 140})
          .Shortcut(Key::U)
          .Hidden();
  screen.unloadButton->onClick.Add(game, &GameController::UnloadTrunk);
  AddPauseMenu(screen, game, site);
  AddDeathScreen(screen, game);
  AddMouseHint(screen, mouse);

  markers.keepClearOf = {game.fpsCanvas->Object(), game.carCanvas->Object(), screen.overlay};
  // These panels are looked up by path, so the names must match those given by the builders, and
  // the list can be made only after all of them have run. "Breath" is there only on a site with
  // drowning.
  markers.panels = {screen.status,
                    screen.corner,
                    game.fpsCanvas->gunInfo.panel,
                    game.fpsCanvas->Object().FindChild("TrapTimer"),
                    game.carCanvas->Object().FindChild("Gauges"),
                    screen.overlay->FindChild("Messages/Message"),
                    screen.overlay->FindChild("Breath"),
                    screen.overlay->FindChild("Hints/MouseHint")};
  screen.markers = markers;
  screen.mouse = mouse;
  return screen;
}

}  // namespace tarvik
