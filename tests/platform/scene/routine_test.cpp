#include "support/engine_test.h"

namespace tarvik {
namespace {

struct Ticker : Component {
  int passes = 0;
  std::function<void()> eachPass;

  Routine EverySecond() {
    while (true) {
      if (eachPass) eachPass();
      ++passes;
      co_await Seconds(1);
    }
  }
  Routine Count(Wait wait) {
    co_await wait;
    ++passes;
  }
  Routine Nested() {
    co_await Count(RealSeconds(1));
    co_await Until([this] { return passes > 1; });
    passes = 100;
  }
};

struct RoutineTest : EngineTest {
  Ticker& ticker = SceneObject::Create("ticker").Add<Ticker>();
};

TEST_F(RoutineTest, RunsAtOnceAndGoesOnAtOnceWhenStartedAgain) {
  const Routine loop = ticker.StartRoutine(ticker.EverySecond());
  EXPECT_EQ(ticker.passes, 1);
  Step(30);
  ticker.StopRoutine(loop);
  ticker.StartRoutine(loop);
  EXPECT_EQ(ticker.passes, 2);
  Step(59);
  EXPECT_EQ(ticker.passes, 2) << "the wait from before the stop must not wake it";
  Step();
  EXPECT_EQ(ticker.passes, 3);
}

TEST_F(RoutineTest, DeactivatingStopsItButDisablingDoesNot) {
  ticker.StartRoutine(ticker.EverySecond());
  ticker.SetEnabled(false);
  Simulate(1);
  EXPECT_EQ(ticker.passes, 2);
  ticker.Object().SetActive(false).SetActive(true);
  Simulate(2);
  EXPECT_EQ(ticker.passes, 2);
}

TEST_F(RoutineTest, StoppedAndStartedFromInsideItReachesItsWaitAndStaysStopped) {
  const Routine loop = ticker.EverySecond();
  ticker.eachPass = [&] {
    ticker.StopAllRoutines();
    ticker.StartRoutine(loop);
  };
  ticker.StartRoutine(loop);
  Simulate(3);
  EXPECT_EQ(ticker.passes, 1);
  ticker.StartRoutine(loop);
  EXPECT_EQ(ticker.passes, 2);
}

TEST_F(RoutineTest, APauseHoldsOnlyWaitsInGameTime) {
  Time::SetScale(0);
  for (const Wait wait :
       {Seconds(0.1f), NextPhysicsStep(), RealSeconds(0.1f), NextFrame(), EndOfFrame()}) {
    ticker.StartRoutine(ticker.Count(wait));
  }
  Simulate(1);
  EXPECT_EQ(ticker.passes, 3);
  Time::SetScale(1);
  Simulate(0.2f);
  EXPECT_EQ(ticker.passes, 5);
}

TEST_F(RoutineTest, AwaitsOthersAndEndsOnAnException) {
  const Routine outer = ticker.StartRoutine(ticker.Nested());
  Simulate(2);
  EXPECT_EQ(ticker.passes, 1);
  ++ticker.passes;
  Step();
  EXPECT_EQ(ticker.passes, 100);
  EXPECT_TRUE(outer.IsDone());

  ticker.eachPass = [] { throw std::runtime_error("oops"); };
  EXPECT_TRUE(ticker.StartRoutine(ticker.EverySecond()).IsDone());
  EXPECT_TRUE(TakeLog("ticker: oops"));
}

TEST_F(RoutineTest, ADelayedCallFiresOnAnInactiveObjectButNotADestroyedOne) {
  std::string fired;
  ticker.CallAfter(1, [&] { fired += "second "; });
  ticker.CallAfter(0.5f, [&] { fired += "first "; });
  ticker.CancelCall(ticker.CallAfter(0.7f, [&] { fired += "cancelled "; }));
  ticker.CallAfter(3, [&] { fired += "too late "; });
  ticker.Object().SetActive(false).Destroy(2);
  Simulate(4);
  EXPECT_EQ(fired, "first second ");
}

}  // namespace
}  // namespace tarvik
