#pragma once

#include "data/save/data.h"

/// The save container of this run, and whether the player is in online play. A value that is set
/// reaches the store only with the next `Save`.
namespace tarvik::GameData {

/// Loads both containers, once. A stored text that is not a container is logged and read as empty,
/// and stays in the store until the next save. Using a container loads it too, so that a save can
/// never overwrite what was not read.
void Init();
bool Initializated();
void Save();
void SaveUpgrade();
/// Empties both containers without saving.
void DeleteAll();

/// Playing, or coming back from, a hunt in a room.
bool IsOnline();
void SetIsOnline(bool value);

/// The body chosen for online play, or -1. Setting it saves.
int LocalPlayerModel();
void SetLocalPlayerModel(int index);

bool HasKey(const std::string& key);
int GetInt(const std::string& key, int defaultValue);
void SetInt(const std::string& key, int value);
int64_t GetLong(const std::string& key, int64_t defaultValue);
void SetLong(const std::string& key, int64_t value);
float GetFloat(const std::string& key, float defaultValue);
void SetFloat(const std::string& key, float value);
std::optional<std::string> GetString(const std::string& key,
                                     std::optional<std::string> defaultValue);
void SetString(const std::string& key, std::string value);

template <class T>
void SetArray(const std::string& key, std::vector<T> array) {
  SetString(key, Drumo::Data::SerializableArray<T>{std::move(array)}.ToJson());
}

/// The default, unless the key holds an array of `T`.
template <class T>
std::vector<T> GetArray(const std::string& key, std::vector<T> defaultValue) {
  const std::optional<std::string> text = GetString(key, std::nullopt);
  if (!text) return defaultValue;
  try {
    return Drumo::Data::SerializableArray<T>::FromJson(Json::Parse(*text, key)).array;
  } catch (const JsonError&) {
    return defaultValue;
  }
}

}  // namespace tarvik::GameData
