#pragma once

#include "online/network/zq_photon_helper.h"

namespace tarvik {

/// A trigger that the local player sets off for a whole group of clients.
class zq_PhotonEvent : public zq_PhotonHelper {
 public:
  /// Only `OnEnter` fires by itself.
  enum class Trigger { OnEnter, OnExit, OnMouseDown, OnMouseUp, OnActive, OnDesactive };
  enum class Reach { Local, Shared };

  Trigger m_Trigger = Trigger::OnEnter;
  CallTarget m_Target = CallTarget::All;
  Event<> m_Event;

  void Fire(Reach reach);
  void OnTriggerEnter(Collider& other) override;

 private:
  void OnCreate() override;
  void RpcInvokeEvent();
};

}  // namespace tarvik
