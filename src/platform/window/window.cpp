#include "platform/window/window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>
#include <vector>

#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#include <link.h>
#endif

#include "platform/core/errors.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/render/graphics.h"
#include "platform/scene/engine.h"
#include "platform/services/sharing.h"
#include "platform/window/detail/system_events.h"

namespace tarvik {
namespace {

using WallClock = std::chrono::steady_clock;

constexpr auto kShortestFrame =
    std::chrono::nanoseconds(1'000'000'000 / Window::kMostFramesASecond);
/// Seconds. After a stall the game slows down rather than leaps.
constexpr float kLongestFrame = 0.2f;
constexpr int kLeastWidth = 400, kLeastHeight = 240;

volatile std::sig_atomic_t signalled = 0;

void CatchEndSignals() {
  for (int number : {SIGINT, SIGTERM, SIGHUP}) std::signal(number, [](int) { signalled = 1; });
}

void Require(bool succeeded, std::string_view action) {
  if (!succeeded) throw FatalError(Format("Cannot {0}: {1}", action, SDL_GetError()));
}

void StartVideo() {
  // The mouse and the fingers are kept apart here; `InputFeed` joins them.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  // On a desktop the OpenGL ES context comes through the desktop's own GL, as through EGL on a
  // phone. Drawn in software, a frame then reaches the display through shared memory, where EGL
  // sends its 3.7 MB at 1280x720 down the display's socket, for some 4 ms a frame.
  Require(SDL_Init(SDL_INIT_VIDEO) == 0, "find a display");

  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
    throw FatalError("Cannot find a display.");
  }
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
  for (int sensor = 0; sensor < SDL_NumSensors(); ++sensor) {
    if (SDL_SensorGetDeviceType(sensor) == SDL_SENSOR_ACCEL) SDL_SensorOpen(sensor);
  }
}

SDL_Window* OpenWindow(const char* title, bool fullscreen) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (auto colour : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(colour, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  // Nothing uses the stencil, but without one the desktop's GL picks its deepest depth buffer, and
  // the picture would differ from the 24 bits of a phone and of drawing off screen.
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  int width = Screen::Width(), height = Screen::Height();
  SDL_DisplayMode desktop;
  if (fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
    // Opened at the display's size, the window covers it even where no window manager makes it
    // full screen; otherwise the game would lay itself out for the display and draw into a window
    // of the size asked for.
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    width = desktop.w;
    height = desktop.h;
  }
  return SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                          flags);
}

bool OpenInSystem(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) == 0) return true;
  Log::Warning("Cannot open {0}: {1}", address, SDL_GetError());
  return false;
}

/// Mesa keeps a little memory in its globals, which looks leaked once its driver is unloaded.
void KeepDriverForLeakCheck() {
#ifdef __SANITIZE_ADDRESS__
  std::vector<std::string> libraries;
  const auto note = [](dl_phdr_info* library, size_t, void* list) {
    static_cast<std::vector<std::string>*>(list)->push_back(library->dlpi_name);
    return 0;
  };
  dl_iterate_phdr(note, &libraries);
  for (const std::string& path : libraries) {
    if (path.ends_with("_dri.so")) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  }
#endif
}

}  // namespace

struct Window::Handles {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool closing = false;

  ~Handles() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }
};

Window::Window(const char* title, bool fullscreen) : handles(std::make_unique<Handles>()) {
  Graphics::ReleaseOffScreen();
  CatchEndSignals();
  StartVideo();
  handles->window = OpenWindow(title, fullscreen);
  Require(handles->window, "open a window");
  SDL_SetWindowMinimumSize(handles->window, kLeastWidth, kLeastHeight);
  handles->context = SDL_GL_CreateContext(handles->window);
  Require(handles->context, "start OpenGL ES 3.0");
  KeepDriverForLeakCheck();
  SDL_GL_SetSwapInterval(1);
  Graphics::AttachWindow([window = handles->window] { SDL_GL_SwapWindow(window); });
  Links::SetOpener(&OpenInSystem);
}

Window::~Window() { Graphics::DetachWindow(); }

void Window::Run(Engine& engine) {
  SystemEvents events(*handles->window);
  WallClock::time_point due = WallClock::now(), before = due - kShortestFrame;
  handles->closing = false;
  while (!signalled && !Application::IsQuitting() && !handles->closing) {
    events.Pump();
    const WallClock::time_point now = WallClock::now();
    const float seconds = std::chrono::duration<float>(now - before).count();
    before = now;

    // A hidden game goes on, or it would lose its place in an online room.
    engine.RunFrame(std::min(seconds, kLongestFrame), !events.IsHidden());
    ApplyInputWishes();

    due = std::max(due + kShortestFrame, WallClock::now());
    std::this_thread::sleep_until(due);
  }
}

void Window::Close() { handles->closing = true; }

void Window::ApplyInputWishes() {
  const SDL_bool captured = Input::IsPointerCaptured() ? SDL_TRUE : SDL_FALSE;
  if (SDL_GetRelativeMouseMode() != captured) SDL_SetRelativeMouseMode(captured);
  if (Input::IsTyping() && !SDL_IsTextInputActive()) SDL_StartTextInput();
  if (!Input::IsTyping() && SDL_IsTextInputActive()) SDL_StopTextInput();
}

}  // namespace tarvik
