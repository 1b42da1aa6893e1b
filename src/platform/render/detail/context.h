#pragma once

#include <functional>

/// The OpenGL context that drawing uses: the window's, or else one without any display. Unlike a
/// service it belongs to the process, as a window may outlive an engine.
namespace tarvik::Context {

/// The window's context is current, and `present` shows what has been drawn on it. Empty once it
/// is about to go.
void SetWindow(std::function<void()> present);
bool IsWindowed();
/// Shows on the window what has been drawn on it.
void Present();
/// Throws a `FatalError` when this machine cannot draw.
void MakeCurrent();
/// Lets go of the context without a display, if it is current on this thread.
void ReleaseOffScreen();
/// Changes whenever another context takes over. What an earlier one held is then out of reach.
int Generation();

}  // namespace tarvik::Context
