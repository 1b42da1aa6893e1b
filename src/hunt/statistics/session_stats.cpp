/*
 * Tallies the animals picked up in this hunt and shows the result. OnCreate finds the rows and
 * gives each row's kind an entry; each pickup then raises that entry and Total, and UpdateStatsGUI
 * writes everything out again.
 */
#include "hunt/statistics/session_stats.h"

#include "hunt/events/global_events.h"
#include "hunt/wildlife/animal.h"
#include "platform/audio/audio_source.h"
#include "platform/core/format.h"
#include "platform/ui/text.h"
#include "progression/games_services/games_settings.h"
#include "progression/games_services/play_games_instance.h"

namespace tarvik {

void SessionStats::OnCreate() {
  items = Object().GetAllInChildren<SessionStatsItem>(Inactive::Include);
  // These entries decide which kinds count. They must exist before a pickup arrives, because
  // OnAnimalPickedUp looks kinds up without adding them.
  for (const SessionStatsItem& item : items) animals[item.animal] = {};
  GlobalEvents::onAnimalPickedUp.Add(this, &SessionStats::OnAnimalPickedUp);
  UpdateStatsGUI();
}

void SessionStats::OnDestroy() { GlobalEvents::onAnimalPickedUp.RemoveAll(this); }

void SessionStats::OnAnimalPickedUp(Animal& animal) {
  if (const auto stat = animals.find(animal.animalType); stat != animals.end()) {
    ++stat->second.count;
    // Two animals worth 30 each leave the row at x2 and 60, and add 60 to Total.
    stat->second.totalReward += animal.reward.rewardMoney;
    Total += animal.reward.rewardMoney;
    if (const auto source = Object().Get<AudioSource>()) source->Play();
    if (const auto games = PlayGamesInstance::Instance()) {
      games->ReportScore(GamesSettings::Instance().huntLeaderboard, Total);
    }
  }
  UpdateStatsGUI();
}

void SessionStats::UpdateStatsGUI() {
  totalText->SetText(std::to_string(Total));
  for (const SessionStatsItem& item : items) {
    const AnimalStat& stat = animals[item.animal];
    item.count->SetText(Format("x{0}", stat.count));
    item.total->SetText(std::to_string(stat.totalReward));
  }
  onTotalUpdate.Raise(std::to_string(Total));
}

}  // namespace tarvik
