/*
 * Builds two views of the quests: a garage page with a card for each, and a small display of the
 * running one during a hunt. The code makes widgets and stores them in a `QuestPreviewHolder` or
 * in the `ui` of a `QuestController`, and these components fill in the texts and choose what
 * shows. On a card the states lie over each other as layers, while in the hunt the progress chip
 * and the collect button stand in one column.
 */
#include "content/screens/garage/garage_menu.h"
#include "content/screens/garage/shop_pieces.h"
#include "content/screens/hunt/hunt_screen.h"
#include "content/screens/progress/progress_screens.h"
#include "progression/analytics/analytics_event.h"
#include "progression/analytics/analytics_senders.h"
#include "progression/badges/update_ui.h"
#include "progression/quests/quest_controller.h"
#include "progression/quests/quests_ui_controller.h"

namespace tarvik {
namespace {

constexpr float kCardWidth = 330;
// A fixed height shared by all the layers, so a card keeps its size when its quest changes state.
constexpr float kActionsHeight = 112;

void AddPortrait(SceneObject& card, QuestPreviewHolder& holder) {
  const auto frame = Shape(card, "Frame", Theme::kWell, Theme::kRadius).Grow();
  holder.icon = Picture(frame, "Picture").Fill(14);
  const auto marker = [&](const char* name, Icon icon, Vec2 corner, Color color) {
    return Symbol(frame, name, icon, 30).Tint(color).Pin(corner, Vec2(-8));
  };
  // This marker and the next share the top left corner, so they would cover each other if both
  // were shown.
  holder.smiteImage = marker("Shoot", Icon::Crosshairs, Anchor::kTopLeft, Theme::kMuted);
  holder.grabImage = marker("Catch", Icon::Hand, Anchor::kTopLeft, Theme::kMuted);
  holder.completeImage = marker("Done", Icon::Trophy, Anchor::kTopRight, Theme::kGood);
}

/// One layer for each state of the quest.
void AddActions(SceneObject& card, QuestPreviewHolder& holder) {
  // The layers all fill this widget and overlap. None is hidden here, so it is up to the holder to
  // leave a single one visible.
  SceneObject& actions = AddWidget(card, "Actions", {kFit, kActionsHeight}).Object();
  const auto layer = [&](const char* name) {
    return Column(actions, name).Fill().Gap(8).Align(Anchor::kBottom);
  };
  holder.main = layer("Offered");
  // Like the skip and collect buttons, this one gets no click handler here. The holder receives it
  // and has to bind it.
  holder.startButton = TextButton(holder.main, "Start", "quest_start", Look::Primary, Icon::Play);

  holder.progress = layer("Running");
  holder.progressText =
      Label(holder.progress, "Progress", {}, TextStyle::Heading).Align(Anchor::kCenter);
  holder.skipButton = TextButton(holder.progress, "Skip", "quest_skip", Look::Plain, Icon::Video);

  holder.success = layer("Finished");
  Label(holder.success, "Praise", "quest_done").Tint(Theme::kGood).Align(Anchor::kCenter);
  holder.successButton =
      TextButton(holder.success, "Collect", "quest_collect", Look::Primary, Icon::Check);

  // Here the wait takes the place of a button and has the same touch height. `available` receives
  // only the countdown's text, next to the lock.
  holder.locker = layer("Locked");
  const auto wait = Row(holder.locker, "Wait").Height(Theme::kTouch).Align(Anchor::kCenter);
  AddSurface(wait, Theme::kWell);
  Symbol(wait, "Icon", Icon::Lock).Tint(Theme::kMuted);
  holder.available = Label(wait, "Countdown", {}, TextStyle::Heading).Tint(Theme::kMuted);
}

// The quest's id becomes the name of the card's object. Nothing else of the quest is handed over,
// and the labels start empty.
void AddQuestCard(SceneObject& list, const std::string& name) {
  const auto card = Card(list, name).Width(kCardWidth).Gap(8);
  auto& holder = card.Add<QuestPreviewHolder>();
  AddPortrait(card, holder);
  // Fixed heights for the name and the description keep rewards and buttons level from card to
  // card, however long the texts are.
  holder.name = Label(card, "Name", {}, TextStyle::Heading).Height(40).Align(Anchor::kCenter);
  holder.description =
      Label(card, "Description", {}, TextStyle::Paragraph).Height(96).Align(Anchor::kTop);
  holder.description->color = Theme::kMuted;
  holder.reward = Price(Row(card, "Reward").Align(Anchor::kCenter));
  holder.reward->fontSize = 30;
  AddActions(card, holder);
}

}  // namespace

void AddQuestsPage(const GarageMenu& menu) {
  const Window page = menu.AddPage("QuestsPage", "quests_title");
  const auto tile = menu.AddTile("Quests", "quests_title", Icon::Tasks);
  // Ties the tile to the page. The tile is also flagged when there is news about quests, and
  // reports its use to the analytics.
  menu.Opens(tile, page);
  menu.Flag(tile, &UpdateUI::questUpdateImage, &UpdateUI::ViewQuestsUpdate);
  tile.Add<GUIAnalyticsButton>(AnalyticsEvent::UI_OPEN_QUESTS);

  page.group.Add<QuestsUIController>();
  // The list runs sideways, with cards of equal width in the order of the quest catalogue.
  const ScrollingList list = ScrollList(page.body, "List", LineLayout::Direction::Row);
  for (const Quests::Quest& quest : Quests::Instance().quests) AddQuestCard(list.items, quest.id);
}

void AddQuestDisplay(const HuntScreen& screen) {
  const auto root = Column(screen.status, "Quest");
  auto& quest = root.Add<QuestController>();
  // A column of its own inside the root, so the display can be hidden while the object that
  // carries the controller stays active.
  quest.ui.main = Column(root, "Display").Snug();

  const auto chip = Chip(quest.ui.main, "Running");
  Symbol(chip, "Icon", Icon::Tasks, 22).Tint(Theme::kAccent);
  quest.ui.progressUI = chip;
  quest.ui.name = Label(chip, "Name", {}, TextStyle::Caption).Tint(Theme::kText);
  quest.ui.progress = Label(chip, "Progress").Tint(Theme::kAccent);

  const PricedButton collect = BuyButton(quest.ui.main, "Collect", "quest_done");
  // The key and the click both lead to `CompleteQuest`, so the reward can be collected without
  // freeing the pointer.
  collect.button.Shortcut(Key::J)->onClick.Add(quest, &QuestController::CompleteQuest);
  quest.ui.success = collect.button;
  quest.ui.reward = collect.price;
}

}  // namespace tarvik
