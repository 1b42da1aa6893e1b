/*
 * Pins down the conventions of the maths code: which way rotations turn, what zero or opposite
 * vectors give, how curves behave beyond their keys and how random integers are drawn. Other code
 * relies on these signs and orders.
 */
#include <set>

#include "platform/math/curve.h"
#include "platform/math/random.h"
#include "support/engine_test.h"

namespace tarvik {
namespace {

TEST(Space, PitchLooksDownYawTurnsRightAndRollComesFirst) {
  EXPECT_TRUE(Near(Euler(90, 0, 0) * kForward, -kUp));
  EXPECT_TRUE(Near(Euler(0, 90, 0) * kForward, kRight));
  // Roll takes right to up, pitch takes up to forward and yaw takes forward back to right. Another
  // order would end elsewhere.
  EXPECT_TRUE(Near(Euler(90, 90, 90) * kRight, kRight));
  // Angles are read back from 0 to 360, so -30 becomes 330.
  EXPECT_TRUE(Near(EulerAngles(Euler(-30, -100, 20)), {330, 260, 20}));
  EXPECT_TRUE(Near(EulerAngles(Euler(-90, 40, 0)), {270, 40, 0}, 0.05f));
  EXPECT_TRUE(Near(EulerAngles(LookRotation({1, -1, 0})), {45, 90, 0}));
}

TEST(Space, DegenerateInputsStaySound) {
  EXPECT_EQ(Normalized(kZero), kZero);
  // A zero direction has no rotation, so the fallback given last is returned.
  EXPECT_EQ(LookRotation(kZero, kUp, Euler(0, 30, 0)), Euler(0, 30, 0));
  EXPECT_TRUE(Near(LookRotation(kUp) * kForward, kUp));
  EXPECT_TRUE(Near(FromToRotation(kUp, -kUp) * kUp, -kUp));
  // A share of 5 is held at 1.
  EXPECT_TRUE(Near(Slerp(kUp, kRight * 2.f, 5), kRight * 2.f));
  // The way from 350 to 10 degrees leads through 0, not through 180.
  EXPECT_NEAR(Angle(Lerp(Euler(0, 350, 0), Euler(0, 10, 0), 0.5f), kIdentity), 0, 1e-3);
}

TEST(Curve, JoinsItsKeysAndHoldsItsEnds) {
  const Curve slope{{-90, 1}, {0, 1}, {90, 0}};
  EXPECT_EQ(slope.Evaluate(-200), 1);
  EXPECT_EQ(slope.Evaluate(45), 0.5f);
  EXPECT_EQ(slope.Evaluate(200), 0);
  EXPECT_EQ((Gradient{{0, kBlack}, {1, kWhite}}.Evaluate(0.5f)), kGrey);
}

TEST(Random, IntegersLeaveOutTheUpperBoundAndASeedRepeats) {
  RandomStream stream(7), twin(7);
  std::set<int> seen;
  // 200 draws are plenty to meet all three values, and 2 must never appear.
  for (int i = 0; i < 200; ++i) {
    const int number = stream.Int(-1, 2);
    EXPECT_EQ(number, twin.Int(-1, 2));
    seen.insert(number);
  }
  EXPECT_EQ(seen, (std::set{-1, 0, 1}));
}

}  // namespace
}  // namespace tarvik
