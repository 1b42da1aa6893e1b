/*
 * Draws one whole frame: the cameras with a target, then those on the screen from the last one
 * that covers it, then the overlay. Each camera gathers its own queue and, when something in it is
 * shadowed, has the shadow pass drawn before its main pass. The statistics start from zero at each
 * frame and go to the stage at its end.
 */
#include "platform/render/detail/frame.h"

#include <algorithm>

#include "platform/core/application.h"
#include "platform/render/camera.h"
#include "platform/render/detail/gpu.h"
#include "platform/render/detail/pass.h"
#include "platform/render/detail/stage.h"
#include "platform/render/draw_list.h"

namespace tarvik {
namespace {

/// A thing whose size is less than this part of its distance covers about two pixels.
constexpr float kSmallestAngle = 0.004f;
/// The same for its shadow, which the ground shows almost edge on.
constexpr float kSmallestCaster = 0.03f;

void DrawCamera(const Camera& camera) {
  const Stage& stage = Stage::Current();
  const View view = View::Of(camera);
  DrawQueue queue(view, Lighting::For(camera, view));
  // At 500 metres the limit is a size of 2 metres, or 1 metre at a zoom of 2. Without perspective
  // things do not shrink with distance, so the limit is 0.
  stage.Gather(queue, view.orthographic ? 0 : kSmallestAngle / view.zoom);

  if (std::ranges::any_of(queue.Items(), &DrawItem::shadowed)) {
    DrawQueue casters(queue.lighting.shadow->fromSun);
    casters.forShadows = true;
    stage.Gather(casters, view.orthographic ? 0 : kSmallestCaster / view.zoom);
    DrawShadowPass(casters);
  }

  PassSetup where{.target = camera.target.get(), .viewport = camera.viewport};
  if (camera.clear == Camera::Clear::Color) where.background = camera.background;
  if (camera.clear == Camera::Clear::Sky) {
    where.background = stage.environment.fogColor.WithAlpha(1);
    if (!camera.orthographic) where.sky = stage.environment.sky.get();
  }
  DrawPass(queue, where);
}

void DrawOverlay() {
  DrawList list;
  Stage::Current().onOverlay.Raise(list);
  if (list.Batches().empty()) return;
  // One unit is one pixel here, with the origin at the bottom left, and without a depth test later
  // batches cover earlier ones.
  DrawQueue queue(View::Box({Vec3(Screen::Size() / 2.f, 0)}, {Screen::Size(), 2}));
  queue.AddFlat(list, Mat4(1));
  DrawPass(queue, {.testsDepth = false});
}

bool CoversScreen(const Ref<Camera>& camera) {
  return !camera->target && camera->clear != Camera::Clear::Depth &&
         camera->viewport == Rect{0, 0, 1, 1};
}

}  // namespace

void DrawFrame() {
  Gpu& gpu = Gpu::Current();
  gpu.BeginFrame();
  gpu.stats = {};
  std::vector<Ref<Camera>> cameras = Camera::All();
  for (const Ref<Camera>& camera : cameras) {
    if (camera->target) DrawCamera(*camera);
  }

  // Whatever comes before the last camera that covers the screen would never be seen.
  const auto cover = std::find_if(cameras.rbegin(), cameras.rend(), CoversScreen);
  if (cover == cameras.rend()) {
    DrawQueue nothing(View{});
    DrawPass(nothing, {.background = kBlack});
  } else {
    // `base()` points one past the camera found, so with A, B, C and B covering, A goes and B
    // stays.
    cameras.erase(cameras.begin(), cover.base() - 1);
  }
  for (const Ref<Camera>& camera : cameras) {
    if (!camera->target) DrawCamera(*camera);
  }
  DrawOverlay();
  gpu.EndFrame();
  Stage::Current().lastFrame = gpu.stats;
}

}  // namespace tarvik
