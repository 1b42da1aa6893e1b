#pragma once

#include "platform/math/shapes.h"
#include "platform/ui/sprite.h"

namespace tarvik {

struct Touch;

enum class TouchPosition {
  Top,
  Middle,
  Bottom,
  TopLeft,
  TopRight,
  MiddleLeft,
  MiddleRight,
  BottomLeft,
  BottomRight,
  HalfTop
};

/// A square touch area that is placed on the screen without any widget. Its rectangles and points
/// count pixels from the top left.
class TouchScreenVal {
 public:
  TouchPosition Position;
  Rect ButtonArea;  ///< offset and width, in units of which a screen has about 1100 each way
  Sprite ImgBG;
  Sprite ImgButton;
  Rect AreaTouch;
  bool IsPressed = false;

  explicit TouchScreenVal(Rect area = {}, TouchPosition position = TouchPosition::Middle);

  /// Lays the area out for the screen as it is now.
  void Initial();
  void Update();
  /// A finger has just come down on it, or rests there.
  bool OnTouchPress();
  bool OnTouchRelease() const;
  /// The unit direction, y up, from where the fingers came down. With `fixdrag` that place follows.
  Vec2 OnTouchDirection(bool fixdrag);
  /// The same for the last finger, at its full length and with y down.
  Vec2 OnDragDirection(bool fixdrag);
  /// For the interface pass.
  void Draw();

 private:
  bool Holds(const Touch& touch) const;
  std::vector<Vec2> Drags(bool fixdrag);

  Vec2 controllerPositionTemp{0, 0};
  Vec2 buttonPosition{0, 0};
  Vec2 shownPosition{0, 0};
};

}  // namespace tarvik
