#pragma once

#include "journeys/support/tester.h"

namespace tarvik {

/// A tester who knows how to hunt, with his thumbs alone.
class Hunter : public Tester {
 public:
  /// Waits until he stands in a level, and puts away the panel that greets a first visit.
  void Arrive();

  /// His own `PlayerController`.
  Thing Self();
  Vec3 Position() { return Self().position; }
  /// The `VehicleManager` of the car that was made for him.
  Thing OwnCar();
  /// The nearest living `Animal` of a species.
  Thing Nearest(const std::string& species);
  /// The same animal as it is now; none when it is gone.
  std::optional<Thing> Track(const Thing& animal);

  /// Drags the view until it points within a fraction of a degree of what `target` gives.
  void AimAt(const std::function<Vec3()>& target);
  void AimAt(Vec3 point);
  /// Or until `until` holds.
  void WalkTo(Vec3 point, float within = 2, const std::function<bool()>& until = {});
  /// Fires at the animal, going after it when need be, until it is down to that health, and gives
  /// it.
  Thing Shoot(const Thing& animal, int health = 0);
  /// Walks up to a dead animal and presses the catch button.
  void Catch(const Thing& animal);

  void GetIn(const Thing& car);
  void GetIn() { GetIn(OwnCar()); }
  /// Steers through the points, and stops at the last or where the game takes the wheel from him.
  /// `eachTurn` runs several times a second.
  void Drive(const std::vector<Vec3>& route, const std::function<void()>& eachTurn = {});

 private:
  Thing Eye() { return Find("IdleCamera"); }
  Thing DrivenCar();
  /// The car that he steers; none while the game holds it.
  std::optional<Thing> Wheel();
  /// Takes his fingers off the car's controls.
  void LetGo();
  Vec3 Chest(const Thing& animal);
  void DismissPanel();
  /// Keeps a finger on the widget, or off it.
  void Keep(const std::string& widget, bool down);

  std::map<std::string, int> held;
};

}  // namespace tarvik
