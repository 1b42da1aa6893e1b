#pragma once

#include "platform/net/network_view.h"

namespace tarvik {

class Animal;

/// Keeps the copies of an animal where its owner has it, and tells newcomers how it stands.
class NetworkAnimal : public NetworkBehaviour {
 public:
  static constexpr float InterpolationSpeed = 15;  ///< share of the gap closed in a second

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPhysicsStep() override;
  void OnNetworkInstantiate(const NetValues& data) override;
  void OnWriteStream(StreamWriter& stream) override;
  void OnReadStream(StreamReader& stream, const MessageInfo& info) override;

  void Instance_OnPlayerEnter(RoomPlayerPtr newPlayer);
  void SyncState(int stage, int currentHealth, Vec3 position);
  void OnMasterChanged();

  Ref<Animal> animal;
  bool hasPose = false;  ///< the owner has said where it is
  Vec3 networkPosition = kZero;
  Quat networkRotation = kIdentity;
};

}  // namespace tarvik
