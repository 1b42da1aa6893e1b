/*
 * Keeps the list of renderers and decides which of them a queue receives. The constructor hooks
 * the stage into the engine's phases for visibility, drawing and screenshots. Callbacks may change
 * the lists while they are being walked, so the loops that call out work on copies or on changes
 * collected beforehand.
 */
#include "platform/render/detail/stage.h"

#include <algorithm>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/render/camera.h"
#include "platform/render/detail/draw_queue.h"
#include "platform/render/detail/frame.h"
#include "platform/render/terrain_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/scenes.h"

namespace tarvik {
namespace {

bool IsInItsDetail(const Renderer& renderer, const DrawQueue& queue) {
  const auto& [anchor, distance, isFar] = renderer.detail;
  // Without an anchor there is no distance to judge by, and only the near version shows. With one,
  // just one of a near and far pair with the same distance passes.
  if (!anchor) return !isFar;
  return queue.IsFar(anchor->Position(), distance) == isFar;
}

}  // namespace

Environment& Environment::Current() { return Stage::Current().environment; }

Stage& Stage::Current() { return Service<Stage>(); }

Stage::Stage() {
  Engine::On(Phase::Presentation).Add(this, &Stage::UpdateVisibility);
  Engine::On(Phase::Drawing).Add(this, [] { DrawFrame(); });
  Engine::On(Phase::Commit).Add(this, &Stage::SaveScreenshots);
  Scenes::OnUnloaded().Add(this, [](Stage& stage) { stage.environment = {}; });
}

void Stage::Add(Renderer& renderer) {
  renderer.stageSlot = renderers.size();
  renderers.push_back(renderer);
  if (auto* ground = dynamic_cast<TerrainRenderer*>(&renderer)) grounds.push_back(*ground);
}

void Stage::Remove(Renderer& renderer) {
  // The last renderer fills the gap, which avoids shifting the others but does not keep their
  // order. The renderer must be in the list, as its slot is trusted. If it is itself the last, the
  // first two steps change nothing.
  renderers.back()->stageSlot = renderer.stageSlot;
  renderers[renderer.stageSlot] = renderers.back();
  renderers.pop_back();
  std::erase_if(grounds, [&](const Ref<TerrainRenderer>& ground) {
    return !ground || ground.Get() == &renderer;
  });
  // Comes last, so that the components hear of it when the renderer is already off the list.
  SetVisible(renderer, false);
}

void Stage::Gather(DrawQueue& queue, float smallest) const {
  const View& view = queue.view;
  // A thing hidden from the camera can still cast a shadow into its view, so casters skip this
  // test. It also needs a single eye point, which an orthographic view lacks.
  if (!queue.forShadows && !view.orthographic) {
    queue.isHidden = [this, eye = view.eye, layers = view.layers](const Bounds& box) {
      return std::ranges::any_of(grounds, [&](const Ref<TerrainRenderer>& ground) {
        return ground && layers.Contains(ground->Object().Layer()) && ground->Hides(box, eye);
      });
    };
  }
  // The copy keeps the loop valid if `Submit` adds or removes renderers; a reference may have
  // become null by its turn.
  for (const Ref<Renderer>& renderer : std::vector(renderers)) {
    if (!renderer || (queue.forShadows && !renderer->castsShadows)) continue;
    const int layer = renderer->Object().Layer();
    if (!view.layers.Contains(layer)) continue;
    if (!IsInItsDetail(*renderer, queue)) continue;
    const Bounds bounds = renderer->WorldBounds();
    if (!view.Sees(bounds, layer)) continue;
    // With `smallest` at 0.01, a thing of extent 0.5 is dropped beyond 50 metres. The search
    // through the grounds comes last, for the few that are left.
    if (renderer->Extent() < view.DistanceTo(bounds) * smallest || queue.isHidden(bounds)) continue;
    renderer->Submit(queue);
  }
}

void Stage::SetVisible(Renderer& renderer, bool visible) {
  // The flag changes before the notice goes out, so a repeated call from within it does nothing.
  if (std::exchange(renderer.visible, visible) == visible) return;
  renderer.Object().Notify(visible ? &Component::OnBecameVisible : &Component::OnBecameInvisible);
}

void Stage::UpdateVisibility() {
  std::vector<View> views;
  for (const Ref<Camera>& camera : cameras) views.push_back(View::Of(*camera));
  std::vector<std::pair<Ref<Renderer>, bool>> changes;
  for (const Ref<Renderer>& renderer : renderers) {
    const Bounds bounds = views.empty() ? Bounds() : renderer->WorldBounds();
    const int layer = renderer->Object().Layer();
    const bool seen =
        std::ranges::any_of(views, [&](const View& view) { return view.Sees(bounds, layer); });
    if (seen != renderer->visible) changes.emplace_back(renderer, seen);
  }
  for (const auto& [renderer, seen] : changes) {
    // An earlier notice in this loop may have destroyed or disabled this renderer, so it is
    // checked again.
    if (renderer && renderer->IsActiveAndEnabled()) SetVisible(*renderer, seen);
  }
}

void Stage::SaveScreenshots() {
  // Emptying the list first means that a failed path is logged once and not tried again.
  for (const std::string& path : std::exchange(screenshotPaths, {})) {
    if (!Graphics::SaveScreenshot(path)) Log::Error("Cannot write the screenshot {0}", path);
  }
}

}  // namespace tarvik
