#pragma once

#include "platform/scene/component.h"

namespace tarvik {

class NetworkView;
class Trap;

/// Draws animals to the trap on the same object while that is armed.
class AnimalLure : public Component {
 public:
  virtual bool IsActive() const;

 private:
  void OnEnable() override;

  Ref<Trap> trap;
};

/// A trap exists only for the player who set it. This stands in for it on the other clients, so
/// that the master's animals are drawn to it too.
class OnlineLure : public AnimalLure {
 public:
  bool IsActive() const override { return !isActive; }
  void SendTrapActive(bool activated);

 private:
  void OnCreate() override;
  void TrapAcive(bool activated) { isActive = activated; }

  Ref<NetworkView> view;
  bool isActive = false;  ///< the trap has sprung
};

}  // namespace tarvik
