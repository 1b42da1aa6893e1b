#pragma once

#include "platform/ui/canvas.h"
#include "support/engine_test.h"

namespace tarvik {

/// A test with an empty screen canvas.
class ScreenTest : public EngineTest {
 public:
  ScreenTest() : screen(SceneObject::Create("Screen").Add<Canvas>().Object()) {}

  /// A `T` on a new widget, which wakes only after `setUp` has had it.
  template <class T>
  T& AddToScreen(const std::function<void(T&)>& setUp = [](T&) {}) {
    Ref<T> component;
    BuildWhole([&] {
      component = AddWidget(screen, "Widget", {100, 100}).Object().Add<T>();
      setUp(component);
    });
    return component;
  }

  Ref<SceneObject> screen;
};

}  // namespace tarvik
