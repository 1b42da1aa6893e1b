#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/service.h"

namespace tarvik {

/// Values that one scene leaves for the next. Each stays until it is removed.
class SceneTransaction {
 public:
  static constexpr std::string_view LOADING_LEVEL_TAG = "level";
  /// True while the hunt is opened as the tutorial.
  static constexpr std::string_view kTutorial = "tutorial_transaction";

  static SceneTransaction& Instance() { return Service<SceneTransaction>(); }

  void Put(std::string_view key, std::any value) { data[std::string(key)] = std::move(value); }
  void Put(std::string_view key, const char* text) { Put(key, std::string(text)); }

  /// `def` when the key is missing or holds another type.
  template <class T>
  T Get(std::string_view key, T def) const {
    const auto found = data.find(key);
    const T* value = found == data.end() ? nullptr : std::any_cast<T>(&found->second);
    return value ? *value : def;
  }
  int GetInt(std::string_view key, int def) const { return Get(key, def); }
  float GetFloat(std::string_view key, float def) const { return Get(key, def); }
  std::string GetString(std::string_view key, std::string def) const { return Get(key, def); }

  /// Whether it was there.
  bool Remove(std::string_view key) { return data.erase(std::string(key)) > 0; }
  void Clear() { data.clear(); }

 private:
  std::map<std::string, std::any, std::less<>> data;
};

}  // namespace tarvik
