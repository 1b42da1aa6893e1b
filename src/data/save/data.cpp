/*
 * Turns typed maps into one JSON text and back, by way of lists of records. To save,
 * ReadDictionary fills the lists from the maps and ToJson writes them; to load, FromJson fills the
 * lists and WriteDictionary builds the maps. Getters and setters touch only the maps, so leaving
 * out the middle step saves or serves stale values.
 */
#include "data/save/data.h"

#include <cmath>

namespace tarvik::Drumo::Data {
namespace {

template <class T>
using List = std::vector<Data::Value<T>>;
template <class T>
using Map = std::map<std::string, T>;

template <class T>
List<T> ListFrom(const Json& records) {
  return records.List([](const Json& record) -> Data::Value<T> {
    const std::string key = record["key"].As<std::string>();
    // JSON writes a float that is not finite as null; that must not cost the whole container.
    if constexpr (std::is_same_v<T, float>) return {key, record["value"].Or(NAN)};
    return {key, record["value"].As<T>()};
  });
}

template <class T>
JsonValue JsonOf(const List<T>& list) {
  JsonValue::Array records;
  for (const auto& [key, value] : list) {
    records.push_back(JsonValue::Object{{"key", key}, {"value", value}});
  }
  return records;
}

template <class T>
List<T> ListOf(const Map<T>& map) {
  List<T> list;
  // The map is walked in key order, so the records come out sorted, whatever the order in which
  // the values were set.
  for (const auto& [key, value] : map) list.push_back({key, value});
  return list;
}

template <class T>
Map<T> MapOf(const List<T>& list) {
  Map<T> map;
  // A key that is already present is not touched, so the records a=1 and a=2 leave a=1 in the map.
  for (const auto& [key, value] : list) map.try_emplace(key, value);
  return map;
}

// Result may differ from T: for strings it is an optional, so a caller can pass none and tell a
// missing key from an empty text.
template <class T, class Result>
Result Lookup(const Map<T>& map, const std::string& key, Result defaultValue) {
  const auto found = map.find(key);
  return found == map.end() ? defaultValue : found->second;
}

}  // namespace

Data Data::FromJson(const Json& json) {
  Data data;
  data.integers = ListFrom<int>(json["integers"]);
  data.floats = ListFrom<float>(json["floats"]);
  data.strings = ListFrom<std::string>(json["strings"]);
  data.longs = ListFrom<int64_t>(json["longs"]);
  return data;
}

std::string Data::ToJson() const {
  const JsonValue json = JsonValue::Object{{"integers", JsonOf(integers)},
                                           {"floats", JsonOf(floats)},
                                           {"strings", JsonOf(strings)},
                                           {"longs", JsonOf(longs)}};
  return json.Text();
}

// Each list is replaced, not added to, so a key deleted from the maps is gone from the next text
// too.
void Data::ReadDictionary() {
  integers = ListOf(intValues);
  floats = ListOf(floatValues);
  strings = ListOf(stringValues);
  longs = ListOf(longValues);
}

void Data::WriteDictionary() {
  intValues = MapOf(integers);
  floatValues = MapOf(floats);
  stringValues = MapOf(strings);
  longValues = MapOf(longs);
}

int Data::GetInt(const std::string& key, int defaultValue) const {
  return Lookup(intValues, key, defaultValue);
}

float Data::GetFloat(const std::string& key, float defaultValue) const {
  return Lookup(floatValues, key, defaultValue);
}

std::optional<std::string> Data::GetString(const std::string& key,
                                           std::optional<std::string> defaultValue) const {
  return Lookup(stringValues, key, std::move(defaultValue));
}

int64_t Data::GetLong(const std::string& key, int64_t defaultValue) const {
  return Lookup(longValues, key, defaultValue);
}

bool Data::HasKey(const std::string& key) const {
  return intValues.contains(key) || floatValues.contains(key) || stringValues.contains(key) ||
         longValues.contains(key);
}

// Only the maps are emptied; the lists keep their records until the next ReadDictionary.
void Data::DeleteAll() {
  intValues.clear();
  floatValues.clear();
  stringValues.clear();
  longValues.clear();
}

}  // namespace tarvik::Drumo::Data
