#pragma once

#include "platform/net/network.h"

/// The properties that the game keeps on players and rooms: every key, its type and its default.
/// A missing player or room reads as the defaults and takes no writes.
namespace tarvik::zq_PhotonExtensions {

using RoomPtr = std::shared_ptr<const Room>;
using Players = std::vector<RoomPlayerPtr>;

// Player properties.
inline constexpr char kModelNumber[] = "ModelNumber";
inline constexpr char kTrailerID[] = "TrailerID";
inline constexpr char kGunID[] = "GunID";
inline constexpr char kGunSkinID[] = "GunSkinID";
inline constexpr char kPlayerCustomization[] = "PlayerCustomization";
inline constexpr char kPlayerScores[] = "PlayerScores";
inline constexpr char kSpawnPoint[] = "SpawnPoint";
inline constexpr char kIsPaused[] = "IsPaused";
// Room properties.
inline constexpr char kLevelName[] = "LevelName";
inline constexpr char kMasterHasSpawned[] = "MasterHasSpawned";
/// A float: the network time at which the round started, negative for an unlimited round.
inline constexpr char kStartTimeKey[] = "StartTimeKey";

void ReportWrongType(std::string_view key);

/// A peer can store anything under any key, so a value of another type is logged and read as the
/// default.
template <class T>
T Get(const PropertyTable& table, std::string_view key, T defaultValue) {
  const auto entry = table.find(key);
  if (entry == table.end() || entry->second.IsNone()) return defaultValue;
  const std::optional<T> value = entry->second.template As<T>();
  if (!value) ReportWrongType(key);
  return value.value_or(defaultValue);
}
template <class T>
T Get(const RoomPlayerPtr& player, std::string_view key, T defaultValue) {
  return player ? Get<T>(player->properties, key, defaultValue) : defaultValue;
}
template <class T>
T Get(const RoomPtr& room, std::string_view key, T defaultValue) {
  return room ? Get<T>(room->properties, key, defaultValue) : defaultValue;
}

/// Only the local player's properties can be written.
void Send(const RoomPlayerPtr& player, const std::string& key, const NetValue& value);
void Send(const RoomPtr& room, const std::string& key, const NetValue& value);

/// Publishes the player's equipment and a score of 0, all in one message.
void SendPlayerStartSettings(const RoomPlayerPtr& player, const std::string& modelID,
                             const std::string& trailerID, const std::string& gunID, int gunSkinID,
                             const std::vector<int>& customizeData);

std::string GetModelNumber(const RoomPlayerPtr& player);
void SetModelNumber(const RoomPlayerPtr& player, const std::string& modelID);
std::vector<int> GetCustomization(const RoomPlayerPtr& player);
std::string GetTrailerID(const RoomPlayerPtr& player);
void SetTrailerID(const RoomPlayerPtr& player, const std::string& trailerID);
std::string GetGunID(const RoomPlayerPtr& player);
void SetGunID(const RoomPlayerPtr& player, const std::string& gunID);
int GetGunSkinID(const RoomPlayerPtr& player);
void SetGunSkinID(const RoomPlayerPtr& player, int gunSkinID);
int GetScores(const RoomPlayerPtr& player);
void SetScores(const RoomPlayerPtr& player, int scores);
int GetPlayerSpawnIndex(const RoomPlayerPtr& player);
void SetPlayerSpawnIndex(const RoomPlayerPtr& player, int index);
bool IsPaused(const RoomPlayerPtr& player);
void SetPaused(const RoomPlayerPtr& player, bool paused);

bool IsMasterSpawned(const RoomPtr& room);
void SetMasterSpawned(const RoomPtr& room, bool spawned);
std::string RoomScene(const RoomPtr& room);
std::string RoomScene(const RoomListing& listing);
void SendRoomScene(const RoomPtr& room, const std::string& scene);

// Each gives the first player that fits, or none.
RoomPlayerPtr GetFirstNotPaused(const Players& players);
RoomPlayerPtr GetMasterClient(const Players& players);
RoomPlayerPtr GetById(const Players& players, std::string_view id);
RoomPlayerPtr GetByActor(const Players& players, int id);

/// 0 when the object has no view.
int GetViewID(const SceneObject& object);

}  // namespace tarvik::zq_PhotonExtensions
