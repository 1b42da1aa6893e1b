#pragma once

#include <memory>
#include <string>

#include "platform/render/texture.h"
#include "platform/scene/resources.h"

// How a settings asset points to things that code builds. Nothing is made until it is loaded, and
// an empty path loads as none.
namespace tarvik {

struct TemplatePath {
  std::string path;

  Template Load() const { return Resources::LoadTemplate(path); }
};

/// A skin, or a picture: `image.sprite = gun.Icon().Load()`.
struct TexturePath {
  std::string path;

  std::shared_ptr<Texture> Load() const { return Resources::Load<Texture>(path); }
};

}  // namespace tarvik
