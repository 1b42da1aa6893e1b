/*
 * Reads the colour themes from a settings asset and remembers which one is in use. The choice is
 * stored by name, while a service holds a copy of the whole theme for the run. Current looks the
 * name up on each call and refreshes that copy; SetCurrent writes both.
 */
#include "data/presentation/colorable_graphic_settings.h"

#include "data/catalogs/common_settings.h"
#include "platform/storage/preferences.h"

namespace tarvik {
namespace {

using ColorState = ColorableGraphicSettings::GraphicColorState;

constexpr std::string_view kThemeKey = "user_color";

struct InUse {
  // Takes the first theme when the service is made, so the list must not be empty; FromJson asks
  // for that.
  ColorState theme = ColorableGraphicSettings::Instance().colorStates.front();
};

}  // namespace

ColorState ColorState::FromJson(const Json& json) {
  json.AllowOnly({"name", "preview", "previewColor", "textColors", "buttonColors"});
  ColorState theme;
  theme.name = json["name"].As<std::string>();
  json["preview"].ReadInto(theme.preview.path);
  json["previewColor"].ReadInto(theme.previewColor);
  // A missing list keeps the single default colour of the struct, so style 0 still resolves.
  if (json["textColors"].Exists()) theme.textColors = json["textColors"].ListOf<Color>();
  if (json["buttonColors"].Exists()) theme.buttonColors = json["buttonColors"].ListOf<Color>();
  return theme;
}

const ColorableGraphicSettings& ColorableGraphicSettings::Instance() {
  return SettingsAsset<ColorableGraphicSettings>(CommonSettings::GenerateResourcePath(FILE_NAME));
}

ColorableGraphicSettings ColorableGraphicSettings::FromJson(const Json& json) {
  json.AllowOnly({"colorStates"});
  return {json["colorStates"].NotEmpty().List(ColorState::FromJson)};
}

const ColorState& ColorableGraphicSettings::Current() {
  const std::vector<ColorState>& themes = Instance().colorStates;
  const std::string name = Preferences::GetString(kThemeKey, "");
  const auto chosen =
      name.empty() ? themes.begin() : std::ranges::find(themes, name, &ColorState::name);
  if (chosen != themes.end()) Service<InUse>().theme = *chosen;
  return Service<InUse>().theme;
}

void ColorableGraphicSettings::SetCurrent(const ColorState& theme) {
  Preferences::SetString(kThemeKey, theme.name);
  // Kept whole, so a theme whose name is not in the list still stays current for this run.
  Service<InUse>().theme = theme;
}

}  // namespace tarvik
