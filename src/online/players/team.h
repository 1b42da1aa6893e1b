#pragma once

#include <cstdint>

namespace tarvik {

/// The side a player is on. A character body is tagged with one of these names.
enum class Team : uint8_t { Default, Police, Gang };

namespace Drumo::OnlineAction {
enum class DamageType : uint8_t { NoType, Car, Gun };
}

/// Anything that can be hurt in a room. `damagerID` is an actor number, or -1 for nobody.
class IDamageable {
 public:
  virtual ~IDamageable() = default;

  void Damage(int damage, int damagerID = -1) {
    Damage(damage, damagerID, Drumo::OnlineAction::DamageType::NoType);
  }
  virtual void Damage(int damage, int damagerID, Drumo::OnlineAction::DamageType type) = 0;
};

}  // namespace tarvik
