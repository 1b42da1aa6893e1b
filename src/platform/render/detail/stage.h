#pragma once

#include <string>
#include <vector>

#include "platform/render/environment.h"
#include "platform/render/graphics.h"

namespace tarvik {

class Camera;
class DrawQueue;
class Light;
class Renderer;
class TerrainRenderer;

/// The service that knows every enabled camera, light and renderer, and ties drawing to the frame.
/// It needs no graphics card itself.
class Stage : public Tracked {
 public:
  std::vector<Ref<Camera>> cameras;
  std::vector<Ref<Light>> lights;
  Environment environment;
  Event<DrawList&> onOverlay;
  DrawStats lastFrame;
  std::vector<std::string> screenshotPaths;  ///< to be saved at the end of this frame

  static Stage& Current();
  Stage();

  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);
  /// Fills the queue with what its view sees, but for things whose size is less than `smallest` of
  /// their distance, and for small things that the ground hides from a camera.
  void Gather(DrawQueue& queue, float smallest) const;
  uint64_t NextEffectSeed() { return ++effectCount; }

 private:
  static void SetVisible(Renderer& renderer, bool visible);
  void UpdateVisibility();
  void SaveScreenshots();

  std::vector<Ref<Renderer>> renderers;
  std::vector<Ref<TerrainRenderer>> grounds;
  uint64_t effectCount = 0;
};

}  // namespace tarvik
