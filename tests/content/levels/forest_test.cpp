/*
 * Builds the forest and draws it from a standing hunter's eye height at four spots on the diagonal
 * of the map, holding each view to a budget.
 */
#include "content/levels/forest.h"

#include "platform/physics/terrain.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "support/engine_test.h"

namespace tarvik {
namespace {

using ForestTest = EngineTest;

TEST_F(ForestTest, ViewsFromTheGroundKeepWithinTheDrawingBudget) {
  Screen::Resize(160, 90);
  BuildWhole(BuildForest);
  Step();
  for (float along : {150, 400, 650, 900}) {
    const Vec3 eye = Terrain::Active()->OnGround({along, 0, along}) + kUp * 1.7f;
    Camera::Main()->Object().SetWorldPose({eye, Euler(0, along, 0)});
    Graphics::DrawNow();
    // The lower bound fails a view that draws next to nothing.
    EXPECT_GT(Graphics::Stats().triangles, 5'000) << along;
    EXPECT_LE(Graphics::Stats().triangles, 150'000) << along;
    EXPECT_LE(Graphics::Stats().drawCalls, 120) << along;
  }
}

}  // namespace
}  // namespace tarvik
