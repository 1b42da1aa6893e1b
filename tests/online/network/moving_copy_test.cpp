#include <cmath>
#include <memory>

#include "data/app/app_info.h"
#include "support/online_hunt_test.h"

namespace tarvik {
namespace {

/// Frames for which what reaches Ann's client waits on the way.
constexpr int kDelayFrames = 23;
/// Frames between two samples of an owner.
constexpr int kFramesPerSample = 60 / RoomClient::kStreamRate;

/// Ahead along z, then bearing 60 degrees to the right, then a stop. Legs are in seconds of travel.
struct Route {
  static constexpr float kFirstLeg = 3, kSecondLeg = 2;

  Vec3 start;
  float speed;

  Vec3 Bend() const { return start + kForward * (speed * kFirstLeg); }
  static Vec3 SecondHeading() { return Vec3(std::sin(Radians(60)), 0, std::cos(Radians(60))); }
  float Length() const { return speed * (kFirstLeg + kSecondLeg); }
  Vec3 End() const { return At(Length()); }

  /// The point that far along it.
  Vec3 At(float distance) const {
    distance = Clamp(distance, 0, Length());
    const float first = speed * kFirstLeg;
    if (distance <= first) return start + kForward * distance;
    return Bend() + SecondHeading() * (distance - first);
  }
  Vec3 HeadingAt(float distance) const {
    return distance < speed * kFirstLeg ? kForward : SecondHeading();
  }

  struct Nearest {
    float along;  ///< metres from the start
    float off;    ///< metres from the route
  };
  Nearest NearestTo(Vec3 point) const {
    const auto onLeg = [&](Vec3 from, Vec3 heading, float length, float before) {
      const float along = Clamp(Dot(point - from, heading), 0, length);
      return Nearest{before + along, Distance(point, from + heading * along)};
    };
    const float first = speed * kFirstLeg;
    const Nearest a = onLeg(start, kForward, first, 0);
    const Nearest b = onLeg(Bend(), SecondHeading(), speed * kSecondLeg, first);
    return a.off <= b.off ? a : b;
  }
};

class MovingCopy;

/// Something that Bob moves about while Ann's client shows its copy.
struct Mover {
  std::string name;
  float speed;  ///< metres a second
  /// The share of the lag that the copy makes up by running each sample on by its age. A player's
  /// copy runs it on by one write's movement for each second of age; a car runs it on by its
  /// velocity only from when it arrives, and so makes up none.
  float madeUp;
  /// Seconds that the copy's blend keeps it behind the place that it heads for. A player's copy
  /// closes a tenth of the gap a frame from the frame the sample arrives in, which leaves it nine
  /// frames behind at the end of a frame; a car at this speed closes a fifth of it each physics
  /// step, which leaves it four steps behind.
  float blendDelay;
  /// Bob takes one, standing or parked at `start`, and gives its view.
  std::function<int(MovingCopy&, Vec3 start)> take;
  /// What its owner writes at a tick, at `place` on the route facing `heading`, `moved` on from his
  /// last write.
  std::function<NetValues(const MovingCopy&, Vec3 place, Vec3 moved, Vec3 velocity, Vec3 heading)>
      sample;
};

void PrintTo(const Mover& mover, std::ostream* out) { *out << mover.name; }

class MovingCopy : public OnlineHuntTest, public testing::WithParamInterface<Mover> {
 public:
  MovingCopy() {
    herdSize = 0;
    slow = &ConnectSlowly("Ann", VersionUtil::VersionWithotPatch());
    Begin();
  }

