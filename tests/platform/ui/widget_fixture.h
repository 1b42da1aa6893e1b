#pragma once

#include "platform/ui/canvas.h"
#include "support/fingers.h"

namespace tarvik {

/// A screen canvas on which a unit is a pixel.
class WidgetTest : public EngineTest {
 public:
  WidgetTest() { canvas->Add<Canvas>(); }

  /// A widget with its bottom left corner at that place in its parent.
  static SceneObject& At(SceneObject& parent, Rect rect, std::string name = "Box") {
    return AddWidget(parent, std::move(name), rect.Size())
        .SetAnchor(Anchor::kBottomLeft, rect.Min())
        .Object();
  }

  static testing::AssertionResult LiesAt(SceneObject& widget, Rect expected) {
    const Rect actual = Widget::Of(widget).ScreenRect();
    if (Distance(actual.Min(), expected.Min()) + Distance(actual.Max(), expected.Max()) < 0.05f) {
      return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << widget.name << " lies at " << actual.x << ", " << actual.y
                                       << " and is " << actual.width << " by " << actual.height;
  }

  Ref<SceneObject> canvas = SceneObject::Create("Canvas");
};

}  // namespace tarvik
