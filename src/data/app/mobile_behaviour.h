#pragma once

#include "platform/scene/component.h"

namespace tarvik {

/// A component that hears the phone's back key. Its pause and focus hooks are every component's
/// `OnApplicationPause` and `OnApplicationFocus`.
class MobileBehaviour : public Component {
 protected:
  virtual void OnBackPressed() {}
  /// A subclass that replaces this step no longer hears the key.
  void OnFrame() override;

 private:
  bool endedTyping = false;  ///< the last press only left a text field
};

}  // namespace tarvik
