#pragma once

#include <functional>
#include <string>

#include "platform/core/event.h"
#include "platform/render/texture.h"

namespace tarvik {

class DrawList;

/// What one frame asked of the graphics card, all passes and the interface included.
struct DrawStats {
  int drawCalls = 0;
  int triangles = 0;
};

/// Drawing as a whole. A frame that the engine draws goes to the window; where there is none, to
/// a picture of the screen's size, on a context that is made when it is first needed.
namespace Graphics {

/// The window has made its OpenGL ES 3.0 context current, with a depth buffer. Drawing calls
/// `present` to show a frame that it has drawn on it.
void AttachWindow(std::function<void()> present);
/// That context is about to go.
void DetachWindow();
/// A window asks for this before it makes a context of its own current, which it may do already
/// while it opens: a thread holds the context of one API at a time, and drawing without a window
/// has one of another.
void ReleaseOffScreen();

/// Raised in a drawn frame after the cameras, for what lies over them, in screen points.
Event<DrawList&>& OnOverlay();

/// Of the last drawing.
DrawStats Stats();
/// Draws the scene as it stands and waits until that is done; no time passes.
void DrawNow();
/// `DrawNow`, and the picture.
Texture Capture();
/// `Capture` into a PNG file; false when that cannot be written.
[[nodiscard]] bool SaveScreenshot(const std::string& path);
/// Saves a screenshot at the end of this frame, drawn or not. A failure is logged.
void RequestScreenshot(std::string path);

}  // namespace Graphics
}  // namespace tarvik
