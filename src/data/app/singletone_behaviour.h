#pragma once

#include "platform/scene/component.h"

namespace tarvik {

/// The base of a component `T` that a scene has one of. The one created last is the instance, until
/// any of them is destroyed. A subclass's create and destroy steps must call these.
template <class T>
class SingletoneBehaviour : public Component {
 public:
  static Ref<T> Instance() { return instance; }

 protected:
  void OnCreate() override { instance = GetInstance(); }
  void OnDestroy() override { instance = nullptr; }
  virtual T& GetInstance() { return static_cast<T&>(*this); }

 private:
  static inline Ref<T> instance;
};

}  // namespace tarvik
