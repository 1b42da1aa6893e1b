#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/json.h"

namespace tarvik::Drumo::Data {

/// Typed values by key, saved together as one JSON text. Each type has keys of its own. The maps
/// are the truth; the lists are only their form on the way to and from the text.
class Data {
 public:
  template <class T>
  struct Value {
    std::string key;
    T value;
  };
  using IntValue = Value<int>;
  using FloatValue = Value<float>;
  using StringValue = Value<std::string>;
  using LongValue = Value<int64_t>;

  std::vector<IntValue> integers;
  std::vector<FloatValue> floats;
  std::vector<StringValue> strings;
  std::vector<LongValue> longs;

  /// Fills the lists; a text of another form raises a `JsonError`.
  static Data FromJson(const Json& json);
  /// The text of the lists.
  std::string ToJson() const;
  /// Refills the lists from the maps.
  void ReadDictionary();
  /// Refills the maps from the lists. Of a repeated key the first holds.
  void WriteDictionary();

  void SetInt(const std::string& key, int value) { intValues[key] = value; }
  void SetFloat(const std::string& key, float value) { floatValues[key] = value; }
  void SetString(const std::string& key, std::string value) { stringValues[key] = value; }
  void SetLong(const std::string& key, int64_t value) { longValues[key] = value; }

  int GetInt(const std::string& key, int defaultValue) const;
  float GetFloat(const std::string& key, float defaultValue) const;
  std::optional<std::string> GetString(const std::string& key,
                                       std::optional<std::string> defaultValue) const;
  int64_t GetLong(const std::string& key, int64_t defaultValue) const;

  /// Of any type.
  bool HasKey(const std::string& key) const;
  void DeleteAll();

 private:
  std::map<std::string, int> intValues;
  std::map<std::string, float> floatValues;
  std::map<std::string, std::string> stringValues;
  std::map<std::string, int64_t> longValues;
};

/// An array as a JSON text of its own, which a container can hold as a string.
template <class T>
struct SerializableArray {
  std::vector<T> array;

  static SerializableArray FromJson(const Json& json) { return {json["array"].ListOf<T>()}; }
  std::string ToJson() const {
    return JsonValue(JsonValue::Object{{"array", JsonValue::Array(array.begin(), array.end())}})
        .Text();
  }
};

}  // namespace tarvik::Drumo::Data
