#pragma once

#include "platform/scene/component.h"

namespace tarvik {

class Animator;
class CustomiztionHolder;
class ThirdPersonWeapon;
class zq_PlayerModel;

/// Shows one of the characters' bodies in the garage, dressed and holding the chosen gun.
class GaragePlayerAnimator : public Component {
 public:
  std::vector<Ref<zq_PlayerModel>> playerModels;  ///< in the order of the catalog

  Ref<ThirdPersonWeapon> Weapon() const { return weapon; }
  /// Where the gun wants the left hand, in the world.
  Pose HandPose() const;
  /// -1 when no body shows that character.
  int GetModelIndex(std::optional<std::string_view> id) const;

  void DeactivateAll();
  void ActivateModel(int index);
  /// Puts on the stored look.
  void SetCustomization();
  /// Tries one item on.
  void SetCustomization(int group, int item);

 private:
  void Arm(zq_PlayerModel& body);

  Ref<CustomiztionHolder> holder;
  int modelIndex = 0;
  Ref<ThirdPersonWeapon> weapon;
};

/// Keeps the left hand of the body on its object on the gun.
class GarageHandMecanim : public Component {
 public:
  Ref<GaragePlayerAnimator> PlayerAnim;

  void OnInverseKinematics() override;

 private:
  void OnCreate() override;

  Ref<Animator> animator;
};

}  // namespace tarvik
