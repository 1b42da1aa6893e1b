#include "content/screens/garage/garage_view.h"

#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "progression/garage/garage_controller.h"
#include "progression/garage/mouse_orbit_improved.h"

namespace tarvik {
namespace {

/// How a subject is framed, in degrees.
struct Shot {
  float yaw, pitch;
  float aside;  ///< to the right of the subject, which leaves room for a side panel
  float fieldOfView;
};

const Shot& ShotOf(GarageView::Subject subject) {
  // In the order of `Subject`.
  static constexpr Shot kShots[] = {{208, 11, 0, 50}, {232, 13, 14, 58}, {185, 6, 14, 48}};
  return kShots[static_cast<int>(subject)];
}

constexpr float kHunterDistance = 3.1f;  // metres
constexpr float kFocusHeight = 0.95f;
constexpr float kEasing = 3;  // as the controller eases the distance

}  // namespace

GarageView::GarageView(GarageController& garage, MouseOrbitImproved& orbit)
    : garage(garage),
      orbit(orbit),
      carDistance(garage.defaultCameraDistance),
      trailerDistance(garage.cameraDistanceWithTrailer) {
  const Shot& shot = ShotOf(subject);
  orbit.Object().SetRotation(Euler(shot.pitch, shot.yaw, 0));
}

void GarageView::Look(Subject newSubject) {
  subject = newSubject;
  const bool close = subject == Subject::Hunter;
  garage->defaultCameraDistance = close ? kHunterDistance : carDistance;
  garage->cameraDistanceWithTrailer = close ? kHunterDistance : trailerDistance;
  orbit->autoRotate = subject == Subject::Garage;
  orbit->SetAngle(ShotOf(subject).yaw, ShotOf(subject).pitch);
}

void GarageView::OnStart() { Approach(1); }

void GarageView::OnFrame() { Approach(Time::Delta() * kEasing); }

void GarageView::Approach(float share) {
  // With a trailer the camera is so far out that it must circle the barn's middle to stay inside.
  const Vec3 vehicle = garage->TrailerState() ? kZero : garage->carsSpawn->Position();
  const Vec3 foot = subject == Subject::Hunter ? garage->characterSpawn->Position() : vehicle;
  Object().SetPosition(Lerp(Object().Position(), foot + kUp * kFocusHeight, share));

  Camera& camera = orbit->Object().Get<Camera>();
  camera.fieldOfView = Lerp(camera.fieldOfView, ShotOf(subject).fieldOfView, share);
  aside = Lerp(aside, ShotOf(subject).aside, share);
}

/// The orbit has placed the camera afresh by now.
void GarageView::OnInterfacePass() {
  SceneObject& eye = orbit->Object();
  eye.SetRotation(Euler(0, aside, 0) * eye.Rotation());
}

}  // namespace tarvik
