#pragma once

#include <string>

#include "data/catalogs/lock_type.h"
#include "online/players/team.h"
#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

namespace tarvik {

class Animator;
class CustomiztionHolder;

/// The body that shows one character of the catalog. Its object is tagged with its team's name.
class zq_PlayerModel : public Component {
 public:
  std::string ModelName = "Model Name";
  Ref<Animator> m_Animator;
  Ref<tarvik::CustomiztionHolder> CustomiztionHolder;
  tarvik::Sprite Preview;
  std::string id;  ///< the character's

  const tarvik::Sprite& Sprite() const { return Preview; }
  /// `Default` for a tag that names no team.
  tarvik::Team Team() const {
    if (Object().tag == "Police") return tarvik::Team::Police;
    return Object().tag == "Gang" ? tarvik::Team::Gang : tarvik::Team::Default;
  }
  // It is the catalog's character that may be locked, never its body.
  tarvik::LockType LockType() const { return tarvik::LockType::NONE; }
  bool Locked() const { return false; }
};

}  // namespace tarvik
