/*
 * Decides which OpenGL context is current: the window's while a present function is set, otherwise
 * one made through EGL without a surface when it is first needed. Each call of `SetWindow` starts
 * a new generation, by which the owners of OpenGL objects notice that theirs are out of reach.
 */
#include "platform/render/detail/context.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "platform/core/errors.h"
#include "platform/core/format.h"

namespace tarvik::Context {
namespace {

std::function<void()> presentWindow;
bool offScreenIsCurrent = false;
int generation = 1;

void Require(bool worked, const char* step) {
  if (worked) return;
  // `eglGetError` also clears the error, so this has to follow straight after the EGL call it
  // reports on.
  throw FatalError(Format("Cannot draw without a window: {0} failed with EGL error 0x{1:X4}", step,
                          eglGetError()));
}

/// Never released: starting the driver is slow, and unloading it hides its memory from leak checks.
struct OffScreen {
  EGLDisplay display =
      eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  EGLContext context = EGL_NO_CONTEXT;

  OffScreen() {
    Require(eglInitialize(display, nullptr, nullptr), "opening the driver");
    Require(eglBindAPI(EGL_OPENGL_ES_API), "choosing OpenGL ES");
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    Require(context != EGL_NO_CONTEXT, "making an OpenGL ES 3.0 context");
  }
};

// Started at the first call. If that throws, the next call tries again.
const OffScreen& TheOffScreen() {
  static const OffScreen offScreen;
  return offScreen;
}

}  // namespace

void SetWindow(std::function<void()> present) {
  presentWindow = std::move(present);
  offScreenIsCurrent = false;
  // Going back from the window counts as well: 1 without a window, 2 with one, 3 once it has gone.
  ++generation;
}

bool IsWindowed() { return static_cast<bool>(presentWindow); }

void Present() { presentWindow(); }

void MakeCurrent() {
  if (presentWindow || offScreenIsCurrent) return;
  const OffScreen& offScreen = TheOffScreen();
  Require(eglMakeCurrent(offScreen.display, EGL_NO_SURFACE, EGL_NO_SURFACE, offScreen.context),
          "entering the context");
  offScreenIsCurrent = true;
}

void ReleaseOffScreen() {
  if (!offScreenIsCurrent) return;
  Require(eglMakeCurrent(TheOffScreen().display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT),
          "leaving the context");
  offScreenIsCurrent = false;
}

int Generation() { return generation; }

}  // namespace tarvik::Context
