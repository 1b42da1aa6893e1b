/*
 * Finding the body stores a 1 under its tag, and that stored value blocks any further reward.
 * Listeners of `onFinded` hear of it at the find and at each later enabling.
 */
#include "hunt/objects/dead_hunter.h"

#include "data/save/player_money.h"
#include "platform/math/random.h"
#include "platform/storage/preferences.h"
#include "progression/games_services/play_games_instance.h"

namespace tarvik {
namespace {

constexpr int kLeastReward = 500, kRewardLimit = 1500;

}  // namespace

bool DeadHunter::Finded() const { return Preferences::GetInt(prefsTag) == 1; }

void DeadHunter::SetFinded(bool value) { Preferences::SetInt(prefsTag, value); }

void DeadHunter::OnEnable() {
  if (Finded()) onFinded.Raise();
}

void DeadHunter::Interact() {
  if (Finded()) return;
  // Stored before the event, so that a listener already sees it as found.
  SetFinded(true);
  onFinded.Raise();
  if (const auto money = Find<PlayerMoney>())
    money->AddMoney(Random().Int(kLeastReward, kRewardLimit));
  if (const auto games = PlayGamesInstance::Instance()) games->UnlockAchievement(achievement);
}

}  // namespace tarvik
