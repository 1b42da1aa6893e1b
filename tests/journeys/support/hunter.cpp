#include "journeys/support/hunter.h"

#include <algorithm>
#include <cmath>

namespace tarvik {
namespace {

/// Degrees that a drag over the screen's height turns an unzoomed view, as the game ships.
constexpr float kTurnPerScreen = 85 * 1.15f;
constexpr float kRifleRange = 70;     ///< metres from which he fires
constexpr float kCruisingSpeed = 12;  ///< metres a second

float Yaw(Vec3 direction) { return Degrees(std::atan2(direction.x, direction.z)); }
float Pitch(Vec3 direction) { return 90 - Angle(direction, kUp); }
float TurnTo(const Tester::Thing& thing, Vec3 point) {
  return DeltaAngle(Yaw(thing.forward), Yaw(point - thing.position));
}
float Apart(Vec3 a, Vec3 b) { return Length(Horizontal(a - b)); }

Tester::Thing WaitForOne(Tester& tester, const std::string& type, const char* flag) {
  std::optional<Tester::Thing> found;
  tester.WaitUntil("a " + type + " that is " + flag, [&] {
    for (const Tester::Thing& thing : tester.FindAll(type)) {
      if (thing[flag] == true) found = thing;
    }
    return found.has_value();
  });
  return *found;
}

}  // namespace

void Hunter::DismissPanel() {
  Step(2);
  if (Sees("Done")) Tap("Done");
}

void Hunter::Arrive() {
  WaitFor("Fire", 40);
  DismissPanel();
}

Tester::Thing Hunter::Self() { return WaitForOne(*this, "PlayerController", "local"); }
Tester::Thing Hunter::OwnCar() { return WaitForOne(*this, "VehicleManager", "own"); }
Tester::Thing Hunter::DrivenCar() { return WaitForOne(*this, "VehicleManager", "driven"); }

Tester::Thing Hunter::Nearest(const std::string& species) {
  std::vector<Thing> animals = FindAll("Animal");
  std::erase_if(animals, [&](const Thing& animal) {
    return animal["species"] != species || animal["health"] <= 0;
  });
  if (animals.empty()) throw std::runtime_error("There is no living " + species);
  return std::ranges::min(animals, {}, [here = Position()](const Thing& animal) {
    return Distance(animal.position, here);
  });
}

std::optional<Tester::Thing> Hunter::Track(const Thing& animal) {
  for (const Thing& other : FindAll("Animal")) {
    if (other["id"] == animal["id"]) return other;
  }
  return {};
}

Vec3 Hunter::Chest(const Thing& animal) {
  const Message chest = Track(animal).value()["chest"];
  return {chest[0], chest[1], chest[2]};
}

void Hunter::AimAt(Vec3 point) {
  AimAt([point] { return point; });
}

void Hunter::AimAt(const std::function<Vec3()>& target) {
  const Vec2 rest(width * 0.5f, height * 0.45f);
  for (int attempt = 0; attempt < 12; ++attempt) {
    const Vec3 point = target();
    const Thing eye = Eye();
    const Vec2 error{TurnTo(eye, point), Pitch(eye.forward) - Pitch(point - eye.position)};
    if (Length(error) < 0.15f) return;
    const float pixelsPerDegree = height / kTurnPerScreen * Find("GunV2")["zoom"].get<float>();
    const int finger = TouchAt(rest);
    Slide(finger, rest + glm::clamp(error * pixelsPerDegree, -rest, rest));
    Step();
    Lift(finger);
    Step(6);
  }
}

void Hunter::WalkTo(Vec3 point, float within, const std::function<bool()>& until) {
  const Rect stick = WaitFor("Stick").rect;
  const int finger = Touch("Stick");
  Vec3 before = Position();
  float detour = 0;  ///< degrees
  for (int stride = 0; Apart(Position(), point) > within && !(until && until()); ++stride) {
    if (stride == 900) throw std::runtime_error("Gave up walking");
    if (stride % 8 == 7)
      detour = Apart(std::exchange(before, Position()), Position()) < 0.5f ? 80 : 0;
    const float heading = Radians(TurnTo(Eye(), point) + detour);
    Slide(finger, stick.Center() + Vec2(std::sin(heading), -std::cos(heading)) * stick.width / 3.f);
    Step(6);
  }
  Lift(finger);
  Wait(0.4f);
}

Tester::Thing Hunter::Shoot(const Thing& animal, int health) {
  for (int shot = 0; Track(animal).value()["health"] > health; ++shot) {
    if (shot == 15) throw std::runtime_error("Gave up shooting");
    // After a miss it may be behind a tree or a rise, so he closes in.
    const float range = std::max(kRifleRange - shot * 15, 25.f);
    if (Apart(Position(), Chest(animal)) > range) {
      AimAt(Chest(animal));
      WalkTo(Chest(animal), range);
    }
    WaitUntil(
        "the gun and the game to be still",
        [&] {
          const std::string stage = Track(animal).value()["stage"];
          return Find("GunV2")["ready"] == true && stage != "Escape" && stage != "Run";
        },
        40);
    // Ahead of it by what it covers while the view settles.
    AimAt([&] {
      const Vec3 earlier = Chest(animal);
      Step();
      return earlier + (Chest(animal) - earlier) * 4.f;
    });
    Tap("Fire");
    Wait(0.4f);
  }
  return Track(animal).value();
}

void Hunter::Catch(const Thing& animal) {
  AimAt(Track(animal).value().position);
  WalkTo(Track(animal).value().position, 3);
  Tap("Catch");
}

void Hunter::GetIn(const Thing& car) {
  AimAt(car.position + kUp);
  WalkTo(car.position, 4);
  Tap("EnterCar");
  DismissPanel();
  WaitFor("Gas");
}

void Hunter::Keep(const std::string& widget, bool down) {
  if (down == held.contains(widget)) return;
  if (down) {
    held[widget] = Touch(widget);
  } else {
    Lift(held.extract(widget).mapped());
  }
}

std::optional<Tester::Thing> Hunter::Wheel() {
  for (const Thing& car : FindAll("VehicleManager")) {
    if (car["driven"] == true) return car;
  }
  return {};
}

void Hunter::Drive(const std::vector<Vec3>& route, const std::function<void()>& eachTurn) {
  DrivenCar();
  for (const Vec3& point : route) {
    const bool last = &point == &route.back();
    for (int turn = 0;; ++turn) {
      if (turn == 600) throw std::runtime_error("Gave up driving");
      const std::optional<Thing> car = Wheel();
      if (!car) {
        LetGo();
        return WaitUntil("the car to stop",
                         [&] { return std::abs(OwnCar()["speed"].get<float>()) < 1; });
      }
      const float distance = Apart(car->position, point), speed = (*car)["speed"];
      if (distance < (last ? 4 : 9)) break;
      const float error = TurnTo(*car, point);
      const float wanted = std::abs(error) > 25 || (last && distance < 20) ? 5 : kCruisingSpeed;
      Keep("Gas", speed < wanted);
      Keep("Brake", speed > wanted + 3);
      Keep("Steering/Left", error < -5);
      Keep("Steering/Right", error > 5);
      Step(6);
      if (eachTurn) eachTurn();
    }
  }
  for (const char* control : {"Gas", "Steering/Left", "Steering/Right"}) Keep(control, false);
  Keep("Brake", true);
  WaitUntil("the car to stop", [&] { return DrivenCar()["speed"] < 1; });
  LetGo();
}

void Hunter::LetGo() {
  for (const char* control : {"Gas", "Brake", "Steering/Left", "Steering/Right"})
    Keep(control, false);
  Wait(0.5f);
}
}  // namespace tarvik
