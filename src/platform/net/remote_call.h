#pragma once

#include <string_view>
#include <tuple>
#include <utility>

#include "platform/net/wire/value.h"

namespace tarvik {

/// The name of a remote call and the types of its arguments. Calls of one name whose types differ
/// are different calls.
template <class... Args>
struct RemoteCall {
  std::string_view name;

  /// Nothing unless `values` are exactly this call's arguments.
  static std::optional<std::tuple<Args...>> Unpack(const NetValues& values) {
    if (values.size() != sizeof...(Args)) return std::nullopt;
    return Unpack(values, std::index_sequence_for<Args...>());
  }

 private:
  template <size_t... Index>
  static std::optional<std::tuple<Args...>> Unpack([[maybe_unused]] const NetValues& values,
                                                   std::index_sequence<Index...>) {
    std::tuple<Args...> typed;
    if (!(Take(values[Index], std::get<Index>(typed)) && ...)) return std::nullopt;
    return typed;
  }

  template <class T>
  static bool Take(const NetValue& value, T& into) {
    std::optional<T> read = value.As<T>();
    if (read) into = std::move(*read);
    return read.has_value();
  }
};

}  // namespace tarvik
