#pragma once

#include <memory>

#include "platform/render/texture.h"
#include "platform/scene/scene_object.h"

namespace tarvik {

struct PictureOptions {
  int width = 256;  ///< pixels
  int height = 256;
  /// The camera's Euler angles. The default sees the front and the right side from a little above.
  Vec3 viewAngles{15, 235, 0};
  float margin = 0.05f;  ///< the part of the picture left free at each side
};

/// A picture of what a template builds, framed to fit, on a clear background and in a light of its
/// own. It is taken when the texture is first drawn; the template's components never wake.
std::shared_ptr<Texture> PictureOf(Template subject, const PictureOptions& options = {});

}  // namespace tarvik
