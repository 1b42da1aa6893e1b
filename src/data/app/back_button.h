#pragma once

#include "data/app/mobile_behaviour.h"

namespace tarvik {

/// Lets the back key click the button on its object. Of those that are enabled only the latest, the
/// one on the screen in front, is clicked.
class BackButton : public MobileBehaviour {
 public:
  /// Whether the key is routed at all; a tutorial switches it off. It outlives scenes.
  static bool IsActive();
  static void SetIsActive(bool active);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnBackPressed() override;
};

}  // namespace tarvik
