/*
 * Seats a player in the car and lets him out, switching camera, dashboard, engine and control to
 * match. Offline, `Enter` and `GetOut` do the whole job; online, the `VehicleManager` is told of
 * the entry and is handed the exit. `IsOpened` also guards the seat: it is false during a drive,
 * so `Enter` refuses a second driver, and `Vacate` sets it again.
 */
#include "vehicles/car/kova_enter_exit_car.h"

#include "data/save/game_data.h"
#include "hunt/game_controller.h"
#include "hunt/player/fps_controller.h"
#include "hunt/player/player_controller.h"
#include "online/remote_calls.h"
#include "online/room/zq_online_controller.h"
#include "platform/input/input.h"
#include "platform/physics/terrain.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/chase_camera.h"
#include "platform/vehicle/dashboard.h"
#include "platform/vehicle/vehicle_settings.h"
#include "vehicles/car/vehicle_manager.h"
#include "vehicles/ui/car_canvas.h"

namespace tarvik {
namespace {

/// Both rest switched off between drives, where a search by type would not find them.
template <class T>
Ref<T> FindEvenInactive() {
  for (SceneObject& root : RootObjects()) {
    if (const Ref<T> found = root.GetInChildren<T>(Inactive::Include)) return found;
  }
  return {};
}

}  // namespace

void Kova_EnterExitCar::OnCreate() {
  carController = Object().Get<CarController>();
  Manager = Object().Get<VehicleManager>();
  if (GameData::IsOnline()) {
    carCamera = zq_OnlineController::Instance()->CarCamera;
    dashboard = Find<GameController>()->carCanvas->DashboardDisplay();
  } else {
    carCamera = FindEvenInactive<ChaseCamera>();
    dashboard = FindEvenInactive<Dashboard>();
  }
  if (!getOutPosition) getOutPosition = Object().AddChild("Get Out Position", {-1.5f, 0, 0});
  Manager->View()->On(Calls::SetCarOpened, this, [this](bool isOpen, const MessageInfo& info) {
    // Checked on receipt as well, since the test in `OpenCloseCar` runs on the asker's machine.
    if (info.senderActor == Manager->OriginalOwnerID) SetCarOpened(isOpen);
  });
}

void Kova_EnterExitCar::OnStart() {
  // Online, a car that another player spawned must not touch this player's dashboard.
  if (dashboard && (!GameData::IsOnline() || Manager->IsLocalSpawn()))
    StartRoutine(HideDashboard());
}

Routine Kova_EnterExitCar::HideDashboard() {
  co_await EndOfFrame();
  // Asked again after the wait, because a car may have been entered in the meantime and needs the
  // dashboard.
  if (!dashboard->Car()) dashboard->Object().SetActive(false);
}

void Kova_EnterExitCar::OnPhysicsStep() {
  // Control may be switched on from elsewhere, so it is taken back at every step while the seat is
  // empty.
  if (!isPlayerIn && carController->HasPlayerControl()) carController->SetPlayerControl(false);
}

// The key is read by the frame: a physics step may miss its press, or see it twice.
void Kova_EnterExitCar::OnFrame() {
  // Without the frame check, the key press that let the player in could also let him out at once.
  if (!player || Time::FrameCount() == enteredFrame || Time::Scale() == 0 || Input::IsTyping())
    return;
  if (!Input::WasPressed(VehicleSettings::Instance().enterExitKey)) return;
  const Ref<GameController> game = Find<GameController>();
  game ? game->ExitCar() : Exit();
}

void Kova_EnterExitCar::Enter(PlayerController& driver) {
  if (!IsOpened || !driver.IsLocal) return;
  // Set before `GetIn`, which works on `player`.
  player = driver;
  GetIn();
  IsOpened = false;
  if (!GameData::IsOnline()) return;
  Manager->PlayerToSeat = driver;
  Manager->OnEnter();
}

void Kova_EnterExitCar::GetIn() {
  isPlayerIn = true;
  enteredFrame = Time::FrameCount();
  player->ForgetSurroundings();
  if (!GameData::IsOnline()) {
    player->Object().SetActive(false);
    player->SetPosition(Object(), kZero, kZero);
  }
  if (player->fpsController) player->fpsController->Reset();
  carController->SetPlayerControl(true);
  if (carCamera) {
    // Past the last view, so that every drive starts with the first.
    carCamera->switchCount = 10;
    carCamera->ChangeCamera();
    carCamera->SetCar(carController);
    carCamera->Object().SetActive(true);
  }
  if (dashboard) {
    dashboard->Object().SetActive(true);
    dashboard->SetCar(carController);
  }
  if (!carController->IsEngineRunning()) carController->StartEngine();
}

void Kova_EnterExitCar::Exit() {
  if (!player) return;
  if (GameData::IsOnline()) {
    Manager->OnExit(false);
  } else {
    GetOut();
  }
}

void Kova_EnterExitCar::GetOut() {
  // Taken before `Vacate` clears `player`. The driver is then moved before he is switched on, so
  // that he does not appear at his old place.
  PlayerController& driver = player;
  Vacate();
  const Pose outside = GetOutPose();
  driver.SetPosition(nullptr, outside.position, outside.rotation);
  driver.Object().SetActive(true);
}

void Kova_EnterExitCar::Vacate() {
  player = nullptr;
  isPlayerIn = false;
  IsOpened = true;
  if (carCamera) carCamera->Object().SetActive(false);
  carController->SetPlayerControl(false);
  if (!VehicleSettings::Instance().keepEnginesAlive) carController->KillEngine();
  if (dashboard) {
    dashboard->SetCar(nullptr);
    dashboard->Object().SetActive(false);
  }
}

Pose Kova_EnterExitCar::GetOutPose() const {
  Vec3 position = getOutPosition->Position();
  // Keeps the player out of the ground on a slope. With terrain at 10, a point at 9.8 is raised to
  // 10.15, while one at 12 stays.
  if (const auto terrain = Terrain::Active())
    position.y = std::max(position.y, terrain->HeightAt(position) + 0.15f);
  // Only the heading is kept, so he stands upright even beside a car that has tipped over.
  return {position, Euler(0, getOutPosition->EulerAngles().y, 0)};
}

void Kova_EnterExitCar::OpenCloseCar(PlayerController& asker) {
  if (isPlayerIn || !asker.photonView || asker.photonView->OwnerActor() != Manager->OriginalOwnerID)
    return;
  // Sends the wanted state and not a mere toggle, so a repeated or replayed call gives the same
  // result. It is buffered for players who join later.
  Manager->View()->Call(Calls::SetCarOpened, CallTarget::AllBuffered, !IsOpened);
}

void Kova_EnterExitCar::SetCarOpened(bool isOpen) {
  // Ignored during a drive, as an open car would admit a second driver.
  if (!isPlayerIn) IsOpened = isOpen;
}

}  // namespace tarvik
