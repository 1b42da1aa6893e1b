#pragma once

/// The OpenGL context that drawing uses: the window's, or else one without any display. Unlike a
/// service it belongs to the process, as a window may outlive an engine.
namespace tarvik::Context {

void SetWindowed(bool windowed);
bool IsWindowed();
/// Throws a `FatalError` when this machine cannot draw.
void MakeCurrent();
/// Changes whenever another context takes over. What an earlier one held is then out of reach.
int Generation();

}  // namespace tarvik::Context
