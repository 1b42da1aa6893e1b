#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/catalogs/resource_path.h"
#include "platform/math/color.h"

namespace tarvik {

class Json;

/// The colour themes of texts and buttons.
struct ColorableGraphicSettings {
  static constexpr std::string_view FILE_NAME = "ColorableSettings";

  enum class GraphicType { Text, Button };

  /// One theme. A widget's style counts into the list of its type.
  struct GraphicColorState {
    std::string name;
    TexturePath preview;
    Color previewColor;
    std::vector<Color> textColors = {kWhite};
    std::vector<Color> buttonColors = {kGrey};

    static GraphicColorState FromJson(const Json& json);
  };

  std::vector<GraphicColorState> colorStates;  ///< the first is the default

  static const ColorableGraphicSettings& Instance();
  static ColorableGraphicSettings FromJson(const Json& json);

  /// The theme whose name is stored. An unknown name keeps the one in use, at first the default.
  static const GraphicColorState& Current();
  static void SetCurrent(const GraphicColorState& theme);
};

}  // namespace tarvik
