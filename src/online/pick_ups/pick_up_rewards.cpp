/*
 * Pays a pick-up out to the local player and reports through the callback whether it was taken.
 * Money is accepted whatever the sum, while ammunition can be refused for want of a gun or of
 * room.
 */
#include "online/pick_ups/pick_up_rewards.h"

#include <algorithm>

#include "data/locale/lang_manager.h"
#include "hunt/events/event_manager.h"
#include "hunt/game_controller.h"
#include "hunt/player/player_controller.h"
#include "hunt/weapons/gun_handdle.h"
#include "platform/core/format.h"

namespace tarvik {
namespace {

void Tell(std::string_view textId, int amount, Color color) {
  EventManager::OnLogMessage({Format(Localized(textId), amount), color, true});
}

}  // namespace

void PickUpRewards::PickUp(PickUpObjectType type, int amount, const Answer& successCallback) {
  // No hunter carries a pistol.
  const bool taken = (type == PickUpObjectType::Money && TakeMoney(amount)) ||
                     (type == PickUpObjectType::RifleAmmo && TakeClips(amount));
  // The answer is given on refusal too, so the caller learns that the item was not used up.
  if (successCallback) successCallback(taken);
}

bool PickUpRewards::TakeMoney(int amount) {
  Find<GameController>()->OnPlayerReward(amount);
  Tell("pick_up_money", amount, kYellow);
  return true;
}

bool PickUpRewards::TakeClips(int clips) {
  const Ref<PlayerController> player = Find<GameController>()->PlayerController;
  const Ref<GunV2> gun = player ? player->Handdle->CurrentGun : nullptr;
  if (!gun) return false;
  // A partly full pack takes what fits and the rest is lost: two clips of 5 with 24 of 30 rounds
  // in the pack give min(10, 6) = 6.
  const int rounds = std::min(clips * gun->clipSize, gun->State->maxPackSize - gun->pack);
  if (rounds <= 0) {
    Tell("pick_up_full", 0, kWhite);
    return false;
  }
  gun->pack += rounds;
  gun->State->SetAmmo(gun->pack + gun->clip);
  Tell("pick_up_ammo", rounds, kGreen);
  return true;
}

}  // namespace tarvik
