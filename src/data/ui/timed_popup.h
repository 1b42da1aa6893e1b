#pragma once

#include "data/ui/gui_group.h"

namespace tarvik {

/// A panel that hides itself after a time. It may fly out of one widget and back into another.
class TimedPopup : public GUIGroup {
 public:
  float durationSeconds = 60;
  Ref<SceneObject> showFrom;
  Ref<SceneObject> hideTo;

 protected:
  void OnCreate() override;
  void OnLateFrame() override;
  void OnShown() override;
  void Refresh() override;

 private:
  struct Spot {
    Vec3 position, angles, scale;
  };

  static Spot SpotOf(const SceneObject& object);
  void MoveTo(const Spot& spot);

  Spot home;
};

/// A timed popup that shows itself again each time it has faded out.
class InfiniteTimedPopup : public TimedPopup {
 public:
  Event<> onPopupRestart;

 private:
  void OnHidden() override;
};

}  // namespace tarvik
