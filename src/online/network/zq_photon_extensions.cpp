/*
 * Reads and writes the game's properties on players and rooms. Getters go through the Get
 * templates, which turn a missing or mistyped value into the default; single setters go through
 * Send. Player writes end in SendAll, which accepts only the local player, and room writes accept
 * only the current room. The player lookups share First and give null when nobody fits.
 */
#include "online/network/zq_photon_extensions.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/net/network_view.h"

namespace tarvik::zq_PhotonExtensions {
namespace {

void SendAll(const RoomPlayerPtr& player, const PropertyTable& changes) {
  if (!player) return;
  // The client call below takes no player and writes the local one's properties, so a write meant
  // for somebody else has to stop here.
  if (!player->isLocal) return Log::Error("Only {0} can write his properties", player->nickname);
  Net().SetLocalProperties(changes);
}

RoomPlayerPtr First(const Players& players, const auto& fits) {
  // find_if calls its test through std::invoke, so a member pointer such as &RoomPlayer::isMaster
  // serves as well as a lambda.
  const auto found = std::ranges::find_if(players, fits);
  return found == players.end() ? nullptr : *found;
}

}  // namespace

void ReportWrongType(std::string_view key) {
  Log::Warning("The property \"{0}\" holds a value of the wrong type", key);
}

void Send(const RoomPlayerPtr& player, const std::string& key, const NetValue& value) {
  SendAll(player, {{key, value}});
}

void Send(const RoomPtr& room, const std::string& key, const NetValue& value) {
  // SetRoomProperties takes no room, so without this comparison a pointer kept from an earlier
  // room would change the present one.
  if (room && room == Net().CurrentRoom()) Net().SetRoomProperties({{key, value}});
}

void SendPlayerStartSettings(const RoomPlayerPtr& player, const std::string& modelID,
                             const std::string& trailerID, const std::string& gunID, int gunSkinID,
                             const std::vector<int>& customizeData) {
  // SendAll tests this too, but the player's properties are read before it is reached.
  if (!player) return;
  // Works on a copy, so the player's own table is not edited here. Keys that are not listed below,
  // such as kSpawnPoint, go out again with the values they have.
  PropertyTable table = player->properties;
  Merge(table, {{kModelNumber, modelID},
                {kTrailerID, trailerID},
                {kGunID, gunID},
                {kGunSkinID, gunSkinID},
                {kPlayerCustomization, customizeData},
                {kPlayerScores, 0}});
  SendAll(player, table);
}

std::string GetModelNumber(const RoomPlayerPtr& player) {
  return Get<std::string>(player, kModelNumber, "");
}
void SetModelNumber(const RoomPlayerPtr& player, const std::string& modelID) {
  Send(player, kModelNumber, modelID);
}

std::vector<int> GetCustomization(const RoomPlayerPtr& player) {
  return Get<std::vector<int>>(player, kPlayerCustomization, {});
}

std::string GetTrailerID(const RoomPlayerPtr& player) {
  return Get<std::string>(player, kTrailerID, "");
}
void SetTrailerID(const RoomPlayerPtr& player, const std::string& trailerID) {
  Send(player, kTrailerID, trailerID);
}

std::string GetGunID(const RoomPlayerPtr& player) { return Get<std::string>(player, kGunID, ""); }
void SetGunID(const RoomPlayerPtr& player, const std::string& gunID) {
  Send(player, kGunID, gunID);
}

int GetGunSkinID(const RoomPlayerPtr& player) { return Get<int>(player, kGunSkinID, 0); }
void SetGunSkinID(const RoomPlayerPtr& player, int gunSkinID) {
  Send(player, kGunSkinID, gunSkinID);
}

int GetScores(const RoomPlayerPtr& player) { return Get<int>(player, kPlayerScores, 0); }
// Replaces the score: with 3 stored, SetScores(player, 1) sends 1 and not 4.
void SetScores(const RoomPlayerPtr& player, int scores) { Send(player, kPlayerScores, scores); }

int GetPlayerSpawnIndex(const RoomPlayerPtr& player) { return Get<int>(player, kSpawnPoint, 0); }
void SetPlayerSpawnIndex(const RoomPlayerPtr& player, int index) {
  Send(player, kSpawnPoint, index);
}

bool IsPaused(const RoomPlayerPtr& player) { return Get<bool>(player, kIsPaused, false); }
void SetPaused(const RoomPlayerPtr& player, bool paused) { Send(player, kIsPaused, paused); }

bool IsMasterSpawned(const RoomPtr& room) { return Get<bool>(room, kMasterHasSpawned, false); }
void SetMasterSpawned(const RoomPtr& room, bool spawned) { Send(room, kMasterHasSpawned, spawned); }

std::string RoomScene(const RoomPtr& room) { return Get<std::string>(room, kLevelName, ""); }
// Needs no joined room, as it reads the properties that come with the listing.
std::string RoomScene(const RoomListing& listing) {
  return Get<std::string>(listing.properties, kLevelName, "");
}
void SendRoomScene(const RoomPtr& room, const std::string& scene) { Send(room, kLevelName, scene); }

RoomPlayerPtr GetFirstNotPaused(const Players& players) {
  // A player without the key reads as not paused: of one paused, one without the key and one with
  // false, in that order, the second is chosen.
  return First(players, [](const RoomPlayerPtr& player) { return !IsPaused(player); });
}

RoomPlayerPtr GetMasterClient(const Players& players) {
  return First(players, &RoomPlayer::isMaster);
}

RoomPlayerPtr GetById(const Players& players, std::string_view id) {
  return First(players, [id](const RoomPlayerPtr& player) { return player->userId == id; });
}

RoomPlayerPtr GetByActor(const Players& players, int id) {
  return First(players, [id](const RoomPlayerPtr& player) { return player->actor == id; });
}

int GetViewID(const SceneObject& object) {
  const Ref<NetworkView> view = object.Get<NetworkView>();
  return view ? view->ViewId() : 0;
}

}  // namespace tarvik::zq_PhotonExtensions
