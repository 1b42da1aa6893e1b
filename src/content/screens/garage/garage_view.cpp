#include "content/screens/garage/garage_view.h"

#include "platform/core/time.h"
#include "progression/garage/garage_controller.h"
#include "progression/garage/mouse_orbit_improved.h"

namespace tarvik {
namespace {

constexpr float kHunterDistance = 3.1f;  // metres
constexpr float kFocusHeight = 0.95f;
constexpr float kAside = 14;  // degrees
constexpr float kEasing = 3;  // as the controller eases the distance

}  // namespace

GarageView::GarageView(GarageController& garage, MouseOrbitImproved& orbit)
    : garage(garage),
      orbit(orbit),
      carDistance(garage.defaultCameraDistance),
      trailerDistance(garage.cameraDistanceWithTrailer) {}

void GarageView::Look(Subject newSubject) {
  subject = newSubject;
  const bool close = subject == Subject::Hunter;
  garage->defaultCameraDistance = close ? kHunterDistance : carDistance;
  garage->cameraDistanceWithTrailer = close ? kHunterDistance : trailerDistance;
  orbit->autoRotate = subject == Subject::Garage;
  if (close) orbit->SetAngle(185, 6);
  if (subject == Subject::Vehicle) orbit->SetAngle(234, 13);
}

void GarageView::OnStart() { Approach(1); }

void GarageView::OnFrame() { Approach(Time::Delta() * kEasing); }

void GarageView::Approach(float share) {
  // With a trailer the camera is so far out that it must circle the barn's middle to stay inside.
  const Vec3 vehicle = garage->TrailerState() ? kZero : garage->carsSpawn->Position();
  const Vec3 foot = subject == Subject::Hunter ? garage->characterSpawn->Position() : vehicle;
  Object().SetPosition(Lerp(Object().Position(), foot + kUp * kFocusHeight, share));
  aside = Lerp(aside, subject == Subject::Garage ? 0 : kAside, share);
}

/// The orbit has placed the camera afresh by now.
void GarageView::OnInterfacePass() {
  SceneObject& eye = orbit->Object();
  eye.SetRotation(Euler(0, aside, 0) * eye.Rotation());
}

}  // namespace tarvik