  SlowLink* slow = nullptr;
  std::optional<Peer> bob;
  NetValues carParts;  ///< the wheels and the trailer, as the car's stream last gave them
};

const Mover kWalker{.name = "Walker",
                    .speed = 5,
                    .madeUp = 1.f / RoomClient::kStreamRate,
                    .blendDelay = 9 * EngineTest::kFrame,
                    .take =
                        [](MovingCopy& test, Vec3 start) {
                          test.bob.emplace(test.Admit("Bob", start));
                          return test.bob->body;
                        },
                    .sample =
                        [](const MovingCopy&, Vec3 place, Vec3 moved, Vec3 velocity, Vec3 heading) {
                          return NetValues{place, moved, place + heading * 10.f + kUp * 1.6f,
                                           LookRotation(heading), velocity};
                        }};

const Mover kDriver{.name = "Driver",
                    .speed = 8,
                    .madeUp = 0,
                    .blendDelay = 4 * 0.02f,
                    .take =
                        [](MovingCopy& test, Vec3 start) {
                          test.bob.emplace(test.Admit("Bob", start - kRight * 4.f));
                          const int car = test.OrderCar(*test.bob, start)->View()->ViewId();
                          test.Simulate(1);
                          const NetValues& heard = (*test.bob)->streams.at(car);
                          test.carParts.assign(heard.begin() + 5, heard.end());
                          MovingCopy::Seat(*test.bob, car, true);
                          test.Settle();
                          return car;
                        },
                    .sample =
                        [](const MovingCopy& test, Vec3 place, Vec3, Vec3 velocity, Vec3 heading) {
                          NetValues values{place, LookRotation(heading), velocity, 0.4f,
                                           Length(velocity) > 0 ? 0.6f : 0.f};
                          values.insert(values.end(), test.carParts.begin(), test.carParts.end());
                          return values;
                        }};

struct Seen {
  float time;  ///< since Bob set off
  Vec3 copy;
};

// Bob walks or drives a bend and stops, Ann hears of it late, and his copy on her screen goes the
// same way, as far behind as the lag and its blend make it, and stops where he did.
TEST_P(MovingCopy, GoesTheWayItsOwnerWentAsFarBehindAsTheLagAndStopsWhereHeStopped) {
  const Mover& mover = GetParam();
  const int view = mover.take(*this, kMiddle + Vec3(-20, 0, -30));
  SceneObject& copy = Net().FindView(view)->Object();
  const Route route{copy.Position(), mover.speed};

  const auto ages = std::make_shared<std::vector<float>>();
  Net().onStream.Add([ages, view](const StreamSample& sample, const MessageInfo& info) {
    if (sample.view == view)
      ages->push_back(static_cast<float>(Net().NetworkTime() - info.sentTime));
  });
  slow->delayFrames = kDelayFrames;

  const float walk = Route::kFirstLeg + Route::kSecondLeg;
  std::vector<Seen> seen;
  Vec3 written = route.start;
  for (int frame = 0; frame * kFrame < walk + 3; ++frame) {
    const float time = frame * kFrame;
    if (frame % kFramesPerSample == 0) {
      const float along = time * mover.speed;
      const Vec3 place = route.At(along);
      const Vec3 heading = route.HeadingAt(along);
      const Vec3 velocity = along < route.Length() ? heading * mover.speed : kZero;
      (*bob)->Stream(view, mover.sample(*this, place, place - written, velocity, heading));
      written = place;
    }
    Step();
    seen.push_back({time + kFrame, copy.Position()});
  }

  ASSERT_GT(ages->size(), 40u);
  const float lag = (kDelayFrames + 1) * kFrame;
  for (const float age : *ages) ASSERT_NEAR(age, lag, kFrame / 2);

  const Vec3 rest = seen.back().copy;
  EXPECT_TRUE(Near(rest, route.End(), 0.05f));
  EXPECT_TRUE(Near(rest, seen[seen.size() - 60].copy, 0.01f));
  EXPECT_LT(Angle(copy.Forward(), Route::SecondHeading()), 2);

  const float trail = lag * (1 - mover.madeUp) + mover.blendDelay;
  const float pace = mover.speed * kFrame;
  for (size_t at = 2; at < seen.size(); ++at) {
    const Seen& now = seen[at];
    const Route::Nearest nearest = route.NearestTo(now.copy);
    SCOPED_TRACE(testing::Message() << "at " << now.time << " s the copy is " << nearest.along
                                    << " m along and " << nearest.off << " m off the route");
    ASSERT_LT(nearest.off, 0.3f);
    // Not a jump at each sample, nor standing still between them.
    ASSERT_LT(Distance(now.copy, seen[at - 1].copy), 2.5f * pace);
    const bool cruising = now.time > lag + 1 && now.time < walk + lag - 0.2f;
    if (cruising) {
      ASSERT_GT(Distance(now.copy, seen[at - 2].copy), 0.6f * pace);
    }

    const bool steady = (now.time > lag + 1 && now.time < Route::kFirstLeg) ||
                        (now.time > Route::kFirstLeg + lag + 1 && now.time < walk);
    if (steady) {
      ASSERT_NEAR(now.time - nearest.along / mover.speed, trail, 0.02f);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(WalkingAndDriving, MovingCopy, testing::Values(kWalker, kDriver),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tarvik
