/*
 * Colours a widget from the current theme when it is enabled, and moves a colour along a gradient
 * frame by frame.
 */
#include "data/presentation/colorable_graphic.h"

#include "platform/core/log.h"

namespace tarvik {

void ColorableGraphic::OnEnable() {
  const auto& theme = ColorableGraphicSettings::Current();
  const bool isText = graphicType == GraphicType::Text;
  const std::vector<Color>& colors = isText ? theme.textColors : theme.buttonColors;
  if (style >= 0 && style < std::ssize(colors)) {
    Object().Get<Graphic>()->color = colors[style];
  } else {
    Log::Error("{0} : Cannot resolve {1} color number {2}", Object().name,
               isText ? "Text" : "Button", style);
  }
}

void ColorRandomizer::OnFrame() {
  graphic->color = randomColorGradient.Evaluate(timer);
  // The step is clamped first, so a long frame ends the round and its surplus is dropped: 0.9 plus
  // 0.3 counts as 1, not 1.2.
  timer = Repeat(Clamp01(timer + Time::Delta() * changeSpeed), 1);
}

}  // namespace tarvik
