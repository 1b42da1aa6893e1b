#pragma once

#include "online/network/zq_photon_helper.h"

namespace tarvik {

class Image;
class Text;

/// The name tag over a player. It faces the camera, and grows with distance so that it stays
/// legible.
class zq_DrawName : public zq_PhotonHelper {
 public:
  static constexpr float Thrashold = 150;  ///< metres beyond which it is hidden

  Ref<SceneObject> Target;
  Template UITemplate;  ///< with an image and a text in it
  Vec3 OffSet = kZero;  ///< its height is set by the distance

  void OnLocalDeath() { ShowUI(false); }
  void ShowUI(bool show);
  void Show(bool show);
  void DestroyUI() { SetEnabled(false); }

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

  Ref<SceneObject> cacheUI;
  Ref<Text> m_Text;
  Ref<Image> background;
};

}  // namespace tarvik
