#pragma once

#include "data/presentation/colorable_graphic_settings.h"
#include "platform/math/curve.h"
#include "platform/ui/graphic.h"

namespace tarvik {

/// Gives the graphic on its object a colour of the current theme, each time it is enabled.
class ColorableGraphic : public Component {
 public:
  using GraphicType = ColorableGraphicSettings::GraphicType;

  GraphicType graphicType;
  int style;

  explicit ColorableGraphic(GraphicType graphicType = GraphicType::Text, int style = 0)
      : graphicType(graphicType), style(style) {}

 private:
  void OnEnable() override;
};

/// Runs the colour of the graphic on its object through a gradient, over and over.
class ColorRandomizer : public Component {
 public:
  Gradient randomColorGradient;
  float changeSpeed = 1;  ///< rounds a second

 private:
  void OnCreate() override { graphic = Object().Get<Graphic>(); }
  void OnFrame() override;

  Ref<Graphic> graphic;
  float timer = 0;
};

}  // namespace tarvik
