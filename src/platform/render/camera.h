#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/shapes.h"
#include "platform/scene/component.h"

namespace tarvik {

class Texture;

/// A view of the scene along its object's forward direction. The object's scale does not matter.
class Camera : public Component {
 public:
  /// What lies behind the things it draws. `Depth` keeps the picture of the cameras before it.
  enum class Clear { Sky, Color, Depth };

  static constexpr std::string_view kMainTag = "MainCamera";

  float depth = 0;  ///< cameras draw from the lowest to the highest
  Clear clear = Clear::Sky;
  Color background = kBlack;
  LayerMask layers = LayerMask::All();
  /// Metres beyond which each layer is left out; 0 for `farClip`.
  std::array<float, kLayerCount> layerCullDistances{};
  float fieldOfView = 60;  ///< degrees from bottom to top
  float nearClip = 0.2f;   ///< metres
  float farClip = 1000;
  bool orthographic = false;
  float orthographicSize = 5;  ///< metres from the centre to the top
  Rect viewport{0, 0, 1, 1};   ///< in parts of the screen or the target
  bool drawsShadows = true;    ///< never with `Clear::Depth`
  bool drawsFog = true;
  /// Drawn into in place of the screen. The picture stays on the graphics card: materials and
  /// widgets show it, `Texture::Pixel` does not.
  std::shared_ptr<Texture> target;

  /// The enabled cameras, from the lowest depth to the highest.
  static std::vector<Ref<Camera>> All();
  /// The first of them whose object is tagged `kMainTag`; failing that the first on the screen.
  static Ref<Camera> Main();

  Rect PixelRect() const;
  /// Pixels from the bottom left, and in z the metres in front of the camera. A point behind the
  /// camera comes out mirrored, with a negative z.
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const;
  /// Starts on the near plane.
  Ray ScreenPointToRay(Vec2 point) const;
  /// From the world to clip space.
  Mat4 ViewProjection() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
  /// Metres from the middle of the view to its right and top edges, that far ahead.
  Vec2 HalfExtent(float distance) const;
};

}  // namespace tarvik
