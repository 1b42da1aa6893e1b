/*
 * Puts a small set of functions over the shared context, stage and graphics device: window calls
 * go to the context, overlay, statistics and screenshot requests to the stage, and immediate
 * drawing to the frame and the device.
 */
#include "platform/render/graphics.h"

#include <utility>

#include "platform/render/detail/context.h"
#include "platform/render/detail/frame.h"
#include "platform/render/detail/gpu.h"
#include "platform/render/detail/stage.h"

namespace tarvik::Graphics {

void AttachWindow(std::function<void()> present) { Context::SetWindow(std::move(present)); }

void DetachWindow() { Context::SetWindow({}); }

void ReleaseOffScreen() { Context::ReleaseOffScreen(); }

Event<DrawList&>& OnOverlay() { return Stage::Current().onOverlay; }

DrawStats Stats() { return Stage::Current().lastFrame; }

void DrawNow() {
  DrawFrame();
  Gpu::Current().Finish();
}

Texture Capture() {
  DrawFrame();
  // Reads back what `DrawFrame` has just drawn, so the order matters.
  return Gpu::Current().Read(nullptr);
}

bool SaveScreenshot(const std::string& path) { return Capture().SavePng(path); }

void RequestScreenshot(std::string path) {
  Stage::Current().screenshotPaths.push_back(std::move(path));
}

}  // namespace tarvik::Graphics
