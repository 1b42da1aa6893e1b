/*
 * Lays the widgets of an online round over a finished hunt screen and hands each one to the
 * component that drives it. Rows for the log, the scores and the chat are passed as named build
 * functions, so that their components can make lines when they need them. `BuildOnlineScreen` adds
 * the `zq_UIManager` first, because the later helpers store widgets in it or bind buttons to it.
 * `room` must already carry the log manager, the room controller and the network view, which are
 * fetched here and not added. Panels are later looked up by path, so the helpers' object names are
 * part of the wiring.
 */
#include "content/screens/online/online_screen.h"

#include "content/screens/hunt/hunt_screen.h"
#include "hunt/cameras/camera_target.h"
#include "hunt/controls/mouse_controls.h"
#include "hunt/events/event_manager.h"
#include "hunt/game_controller.h"
#include "hunt/hud/fps_canvas.h"
#include "hunt/hud/game_ui_holder.h"
#include "hunt/weapons/gun_v2.h"
#include "online/chat/chat_ui.h"
#include "online/chat/online_log.h"
#include "online/room/round.h"
#include "online/room/zq_room_controller.h"
#include "online/room/zq_ui_manager.h"
#include "vehicles/ui/car_canvas.h"
#include "vehicles/ui/zq_vehicle_ui.h"

