#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace tarvik {

enum class PickUpObjectType : int { Money, PistolAmmo, RifleAmmo };

/// Anything that a pick-up can be offered to.
class IPickUp {
 public:
  /// Called with whether the offer was taken. No answer counts as no.
  using Answer = std::function<void(bool)>;

  virtual ~IPickUp() = default;
  virtual void PickUp(PickUpObjectType type, int amount, const Answer& successCallback) = 0;
};

/// Money or ammunition in a trigger, which offers itself to whatever walks or drives in.
class PickUpObject : public Component {
 public:
  PickUpObjectType type = PickUpObjectType::Money;
  int amount = 1;

  void OfferTo(IPickUp& receiver);
  void ResultHandler(bool success);

 protected:
  virtual void SuccessReaction() {}

 private:
  void OnTriggerEnter(Collider& other) override;
};

/// The receiver on a networked player's body, which takes nothing: every client has a copy of him,
/// and each copy would be paid.
class PlayerPickUpManager : public Component, public IPickUp {
 public:
  void PickUp(PickUpObjectType type, int amount, const Answer& successCallback) override;
};

}  // namespace tarvik
