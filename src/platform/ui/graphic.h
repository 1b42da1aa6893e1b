#pragma once

#include "platform/ui/widget.h"

namespace tarvik {

class Painter;

/// Something drawn in the rectangle of its object, for as long as it is enabled.
class Graphic : public WidgetPart {
 public:
  Color color;

  /// Draws into `area`, the object's local rectangle.
  virtual void Paint(Painter& /*painter*/, const Rect& /*area*/) {}
};

}  // namespace tarvik
