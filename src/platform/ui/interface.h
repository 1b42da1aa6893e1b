#pragma once

#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/shapes.h"
#include "platform/ui/sprite.h"

/// The interface as a whole. Rectangles and points are in pixels from the bottom left.
namespace tarvik::Interface {

/// A control, text or image that can be seen.
struct VisibleWidget {
  std::string path;
  std::string text;           ///< a control's is its label's
  Rect rect;                  ///< the part that is on the screen and inside its masks
  bool interactable = false;  ///< a control that is neither locked nor covered
};

/// From back to front.
std::vector<VisibleWidget> VisibleWidgets();

/// Whether a touch at that point would land on a widget.
bool Blocks(Vec2 point);

// For this frame only, over every canvas; call them in `OnInterfacePass`.
void DrawSprite(const Rect& area, const Sprite& sprite, Color color = kWhite);
/// From the area's top left, `fontSize` pixels high.
void DrawLabel(const Rect& area, std::string text, Color color = kWhite, float fontSize = 18);

}  // namespace tarvik::Interface
