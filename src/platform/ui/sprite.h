#pragma once

#include <memory>

#include "platform/ui/icon.h"

namespace tarvik {

class Texture;

/// What an image shows: a texture or an icon. The default is none.
struct Sprite {
  std::shared_ptr<Texture> texture;
  Icon icon = Icon::None;
  float border = 0;  ///< texels along each side that keep their size when the image is stretched

  Sprite() = default;
  Sprite(std::shared_ptr<Texture> texture, float border = 0)
      : texture(std::move(texture)), border(border) {}
  Sprite(Icon icon) : icon(icon) {}

  explicit operator bool() const { return texture || icon != Icon::None; }
  bool operator==(const Sprite&) const = default;
};

}  // namespace tarvik
