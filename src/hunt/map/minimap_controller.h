#pragma once

#include "platform/ui/graphic.h"

namespace tarvik {

/// Draws one dot, where it was last asked to since it was last painted.
class MinimapPathGraphic : public Graphic {
 public:
  Color pathColor = kRed;
  Vec3 pathPoint = kZero;  ///< zero for none

  void DrawPoint(Vec3 point) { pathPoint = point; }
  void Paint(Painter& painter, const Rect& area) override;
};

/// A plainer map than `GPSNavigator`: a fixed scale, and no markers.
class MinimapController : public Component {
 public:
  enum class MapType { STATIC_MAP, DYNAMIC_MAP };

  Ref<SceneObject> target;
  MapType mapType = MapType::STATIC_MAP;  ///< whether the arrow or the picture moves
  Ref<SceneObject> minimapRect;           ///< the picture
  Ref<SceneObject> positionRect;          ///< the arrow
  Vec3 rotationOffset = kZero;
  Vec3 positionOffset = kZero;
  float scaleFactor = 0.261f;  ///< canvas units for a metre; negative for a picture that moves
  bool drawPath = false;
  Ref<MinimapPathGraphic> pathGraphic;

 private:
  void OnStart() override;
  void OnInterfacePass() override;
};

}  // namespace tarvik