namespace tarvik {
namespace {

constexpr int kChatRows = 30;
/// Where the scores and the chat open, one at a time: under the log, and clear of the gauges.
constexpr Vec2 kBesideButtons{262, 190};

/// A label for what players have typed, which is never read as markup.
Piece<Text> Literal(SceneObject& parent, std::string name, TextStyle style, float size = 18) {
  const auto label = Label(parent, std::move(name), {}, style);
  label->markup = false;
  label->fontSize = size;
  return label;
}

// Adds a group that switches without a fade and returns it, so the call can be assigned straight
// to a field. It adds and does not search, so call it once for an object.
GUIGroup& Instant(SceneObject& object) {
  GUIGroup& group = object.Add<GUIGroup>();
  group.fade = false;
  return group;
}

// Turns the root itself into the row, so both labels are its direct children. The CanvasGroup
// gives the line a single alpha for sender and text together.
void BuildLogLine(SceneObject& root) {
  const auto row = AsRow(root).Gap(8).Align(Anchor::kCenter);
  root.Add<CanvasGroup>();
  zq_LogText& line = root.Add<zq_LogText>();
  line.SenderText = Literal(row, "Sender", TextStyle::Hud);
  line.MsnText = Literal(row, "Text", TextStyle::Hud);
}

// The clock belongs to the hunt's holder and the log to the room, yet they share one column, so
// the log sits right under the clock. `BuildOnlineScreen` finds this column by its name, "Room".
void AddClockAndLog(const HuntScreen& screen, SceneObject& room) {
  const auto column =
      Column(screen.overlay, "Room").Width(520).Pin(Anchor::kTop).Gap(2).Snug().Align(Anchor::kTop);
  screen.holder->timer = Readout(column, "RoundTime", Icon::Clock);
  zq_LogTextManager& log = room.Get<zq_LogTextManager>();
  log.logWindowPanel = Column(column, "Log").Width(520).Gap(0);
  log.logUITemplate = {"Line", BuildLogLine};
}

// The name takes the width that is left, which keeps the scores lined up at the right.
void BuildScoreRow(SceneObject& root) {
  const auto row = AsRow(root);
  zq_PlayerList& entry = root.Add<zq_PlayerList>();
  entry.PlayerName = Literal(row, "Name", TextStyle::Body, 20).Grow();
  entry.Scores = Literal(row, "Score", TextStyle::Number, 20);
}

// Returns the toggle, so that the caller can pair it with the chat's.
Toggle& AddScores(const HuntScreen& screen, SceneObject& buttons, SceneObject& room) {
  const auto panel = Panel(screen.overlay, "Scores")
                         .Width(380)
                         .Pin(Anchor::kTopLeft, kBesideButtons)
                         .Gap(4)
                         .Hidden();
  // The table is only for reading, so touches on it go through to what lies behind.
  panel.Box().blocksPointers = false;
  Label(panel, "Title", "online_scores", TextStyle::Heading);
  zq_RoomController& scores = room.Get<zq_RoomController>();
  scores.PlayerInfoTemplate = {"Row", BuildScoreRow};
  scores.playerInfoContainer = panel.Add<zq_PlayerListManager>();
  scores.playerInfoContainer->panel = Column(panel, "Rows").Gap(2);
  const auto toggle = IconToggle(buttons, "ShowScores", Icon::Trophy).Shortcut(Key::Tab);
  // The toggle's value becomes the panel's active state: on shows it, off hides it.
  toggle->onValueChanged.Add(panel.Object(), &SceneObject::SetActive);
  return toggle;
}

// Serves two users: the chat gets it as its popup template, and `AddChat` fills the expanded list
// with it.
void BuildChatLine(SceneObject& root) {
  const auto row = AsRow(root).Gap(2).Align(Anchor::kTopLeft);
  ChatMessageHolder& line = root.Add<ChatMessageHolder>();
  line.nickname =
      Literal(row, "Name", TextStyle::Body).Tint(Theme::kAccent).Align(Anchor::kTopLeft);
  line.message = Literal(row, "Text", TextStyle::Paragraph).Grow().Tint(Theme::kText);
}

// `ChatUI` sits on the outer area and not on the window, so showing or hiding the window's group
// leaves the object that carries the component alone.
Toggle& AddChat(const HuntScreen& screen, SceneObject& buttons, SceneObject& room) {
  const auto home = Area(screen.overlay, "Chat");
  ChatUI& chat = home.Add<ChatUI>();
  chat.view = room.Get<NetworkView>();
  chat.chatMessagePopupTemplate = {"Line", BuildChatLine};

  const auto toggle = IconToggle(buttons, "ShowChat", Icon::Chat).Shortcut(Key::Y);
  toggle->onValueChanged.Add(chat, &ChatUI::SetChatVisible);
  chat.chatToggle = toggle;
  const auto badge = Badge(toggle, "Unread");
  // The badge is wired twice: as the text to write and as the group to show or hide.
  chat.newMessagesText = badge;
  chat.newMessagesUI = Instant(badge);

  const auto window =
      Panel(home, "Window").Width(480).Pin(Anchor::kTopLeft, kBesideButtons).Pad(12).Gap(16);
  chat.mainChatUI = Instant(window);
  FreesThePointer(window.Object());
  const auto entry = Row(window, "Entry").Gap(8);
  chat.messageField =
      TextField(entry, "Message", "online_say", ChatUI::kLongestMessage).Shortcut(Key::Return);
  // Opened, by its key or its button, the chat is there to be written in.
  toggle->onValueChanged.Add(chat.messageField, [](InputField& field, bool on) {
    // Only opening starts the editing. When the toggle goes off, for instance because the scores
    // were opened, the field is left as it is.
    if (on) field.BeginEditing();
  });
  chat.sendButton = IconButton(entry, "Send", Icon::Send, Look::Primary);
  chat.sendButton->onClick.Add(chat, &ChatUI::Send);
  chat.expandChatToggle = IconToggle(entry, "Expand", Icon::List);
  chat.expandChatToggle->onValueChanged.Add(chat, &ChatUI::SetChatExpanded);
  chat.emptyChatUI = Instant(Label(window, "Empty", "online_no_messages", TextStyle::Caption));
  // The window has two views of the messages, this short column and the scrolling list below. Each
  // has its own group, so `ChatUI` can show them separately.
  chat.chatPreviewContainer = Column(window, "Newest").Gap(2);
  chat.chatPreviewUI = Instant(chat.chatPreviewContainer);
  const ScrollingList list = ScrollList(window, "All");
  chat.expandedChatUI = Instant(list.view.Height(220));
  // All kChatRows rows are made now, before there is a message. `Gap(2)` sets the same gap on each
  // pass and returns the list as the parent.
  for (int row = 0; row < kChatRows; ++row)
    Instantiate(chat.chatMessagePopupTemplate, list.items.Gap(2));
  return toggle;
}

// Works one way: turning `one` on turns `other` off. A pair that excludes each other needs two
// calls, and these don't loop: when the scores open, the chat is set to off, and its own listener
// gets `on == false` and stops there.
void Exclude(Toggle& one, Toggle& other) {
  one.onValueChanged.Add(other, [](Toggle& self, bool on) {
    if (on) self.SetOn(false);
  });
}

/// The gauges and the clock have nothing to show before that.
void HideUntilFirstSpawn(SceneObject& overlay) {
  // The overlay may already have a group, which is then reused. Its alpha covers everything below
  // the overlay, including the scores and the chat. The listener stays after the first spawn, and
  // later spawns write the same 1 again.
  CanvasGroup& veil = overlay.GetOrAdd<CanvasGroup>();
  veil.alpha = 0;
  EventManager::onLocalPlayerSpawn.Add(veil, [](CanvasGroup& self) { self.alpha = 1; });
}

// Hiding `close` takes away the button and the answer to the back key, so the player leaves only
// by what the caller adds to the body. `AddRoundEnd` adds no button, just a countdown.
Window Notice(const HuntScreen& screen, const char* name, const Phrase& title) {
  const Window window = HuntDialog(screen.windows, name, title, 560);
  window.close.Hidden();
  window.group->autoShow = true;
  return window;
}

// The pause menu, the death panel and both connection notices use this, so leaving the room takes
// one path, `LeaveRoom`.
void AddWayBack(SceneObject& parent, zq_UIManager& manager, Look look) {
  TextButton(parent, "ToGarage", "hunt_to_garage", look, Icon::Home)
      ->onClick.Add(manager, &zq_UIManager::LeaveRoom);
}

// The result pairs the row's object with the number's text. Layout calls such as `Hidden()`
// therefore act on the whole line, title included, while writing text reaches only the number.
Piece<Text> Figure(SceneObject& parent, const char* name, const Phrase& title) {
  const auto row = Row(parent, name);
  Label(row, "Title", title).Grow();
  return {row, Label(row, "Value", {}, TextStyle::Number)};
}

void AddRoundEnd(const HuntScreen& screen) {
  const Window end = Notice(screen, "RoundEnd", "online_round_over");
  MatchEndUI& result = end.group.Add<MatchEndUI>();
  result.place = Figure(end.body, "Place", "online_place");
  result.scores = Figure(end.body, "Score", "online_score");
  // One piece fills two fields: the text to write and the line to reveal. It starts hidden, so a
  // round without a reward needs no extra step.
  const auto reward = Figure(end.body, "Reward", "online_reward").Hidden();
  result.reward = reward;
  result.rewardLine = reward;
  Divider(end.body);
  screen.holder->endCountdown = Figure(end.body, "Countdown", "online_leaving_in");
  screen.holder->gameEnd = end.group;
}

void AddConnectionPanels(const HuntScreen& screen, zq_UIManager& manager) {
  const Window connecting = Notice(screen, "Connecting", "online_connecting");
  Spinner(connecting.tools);
  Label(connecting.body, "Text", "online_connecting_text", TextStyle::Paragraph);
  AddWayBack(connecting.body, manager, Look::Plain);
  screen.holder->connecting = connecting.group;

  const Window lost = Notice(screen, "Disconnected", "online_disconnected");
  Label(lost.body, "Text", "online_disconnected_text", TextStyle::Paragraph);
  AddWayBack(lost.body, manager, Look::Primary);
  screen.holder->disconneced = lost.group;
}

/// For the health that cars, falls and other players take.
void AddInjuries(const HuntScreen& screen, GameController& game, zq_UIManager& manager) {
  // The component is added to the manager's own object, which is `room`, and then filled through a
  // reference.
  manager.VehicleUI = manager.Object().Add<zq_VehicleUI>();
  zq_VehicleUI& bar = manager.VehicleUI;
  bar.carCanvas = game.carCanvas->Object();
  bar.fpsControls = game.fpsCanvas;
  bar.good = Theme::kGood.WithAlpha(0.7f);
  bar.medium = Theme::kAccent;
  bar.bad = Theme::kDanger;
  const auto line = Shape(screen.status, "Injuries", kWhite).Size(250, 4);
  // `Shape` has just added the line as the last child. This moves it to second place among the
  // status widgets.
  line.Object().SetSiblingIndex(1);
  bar.humanHealthBar = line;

  manager.PlayerUI = manager.Object().Add<zq_PlayerUI>();
  zq_PlayerUI& hurt = manager.PlayerUI;
  hurt.DamageAlpha = Shape(screen.overlay, "InjuryFlash", Theme::kDanger.WithAlpha(0.25f), 0)
                         .Fill()
                         .Add<CanvasGroup>();
  // The flash is invisible until this alpha rises. The colour has an alpha of 0.25 of its own, so
  // even a full group alpha leaves the scene visible through the red.
  hurt.DamageAlpha->alpha = 0;
  const auto death = Panel(screen.overlay, "Killed").Width(360).Hidden();
  hurt.DeathUI = death;
  hurt.LivesText = Label(death, "Text", {}, TextStyle::Paragraph).Align(Anchor::kCenter);
  hurt.RespawnCountText = Label(death, "Countdown", {}, TextStyle::Display).Align(Anchor::kCenter);
}

/// The hunt's own gun controls and scope, a pair of round counts and a curtain, for the room's
/// HUD to show and hide.
void AddGunDisplays(const HuntScreen& screen, GameController& game, zq_UIManager& manager) {
  FPSCanvas& hud = game.fpsCanvas;
  manager.gunButtons = {hud.fireButton->Object(), hud.zoomButton->Object(),
                        hud.controls->FindChild("GunActions")};
  // The scope may be inactive while the screen is being built, and a search without
  // `Inactive::Include` would miss it.
  manager.sniperCrosshair =
      screen.holder->Object().GetInChildren<Scope>(Inactive::Include)->Object();

  const auto rounds = Row(*hud.gunInfo.panel, "Rounds").Gap(6);
  manager.currentBullets = Label(rounds, "Loaded", {}, TextStyle::Number);
  manager.reloadBullets = Label(rounds, "Spare", {}, TextStyle::Caption);

  // The curtain starts both clear and inactive, so darkening the screen takes two steps: activate
  // the object and raise the colour's alpha.
  const auto curtain = Shape(screen.windows, "BlackBackground", kBlack.WithAlpha(0), 0).Fill();
  curtain.Object().SetActive(false);
  manager.BlackBackground = curtain;
}

}  // namespace

// Call it once for a room, after the hunt's screen is complete: it adds components and rows on
// each call and reads the hunt's widgets as it goes.
void BuildOnlineScreen(const HuntScreen& screen, GameController& game, SceneObject& room) {
  zq_UIManager& manager = room.Add<zq_UIManager>();
  manager.PauseMenuUI = screen.pauseMenu;
  TextButton(screen.pauseActions, "Respawn", "online_respawn", Look::Plain, Icon::Refresh)
      ->onClick.Add(manager, &zq_UIManager::Respawn);
  AddWayBack(screen.pauseActions, manager, Look::Plain);
  screen.holder->deathTimerText = Figure(screen.deathBody, "Countdown", "online_respawn_in");
  AddWayBack(screen.deathBody, manager, Look::Plain);

  // Made before the helpers that fill it. The scores' toggle goes in first and the chat's second,
  // which sets their order in the row.
  const auto buttons = Row(screen.status, "RoomButtons");
  AddInjuries(screen, game, manager);
  AddGunDisplays(screen, game, manager);
  AddClockAndLog(screen, room);
  Toggle& scores = AddScores(screen, buttons, room);
  Toggle& chat = AddChat(screen, buttons, room);
  Exclude(scores, chat);
  Exclude(chat, scores);
  // These paths repeat the names given in the helpers above, so a rename there must be made here
  // too. The loop has to run after the helpers, when the objects exist.
  for (const char* panel : {"Room", "Scores", "Chat/Window", "Killed"}) {
    screen.markers->panels.push_back(screen.overlay->FindChild(panel));
  }
  screen.mouse->hiddenBy.push_back(screen.overlay->FindChild("Scores"));
  screen.mouse->hiddenBy.push_back(screen.overlay->FindChild("Chat/Window"));
  // Only the overlay is veiled. The notices built next go into `screen.windows`, so "Connecting"
  // can be seen before anyone has spawned.
  HideUntilFirstSpawn(screen.overlay);
  AddRoundEnd(screen);
  AddConnectionPanels(screen, manager);
}

void BuildNameTag(SceneObject& root) {
  constexpr float kMetresPerUnit = 0.045f;
  const auto plate = Chip(root, "Plate").Pad({18, 4});
  // Scales the plate and leaves the root's own scale alone. At 0.045 metres a unit, the 30 unit
  // lettering is 1.35 metres high in the world.
  plate.Object().SetLocalScale(Vec3(kMetresPerUnit));
  Literal(plate, "Name", TextStyle::Heading, 30);
}

}  // namespace tarvik
