/*
 * Drives the vehicle HUD's human health bar through values around its colour thresholds and beyond
 * both ends, checking fill and colour together.
 */
#include "platform/ui/image.h"
#include "support/online_hunt_test.h"
#include "vehicles/ui/zq_vehicle_ui.h"

namespace tarvik {
namespace {

using VehicleUI = OnlineHuntTest;

TEST_F(VehicleUI, TheHealthBarTurnsAtItsBoundsAndNeverRunsOver) {
  Begin();
  const zq_VehicleUI& hud = Find<zq_VehicleUI>();
  const Image& bar = hud.humanHealthBar;
  struct Case {
    float health;
    float fill;
    Color color;
  };
  // Each threshold belongs to the band above it: 0.14 is still bad, 0.15 already medium. Fill is
  // clamped, so -0.2 gives 0 and 1.5 gives 1.
  for (const auto& [health, fill, color] : {
           Case{-0.2f, 0, hud.bad},
           Case{0.14f, 0.14f, hud.bad},
           Case{0.15f, 0.15f, hud.medium},
           Case{0.29f, 0.29f, hud.medium},
           Case{0.3f, 0.3f, hud.good},
           Case{1.5f, 1, hud.good},
       }) {
    // EXPECT failures don't stop the loop, so the trace tells which health value failed.
    SCOPED_TRACE(health);
    hud.SetHumanHealth(health);
    EXPECT_FLOAT_EQ(bar.fillAmount, fill);
    EXPECT_EQ(bar.color, color);
  }
}

}  // namespace
}  // namespace tarvik
