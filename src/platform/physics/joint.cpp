/*
 * Ties each joint's link to its component: made with it, in the physics world from enabling until
 * disabling, and destroyed with it.
 */
#include "platform/physics/joint.h"

#include "platform/physics/detail/link.h"
#include "platform/physics/detail/world.h"

namespace tarvik {

ConfigurableJoint::ConfigurableJoint() : link(std::make_unique<detail::Link>(*this)) {}
ConfigurableJoint::~ConfigurableJoint() = default;

void ConfigurableJoint::OnEnable() { detail::TheWorld().Add(*link); }
void ConfigurableJoint::OnDisable() { detail::TheWorld().Remove(*link); }

}  // namespace tarvik
