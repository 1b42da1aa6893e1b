#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/math/math.h"

namespace tarvik {

class NetValue;
using NetValues = std::vector<NetValue>;

/// One value that can travel between clients: none, a bool, a byte, an int, a float, a double, a
/// text, a vector, a rotation or a list of values. An enumeration travels as its underlying type.
class NetValue {
 public:
  using Content = std::variant<std::monostate, bool, uint8_t, int, float, double, std::string, Vec3,
                               Quat, NetValues>;

  Content content;

  NetValue() = default;
  NetValue(bool flag) : content(flag) {}
  NetValue(uint8_t byte) : content(byte) {}
  NetValue(int number) : content(number) {}
  NetValue(float number) : content(number) {}
  NetValue(double number) : content(number) {}
  NetValue(std::string text) : content(std::move(text)) {}
  NetValue(std::string_view text) : content(std::string(text)) {}
  NetValue(const char* text) : content(std::string(text)) {}
  NetValue(Vec3 vector) : content(vector) {}
  NetValue(Quat rotation) : content(rotation) {}
  template <class Enum>
  requires std::is_enum_v<Enum> NetValue(Enum value)
      : content(static_cast<std::underlying_type_t<Enum>>(value)) {}
  template <class Item>
  NetValue(const std::vector<Item>& list) : content(NetValues(list.begin(), list.end())) {}

  bool IsNone() const { return content.index() == 0; }

  /// Nothing unless it holds exactly a `T`: an int is not a float.
  template <class T>
  std::optional<T> As() const {
    if constexpr (std::is_same_v<T, NetValue>) {
      return *this;
    } else if constexpr (std::is_enum_v<T>) {
      const auto number = As<std::underlying_type_t<T>>();
      return number ? std::optional(static_cast<T>(*number)) : std::nullopt;
    } else if constexpr (kIsList<T>) {
      return AsList<typename T::value_type>();
    } else {
      const T* held = std::get_if<T>(&content);
      return held ? std::optional(*held) : std::nullopt;
    }
  }

  bool operator==(const NetValue& other) const;

 private:
  template <class T>
  static constexpr bool kIsList = requires {
    requires std::is_same_v<T, std::vector<typename T::value_type>>;
  };

  template <class Item>
  std::optional<std::vector<Item>> AsList() const {
    const NetValues* held = std::get_if<NetValues>(&content);
    if (!held) return std::nullopt;
    std::vector<Item> list;
    for (const NetValue& value : *held) {
      std::optional<Item> item = value.As<Item>();
      if (!item) return std::nullopt;
      list.push_back(std::move(*item));
    }
    return list;
  }
};

/// The named values of a player or a room.
using PropertyTable = std::map<std::string, NetValue, std::less<>>;

/// Writes `changes` into `table`; none takes a key out.
void Merge(PropertyTable& table, const PropertyTable& changes);

/// The value at `index` of a list that a peer sent; nothing when it is missing or not a `T`.
template <class T>
std::optional<T> ValueAt(const NetValues& values, size_t index) {
  return index < values.size() ? values[index].As<T>() : std::nullopt;
}

}  // namespace tarvik
