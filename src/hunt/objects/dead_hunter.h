#pragma once

#include <string>

#include "hunt/objects/interactive_object.h"

namespace tarvik {

/// A hidden find, which pays once for good.
class DeadHunter : public InteractiveObject {
 public:
  std::string prefsTag = "dead_hunter";  ///< bodies that share it are found together
  std::string achievement;
  Event<> onFinded;  ///< also when it is enabled after having been found

  bool Finded() const;
  void SetFinded(bool value);
  bool CanInteract() const override { return !Finded(); }
  void Interact() override;

 private:
  void OnEnable() override;
};

}  // namespace tarvik
