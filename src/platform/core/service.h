#pragma once

#include <cstddef>

namespace tarvik {

void AtShutdown(void (*release)());
/// Destroys every service, the youngest first. The engine calls it when it ends.
void ReleaseServices();
/// How many services live now: none once the engine has ended.
size_t LiveServices();

/// The one `T` of this run, made on first use and destroyed with the engine. State that outlives
/// scenes lives here rather than in a static, so that every engine (and every test) starts clean.
template <class T>
T& Service() {
  static T* instance = nullptr;
  if (!instance) {
    instance = new T();
    AtShutdown([] {
      delete instance;
      instance = nullptr;
    });
  }
  return *instance;
}

}  // namespace tarvik
