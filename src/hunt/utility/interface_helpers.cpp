/*
 * Serves screens with a touch filter, a crosshair, a colour mixer and a help label. HowTo picks
 * the preset in OnFrame and draws its name in the interface pass.
 */
#include "hunt/utility/interface_helpers.h"

#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/render/texture.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/image.h"
#include "platform/ui/interface.h"

namespace tarvik {

void AlphaButtonClickMask::OnStart() {
  const Ref<Image> image = Object().Get<Image>();
  if (!image || !image->sprite.texture)
    return Log::Error("This script need an Image with a readbale Texture2D to work.");
  // Touches count only where alpha is above 0.1. Once the image is gone the filter lets every
  // point count.
  image->Box().hitFilter = [image](Vec2 point) { return !image || image->AlphaAt(point) > 0.1f; };
}

void Crosshair::OnInterfacePass() {
  if (!CrosshairImg) return;
  const Vec2 size(CrosshairImg->Width(), CrosshairImg->Height());
  // A 64 by 64 image on a 1920 by 1080 screen gets its corner at (928, 508).
  const Vec2 corner = (Vec2(Screen::Width(), Screen::Height()) - size) / 2.f;
  Interface::DrawSprite({corner.x, corner.y, size.x, size.y}, CrosshairImg, kWhite.WithAlpha(0.8f));
}

void ColorPickerBySliders::OnFrame() {
  color = {redSlider->Value(), greenSlider->Value(), blueSlider->Value()};
}

void HowTo::OnFrame() {
  if (!Input::WasPressed(Key::F)) return;
  // With three presets the steps run -1, 0, 1, 2 and back to -1; with none it stays at -1.
  if (++preset >= presetCount) preset = kRandomPreset;
  presetname = preset == kRandomPreset ? "Random Presets" : Format("Preset {0}", preset);
  onPresetChosen.Raise(preset);
}

void HowTo::OnInterfacePass() {
  constexpr float kMargin = 20, kWidth = 300, kHeight = 170;
  Interface::DrawLabel({kMargin, Screen::Height() - kMargin - kHeight, kWidth, kHeight},
                       "W A S D: move\nMouse: look\nLeft button: fire\nRight button: zoom\n"
                       "Shift: hold breath\nF: next camera preset\n" +
                           presetname);
}

}  // namespace tarvik
