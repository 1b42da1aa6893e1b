#pragma once

#include "platform/render/renderer.h"

namespace tarvik {

/// Tells when the renderer beside it comes into any camera's sight, or goes out of it.
class AnimalRenderer : public Component {
 public:
  Event<Renderer&, bool> onVisibleStateChanged;

 private:
  void OnEnable() override { renderer = Object().Get<Renderer>(); }
  void OnBecameVisible() override { Announce(true); }
  void OnBecameInvisible() override { Announce(false); }
  void Announce(bool visible) {
    if (renderer) onVisibleStateChanged.Raise(renderer, visible);
  }

  Ref<Renderer> renderer;
};

}  // namespace tarvik
