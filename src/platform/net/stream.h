#pragma once

#include <exception>

#include "platform/net/wire/value.h"

namespace tarvik {

/// Takes the values that the owner of a view sends in one tick.
class StreamWriter {
 public:
  explicit StreamWriter(NetValues& values) : values(values) {}

  template <class... T>
  void Write(const T&... next) {
    (values.emplace_back(next), ...);
  }

 private:
  NetValues& values;
};

/// Gives them back in the same order. When a peer has sent something else, reading stops the
/// reader's work by an exception that the view catches, and the sample is logged and dropped.
class StreamReader {
 public:
  struct Mismatch : std::exception {};

  explicit StreamReader(const NetValues& values) : values(values) {}

  template <class T>
  T Next() {
    const std::optional<T> value = ValueAt<T>(values, position++);
    if (!value) throw Mismatch();
    return *value;
  }

  template <class... T>
  void Read(T&... into) {
    ((into = Next<T>()), ...);
  }

 private:
  const NetValues& values;
  size_t position = 0;
};

}  // namespace tarvik
