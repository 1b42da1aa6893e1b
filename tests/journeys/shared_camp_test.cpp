
/*
 * Checks that the hut's door and a crate stand alike for a hunter who joins late, and that the
 * crate can be picked up again after the one who held it leaves. Both games are started at once,
 * but Bob enters the forest only when Ann has opened the door and holds the crate, so he can know
 * of neither from watching.
 */
#include "journeys/support/hunter.h"
#include "support/room_test.h"

namespace tarvik {
namespace {

Vec3 DoorFacing(Hunter& hunter) { return hunter.Find("zq_SimpleDoor").forward; }
Vec3 CratePlace(Hunter& hunter) { return hunter.Find("Carryable").position; }

TEST(SharedCampJourney, TheDoorAndTheCrateAgreeForALateJoinerAndUnderANewMaster) {
  const TestServer server;
  Hunter ann, bob;
  for (Hunter* hunter : {&ann, &bob}) {
    hunter->server = server.Address();

    hunter->ChangeAsset("Levels/Forest.json",
                        [](Tester::Message& level) { level["herds"].clear(); });
    hunter->Start();
    hunter->Tap("Hunt");
  }
  ann.Tap("Forest/Online");
  ann.Arrive();
  const Tester::Thing hut = ann.Find("zq_DoorManagers");
  // A spot 7.5 in front of the hut, from which she approaches the door head on.
  const Vec3 yard = hut.position + hut.forward * 7.5f;

  ann.WalkTo(yard, 1.5f);
  ann.AimAt(hut.position + kUp * 1.7f);

  ann.WalkTo(hut.position, 4.6f);
  ann.Tap("Catch");
  ann.Wait(2);
  // The open door has turned by about 100 degrees from the way the hut faces.
  EXPECT_NEAR(Angle(DoorFacing(ann), hut.forward), 100, 1);
  ann.WalkTo(hut.position, 2.4f);
  ann.Screenshot("camp_hut");
  ann.WalkTo(yard, 1.5f);

  const Vec3 lying = CratePlace(ann);
  ann.WalkTo(lying, 2.5f);
  ann.AimAt(lying + kUp * 1.4f);
  ann.Press("F");
  ann.Wait(1);
  ann.AimAt(yard + kUp * 1.7f);
  ann.WalkTo(yard, 1.5f);
  ann.Wait(1);
  ann.Screenshot("camp_crate");
  // Kept as the height of a crate in hand; the checks after Ann leaves measure against it.
  const Vec3 held = CratePlace(ann);
  EXPECT_GT(Distance(held, lying), 2);
  EXPECT_NEAR(held.y, ann.Position().y + 1.2f, 0.3f);

  bob.Tap("Forest/Online");
  bob.PlayAlongside(ann);
  bob.Arrive();
  bob.Wait(1);
  EXPECT_TRUE(Near(DoorFacing(bob), DoorFacing(ann)));
  EXPECT_TRUE(Near(CratePlace(bob), CratePlace(ann), 0.05f));

  // She leaves with the crate in her hands, and the camp is his.
  ann.Quit();
  // A fall of 0.6 is twice the tolerance of the last check, so a lying crate cannot pass for a
  // held one.
  bob.WaitUntil("the crate to fall", [&] { return CratePlace(bob).y < held.y - 0.6f; });
  bob.WalkTo(CratePlace(bob), 2.5f);
  bob.AimAt(CratePlace(bob) + kUp * 1.4f);
  // The camp fire is within his reach too, and may take the first press.
  for (int press = 0; press < 2 && CratePlace(bob).y < held.y - 0.6f; ++press) {
    bob.Tap("Catch");
    // Gives the crate time to rise before the loop looks again; otherwise a second press could
    // follow one that had already worked.
    bob.Wait(1);
  }
  EXPECT_NEAR(CratePlace(bob).y, held.y, 0.3f);
}

}  // namespace
}  // namespace tarvik
