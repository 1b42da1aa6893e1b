/*
 * Fills the quest cards from the stored progress and sends their buttons back to the page.
 * Starting, collecting and skipping change the store first and then fill the cards again, because
 * one quest's change alters what the others offer. Meanwhile a routine refreshes the countdowns
 * once a second until the page is disabled.
 */
#include "progression/quests/quests_ui_controller.h"

#include "data/save/player_info.h"
#include "platform/services/analytics.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/analytics/analytics_event.h"
#include "progression/countdown.h"
#include "progression/garage/purchase.h"

namespace tarvik {
namespace {

using Quest = Quests::Quest;

/// Whole days are left out.
std::string LockCountdown(const Quest& quest) {
  const int64_t now = Time::UtcTicks();
  // A completed single quest stays unavailable after its lock has run out, so the end is compared
  // as well, or the difference could be negative.
  if (quest.Available() || !quest.lockAfterComplete || quest.LockEnd() <= now) return "";
  // With 30 hours left the remainder is 6 hours, so 21600 seconds are passed on.
  return Countdown((quest.LockEnd() - now) % kTicksPerDay / Time::kTicksPerSecond);
}

}  // namespace

void QuestPreviewHolder::Fill(const Quest& quest, QuestsUIController& screen) {
  const Quest* running = Quests::Instance().Running();
  const bool mine = running && running->id == quest.id;

  name->SetText(quest.Name());
  icon->sprite = quest.icon.Load();
  description->SetText(quest.Description());
  reward->SetText(std::to_string(quest.reward));
  progressText->SetText(Format("{0}/{1}", quest.CompletedCount(), quest.count));

  // While a quest runs no card can be started, and the other cards show the locker even if their
  // quests are available.
  main->SetActive(quest.Available() && !running);
  progress->SetActive(mine && !quest.RewardWaits() && !quest.Completed());
  success->SetActive(mine && quest.RewardWaits());
  locker->SetActive(!quest.Available() || (running && !mine));
  completeImage->SetActive(quest.single && quest.Completed());
  smiteImage->SetActive(quest.type == Quests::QuestType::KILL);
  grabImage->SetActive(quest.type == Quests::QuestType::CATCH);

  // Only the page's own handlers go, so that a button keeps its click.
  const auto wire = [&](Button& button, auto action, std::string id) {
    // Fill runs again on each update; without this, one tap would call the page several times.
    button.onClick.RemoveAll(screen);
    button.onClick.Add(screen, [action, id](QuestsUIController& self) { (self.*action)(id); });
  };
  wire(startButton, &QuestsUIController::StartQuest, quest.id);
  wire(successButton, &QuestsUIController::SuccessQuest, quest.id);
  // Skips the running quest, whichever card the button is on.
  wire(skipButton, &QuestsUIController::SkipQuest, running ? running->id : "");
}

void QuestsUIController::OnEnable() {
  previews = Object().GetAllInChildren<QuestPreviewHolder>(Inactive::Include);
  // The list is measured by its cards, so they come first.
  UpdateQuests();
  ScrollToRunningQuest();
  StartRoutine(UpdateTimers());
}

void QuestsUIController::ScrollToRunningQuest() {
  const Ref<ScrollView> list = Object().GetInChildren<ScrollView>(Inactive::Include);
  if (!list || list->content->ChildCount() == 0) return;
  const Quests& quests = Quests::Instance();
  // Running points into this same vector, so the subtraction gives its index. The third of 10
  // cards has index 2 and scrolls to 0.2.
  const auto index = quests.Running() ? quests.Running() - quests.quests.data() : -1;
  list->SetHorizontalPosition(static_cast<float>(index) / list->content->ChildCount());
}

void QuestsUIController::UpdateQuests() {
  const std::vector<Quest>& quests = Quests::Instance().quests;
  for (size_t card = 0; card < previews.size(); ++card) {
    if (card < quests.size()) previews[card]->Fill(quests[card], *this);
    previews[card]->Object().SetActive(card < quests.size());
  }
}

Routine QuestsUIController::UpdateTimers() {
  co_await NextFrame();
  while (true) {
    ShowCountdowns();
    co_await Seconds(1);
  }
}

void QuestsUIController::ShowCountdowns() {
  const std::vector<Quest>& quests = Quests::Instance().quests;
  for (size_t card = 0; card < std::min(previews.size(), quests.size()); ++card) {
    Text& label = previews[card]->available;
    const std::string countdown = LockCountdown(quests[card]);
    // The label still holds the previous pass's text, so an empty countdown after a filled one
    // means that the lock has ended, and the card is filled again to show its new state.
    const bool ranOut = countdown.empty() && !label.Value().empty();
    if (ranOut) previews[card]->Fill(quests[card], *this);
    label.SetText(countdown);
  }
}

void QuestsUIController::StartQuest(const std::string& id) {
  const Quest* quest = Quests::Instance().findById(id);
  if (!quest) return;
  PlayerInfo::SetActiveQuest(id);
  quest->Start();
  UpdateQuests();
  Analytics::Send(AnalyticsEvent::QUEST_START, {{"quest", id}});
}

void QuestsUIController::SuccessQuest(const std::string& id) {
  const Quest* running = Quests::Instance().Running();
  // After Collect no quest runs, so a repeated tap ends here and pays nothing.
  if (!running || running->id != id) return;
  running->Collect();
  UpdateQuests();
}

void QuestsUIController::SkipQuest(const std::string& id) {
  const Quest* quest = Quests::Instance().findById(id);
  if (!quest) return;
  Purchase::ForVideo([quest, screen = Ref<QuestsUIController>(this)] {
    // The page may be gone by now. The quest pointer stays valid because the list lasts for the
    // run, so the skip still counts and only the redraw needs the page.
    quest->Skip();
    if (screen) screen->UpdateQuests();
  });
}

void QuestPreview::OnEnable() {
  const Quest* quest = Quests::Instance().findById(questId);
  // Needs a QuestPreviewHolder on this object and a QuestsUIController in the scene; an unknown id
  // leaves the card as it was.
  if (quest) Object().Get<QuestPreviewHolder>()->Fill(*quest, Find<QuestsUIController>());
}

}  // namespace tarvik
