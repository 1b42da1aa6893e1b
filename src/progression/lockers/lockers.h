#pragma once

#include "hunt/wildlife/animal_type.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/text.h"

namespace tarvik {

/// Keeps the button on its object from being pressed until the player has earned it. It looks each
/// time it is enabled.
class LockerBehaviour : public Component {
 public:
  Event<> onLocked;
  Event<> onUnlocked;
  Ref<SceneObject> locker;  ///< the overlay, shown while it is locked
  Ref<Text> text;           ///< says what it takes

  virtual bool IsLocked() const = 0;

 protected:
  void OnEnable() override { IsLocked() ? OnLocked() : OnUnlocked(); }
  void OnLocked() { ShowLock(true); }
  void OnUnlocked() { ShowLock(false); }

 private:
  void ShowLock(bool locked);
};

/// Opens for good once it is paid for.
class DefaultLockerBehaviour : public LockerBehaviour {
 public:
  std::string prefsTag = "locker_unlocked";  ///< lockers with the same tag open together
  Ref<Button> buyButton;
  int cost = 0;

  bool Unlocked() const;
  void SetUnlocked(bool value);
  bool IsLocked() const override { return !Unlocked(); }

 private:
  void OnCreate() override;
  void Buy();
};

/// Opens once enough animals of one kind have been shot.
class AnimalLockerBehaviour : public LockerBehaviour {
 public:
  std::string formatLocalizedId;  ///< {0} the species, {1} the kills so far, {2} those needed
  AnimalType animal = AnimalType::Bear;
  int countToUnlock = 1;

  bool IsLocked() const override;

 private:
  void OnEnable() override;
  std::string Demand() const;
};

}  // namespace tarvik
