/*
 * Holds two containers in one service state and moves them between memory and the preference
 * store. Access by key goes to the main container through Loaded, which loads both on first use.
 * Setting a value by key changes memory only; Save and SaveUpgrade each write one container whole,
 * under its own key.
 */
#include "data/save/game_data.h"

#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/storage/preferences.h"

namespace tarvik::GameData {
namespace {

using Drumo::Data::Data;

constexpr std::string_view kSaveKey = "Save";
constexpr std::string_view kUpgradeKey = "Save_u";
constexpr char kPlayerModel[] = "PlayerModel";

struct State {
  bool initializated = false;
  bool isOnline = false;
  Data data;
  Data upgradeData;
};

State& Loaded() {
  Init();
  return Service<State>();
}

Data Load(std::string_view key) {
  const std::string text = Preferences::GetString(key, "");
  // Nothing stored is not damage, so a first run gets an empty container without a warning.
  if (text.empty()) return {};
  try {
    Data container = Data::FromJson(Json::Parse(text, key));
    // FromJson fills only the lists, but the getters read the maps. Without this step a loaded
    // container would look empty, and the next save would write it as empty.
    container.WriteDictionary();
    return container;
  } catch (const JsonError& error) {
    Log::Warning("A saved container is damaged and is read as empty. {0}", error.what());
    return {};
  }
}

void Store(std::string_view key, Data& container) {
  // The lists do not follow the setters, so they are refilled from the maps before the text is
  // made.
  container.ReadDictionary();
  Preferences::SetString(key, container.ToJson());
}

}  // namespace

void Init() {
  State& state = Service<State>();
  // Loading again would throw away values that were set since the last save.
  if (state.initializated) return;
  state.data = Load(kSaveKey);
  state.upgradeData = Load(kUpgradeKey);
  state.initializated = true;
}

bool Initializated() { return Service<State>().initializated; }

void Save() { Store(kSaveKey, Loaded().data); }
void SaveUpgrade() { Store(kUpgradeKey, Loaded().upgradeData); }

// The loaded mark stays as it is, so once loaded, the stored texts are not read back in. Each
// remains until its own container is saved.
void DeleteAll() {
  Service<State>().data.DeleteAll();
  Service<State>().upgradeData.DeleteAll();
}

bool IsOnline() { return Service<State>().isOnline; }
void SetIsOnline(bool value) { Service<State>().isOnline = value; }

int LocalPlayerModel() { return GetInt(kPlayerModel, -1); }

void SetLocalPlayerModel(int index) {
  SetInt(kPlayerModel, index);
  // Writes the whole main container, so other values set earlier are stored along with the model.
  Save();
}

bool HasKey(const std::string& key) { return Loaded().data.HasKey(key); }

int GetInt(const std::string& key, int defaultValue) {
  return Loaded().data.GetInt(key, defaultValue);
}
void SetInt(const std::string& key, int value) { Loaded().data.SetInt(key, value); }

int64_t GetLong(const std::string& key, int64_t defaultValue) {
  return Loaded().data.GetLong(key, defaultValue);
}
void SetLong(const std::string& key, int64_t value) { Loaded().data.SetLong(key, value); }

float GetFloat(const std::string& key, float defaultValue) {
  return Loaded().data.GetFloat(key, defaultValue);
}
void SetFloat(const std::string& key, float value) { Loaded().data.SetFloat(key, value); }

std::optional<std::string> GetString(const std::string& key,
                                     std::optional<std::string> defaultValue) {
  return Loaded().data.GetString(key, std::move(defaultValue));
}
void SetString(const std::string& key, std::string value) {
  Loaded().data.SetString(key, std::move(value));
}

}  // namespace tarvik::GameData
