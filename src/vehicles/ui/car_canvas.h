#pragma once

#include "platform/scene/component.h"
#include "platform/vehicle/dashboard.h"

namespace tarvik {

/// The HUD of a driver, which stands in for the one on foot.
class CarCanvas : public Component {
 public:
  Ref<Dashboard> DashboardDisplay() const { return Object().Get<Dashboard>(); }
};

}  // namespace tarvik
