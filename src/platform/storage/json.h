#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/errors.h"
#include "platform/math/color.h"

namespace tarvik {

/// JSON that is not what its reader asked for, as in "cars.json: cars[2].cost: expected a whole
/// number". Uncaught, it ends the game.
class JsonError : public FatalError {
 public:
  using FatalError::FatalError;
};

/// A place in a JSON text, which knows its file and its path and names both when it is misread.
///
///     for (const Json& car : Json::LoadAsset("cars.json")["cars"].Items()) {
///       car.AllowOnly({"id", "cost"});
///       cars.push_back({car["id"].As<std::string>(), car["cost"].AtLeast(0).Or(100)});
///     }
class Json {
 public:
  /// `name` is a file in the assets folder.
  static Json LoadAsset(std::string_view name);
  /// `source` is what errors call the text.
  static Json Parse(std::string_view text, std::string_view source);

  /// A field of this object. It may be missing until it is read.
  Json operator[](std::string_view field) const;
  /// Neither missing nor null.
  bool Exists() const { return node != nullptr; }
  bool IsText() const;

  /// `T` is bool, int, int64_t, float, double, std::string, Vec2 or Vec3 (a list of numbers), or
  /// Color ("#RRGGBB" or "#RRGGBBAA").
  template <class T>
  T As() const;
  template <class T>
  T Or(T defaultValue) const {
    return Exists() ? As<T>() : defaultValue;
  }
  std::string Or(const char* defaultValue) const { return Or<std::string>(defaultValue); }
  /// Sets `target`, or leaves it at its default when the field is missing.
  template <class T>
  void ReadInto(T& target) const {
    if (Exists()) target = As<T>();
  }
  /// The value whose name this text is: `OneOf<Side>({{"left", Side::Left}, ...})`.
  template <class T>
  T OneOf(const std::vector<std::pair<std::string_view, T>>& choices) const {
    std::vector<std::string_view> names;
    for (const auto& choice : choices) names.push_back(choice.first);
    return choices[IndexAmong(names)].second;
  }
  size_t IndexAmong(const std::vector<std::string_view>& names) const;

  /// The entries of this list.
  std::vector<Json> Items() const;
  /// What `read` makes of each entry of this list.
  template <class Read>
  auto List(Read read) const {
    std::vector<decltype(read(*this))> list;
    for (const Json& item : Items()) list.push_back(read(item));
    return list;
  }
  template <class T>
  std::vector<T> ListOf() const {
    return List([](const Json& item) { return item.As<T>(); });
  }
  /// The fields of this object, in the text's order.
  std::vector<std::pair<std::string, Json>> Fields() const;

  // Checks, which a missing field passes.
  const Json& AtLeast(double lowest) const;
  const Json& Between(double lowest, double highest) const;
  const Json& Positive() const;
  const Json& NotEmpty() const;
  /// Refuses any other field of this object, so that a misspelt one is not silently its default.
  const Json& AllowOnly(std::initializer_list<std::string_view> fields) const;
  /// Raises a `JsonError` about this place.
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  struct Document;

  Json(std::shared_ptr<const Document> document, const void* node, std::string path);

  std::shared_ptr<const Document> document;
  const void* node;
  std::string path;
};

template <>
bool Json::As() const;
template <>
int Json::As() const;
template <>
int64_t Json::As() const;
template <>
float Json::As() const;
template <>
double Json::As() const;
template <>
std::string Json::As() const;
template <>
Vec2 Json::As() const;
template <>
Vec3 Json::As() const;
template <>
Color Json::As() const;

/// A value to be written as JSON: `JsonValue::Object{{"key", "wins"}, {"value", 2}}`.
struct JsonValue {
  using Array = std::vector<JsonValue>;
  using Object = std::vector<std::pair<std::string, JsonValue>>;

  std::variant<std::nullptr_t, bool, int64_t, float, double, std::string, Array, Object> value;

  JsonValue() = default;
  JsonValue(int number) : value(int64_t{number}) {}
  template <class T>
  requires(!std::same_as<T, JsonValue> && std::constructible_from<decltype(value), T>)
      JsonValue(T content)
      : value(std::move(content)) {}

  /// Compact, with fields in their order and floats in their shortest form.
  std::string Text() const;
};

}  // namespace tarvik
