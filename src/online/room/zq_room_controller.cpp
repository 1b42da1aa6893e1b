/*
 * Fills the score list from the room's players. Joining, entering and leaving rebuild the list and
 * match the number of rows to it, while a change of player properties only sorts and refills. Row
 * i shows playerList[i], so UpdateScores needs a row for each player, which UpdatePlayerList
 * provides before it calls it.
 */
#include "online/room/zq_room_controller.h"

#include <algorithm>

#include "online/network/zq_coop_utils.h"
#include "online/network/zq_photon_callbacks.h"
#include "online/network/zq_photon_extensions.h"
#include "platform/ui/text.h"

namespace tarvik {

void zq_PlayerList::GetInfo(RoomPlayerPtr player) {
  PlayerName->SetText(zq_CoopUtils::ShownName(player->nickname));
  Scores->SetText(std::to_string(zq_PhotonExtensions::GetScores(player)));
  cachePlayer = std::move(player);
}

void zq_RoomController::OnEnable() {
  zq_PhotonCallbacks& hub = zq_PhotonCallbacks::Instance();
  hub.OnPlayerEnter.Add(this, &zq_RoomController::UpdatePlayerList);
  hub.OnPlayerLeft.Add(this, &zq_RoomController::UpdatePlayerList);
  hub.OnJoined.Add(this, &zq_RoomController::UpdatePlayerList);
  hub.PlayerPropertiesUpdate.Add(this, &zq_RoomController::UpdateScores);
  // A level that a lobby loads in its room hears no join.
  if (Net().InRoom()) UpdatePlayerList();
}

void zq_RoomController::OnDisable() {
  if (const auto hub = zq_PhotonCallbacks::Instance()) hub->Forget(*this);
}

void zq_RoomController::UpdatePlayerList() {
  // Without a connection the last list stays up.
  if (!isConnected()) return;
  playerList = AllPlayerList();
  while (CachePlayerList.size() < playerList.size()) {
    CachePlayerList.push_back(
        Instantiate(PlayerInfoTemplate, playerInfoContainer->panel).Get<zq_PlayerList>());
  }
  for (; CachePlayerList.size() > playerList.size(); CachePlayerList.pop_back())
    CachePlayerList.back()->Object().Destroy();
  UpdateScores();
}

void zq_RoomController::UpdateScores() {
  std::ranges::sort(playerList, std::greater(), [](const RoomPlayerPtr& player) {
    // The order is descending, so the actor number is negated to put the lower first: actors 2, 7
    // and 1 with scores 5, 5 and 3 stay in that order.
    return std::pair(zq_PhotonExtensions::GetScores(player), -player->actor);
  });
  for (size_t i = 0; i < playerList.size(); ++i) CachePlayerList[i]->GetInfo(playerList[i]);
}

}  // namespace tarvik
