/*
 * Copies the state of the player, his gun and his surroundings to the widgets on every interface
 * pass, and hands presses and drags to the hunt's controller, the gun or the input controller.
 * `OnLocalSpawn` binds the player, his input and his gun together; offline `OnEnable` calls it
 * itself. Until then the player's references are empty, so the methods that use them test them
 * first. The fire button is polled and not listened to, which is why every way of hiding the
 * controls must also let go of the trigger.
 */
#include "hunt/hud/fps_canvas.h"

#include "data/locale/lang_manager.h"
#include "data/save/game_data.h"
#include "data/save/player_info.h"
#include "data/ui/choosers.h"
#include "data/ui/popups.h"
#include "data/ui/slider_widgets.h"
#include "hunt/events/global_events.h"
#include "hunt/game_controller.h"
#include "hunt/hud/game_ui_holder.h"
#include "hunt/player/fps_input_controller.h"
#include "hunt/player/player_controller.h"
#include "hunt/weapons/gun_handdle.h"
#include "hunt/wildlife/animal.h"
#include "online/room/zq_online_controller.h"
#include "platform/core/format.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "vehicles/car/kova_enter_exit_car.h"
#include "vehicles/car/vehicle_manager.h"

namespace tarvik {

void FPSCanvas::OnEnable() {
  gameController = Find<GameController>();
  if (const auto player = Find<PlayerController>(); player && !GameData::IsOnline())
    OnLocalSpawn(player);
  if (playerController) {
    // The bar starts at the true health here. Later passes only ease towards it, so a newly shown
    // HUD would otherwise slide from an old value.
    playerInfo.healthSlider->SetMaxValue(playerController->maxHealth);
    playerInfo.healthSlider->SetValue(playerController->health);
  }
  ShowControls(!playerController || !playerController->IsDead);
  if (flashLightToggle) {
    flashLightToggle->Object().SetActive(gameController->enableFlashLights);
    flashLightToggle->SetOn(false);
  }
  GlobalEvents::onAnimalHit.Add(this, &FPSCanvas::ShowHitMarker);
  GlobalEvents::onAnimalPickedUp.Add(this, &FPSCanvas::ShowReward);
  UpdateGunUI();
  trapTimer->StopTimer();
  closeButton->Object().SetActive(false);
}

void FPSCanvas::OnDisable() {
  GlobalEvents::onAnimalHit.RemoveAll(this);
  GlobalEvents::onAnimalPickedUp.RemoveAll(this);
  // With the HUD off no pass polls the fire button any more, so a trigger still held at this
  // moment would stay pulled, and the last direction of the stick would stay in force.
  LetGo();
}

void FPSCanvas::ShowControls(bool shown) {
  // Called on every pass while the player is dead, so an unchanged state must cost nothing; the
  // stick and the trigger are let go only at the change from shown to hidden.
  if (controls->IsActiveSelf() == shown) return;
  controls->SetActive(shown);
  if (!shown) LetGo();
}

void FPSCanvas::LetGo() {
  OnMove(kZero);
  if (handdle) handdle->Fire(false);
}

void FPSCanvas::OnLocalSpawn(PlayerController& controller) {
  playerController = controller;
  inputController = controller.Object().Get<FPSInputController>();
  handdle = controller.Object().GetInChildren<GunHanddle>(Inactive::Include);
}

void FPSCanvas::OnInterfacePass() {
  if (!playerController) return;
  Slider& health = playerInfo.healthSlider;
  // Closes a share of the gap on each pass. At 0.02 s a frame the share is 0.2, so a drop from 100
  // to 50 shows as 90, then 82. This comes before the test for death so that the bar keeps running
  // down afterwards.
  health.SetValue(Lerp(health.Value(), playerController->health, 10 * Time::Delta()));
  if (playerController->IsDead) return ShowControls(false);
  ShowAmmunition();
  ShowWhatIsNear();
  // Passes on the button's state each time, so that the gun learns of the release as well as of
  // the press.
  if (handdle) handdle->Fire(fireButton->IsPressed());
}

void FPSCanvas::ShowAmmunition() {
  if (!handdle || !handdle->CurrentGun) return;
  const GunV2& gun = handdle->CurrentGun;
  const auto rounds = [](int count, bool endless) {
    return endless ? "INF" : std::to_string(count);
  };
  // Shows the clip, then the pack, as in "5 / 20", or "5 / INF" when the pack is endless.
  gunInfo.ammoText->SetText(
      Format("{0} / {1}", rounds(gun.clip, gun.infinityClip), rounds(gun.pack, gun.infinityPack)));
}

void FPSCanvas::ShowWhatIsNear() {
  const Ref<GlobalEvents> hub = GlobalEvents::Instance();
  if (!hub) return;
  catchButton->Object().SetActive(!hub->focusedObjects.empty());
  const Ref<Kova_EnterExitCar> car = playerController->carNear;
  const bool carNear = car && car->Object().IsActive();
  enterButton->Object().SetActive(carNear);
  // The lock is offered online only; offline its button stays hidden, as `OnEnable` left it.
  if (!GameData::IsOnline() || !Net().IsConnected()) return;

  const bool mayLock = carNear && car->Manager->IsLocalSpawn();
  closeButton->Object().SetActive(mayLock);
  // By the lock itself: a press may be refused, and a drive unlocks the car.
  if (mayLock && closeButton->CurrentIndex() != (car->IsOpened ? 0 : 1)) closeButton->NextSprite();
}

// Switching it off first restarts the marker when a second hit lands while it is still showing.
void FPSCanvas::ShowHitMarker() { hitMarker->SetActive(false).SetActive(true); }

void FPSCanvas::ShowReward(Animal& animal) {
  if (const auto popup = RewardPopup::Instance()) popup->Show(animal.reward.rewardMoney);
}

void FPSCanvas::UpdateTrapsUI() {
  trapPlaceButton->interactable = PlayerInfo::TrapsCount() > 0;
  trapsCountText->SetText(std::to_string(PlayerInfo::TrapsCount()));
}

void FPSCanvas::UpdateGunUI() {
  // There may be no gun yet when the HUD is enabled, so `OnStart` calls this a second time.
  if (!handdle || !handdle->CurrentGun) return;
  const HuntingGunsSettings::GunState& state = *handdle->CurrentGun->State;
  gunInfo.gunImage->sprite = state.Icon().Load();
  gunInfo.gunNameText->SetText(state.ShownName());
}

void FPSCanvas::OnZoomPressed() {
  if (handdle) handdle->AutoZoom();
}

void FPSCanvas::OnReloadPressed() {
  if (handdle) handdle->Reload();
}

void FPSCanvas::HoldBreath(bool held) {
  if (handdle) handdle->HoldBreath(held ? 0 : 1);
}

void FPSCanvas::OnCarEnterPressed() { gameController->EnterCar(); }
void FPSCanvas::OnCatchPressed() { gameController->InteractWithFocusedObjects(); }
void FPSCanvas::OnSpawnTrapPressed() { gameController->SpawnTrap(); }
void FPSCanvas::OnOpenCloseCar() { gameController->OpenCloseCar(); }

void FPSCanvas::OnDrag(const PointerEvent& pointer) {
  if (inputController) inputController->OnDrag(pointer);
}

void FPSCanvas::OnMouseLook(Vec2 motion) {
  if (inputController) inputController->OnMouseLook(motion);
}

void FPSCanvas::OnMove(Vec3 direction) {
  if (inputController) inputController->OnMove(direction);
}

void FPSCanvas::SetFlashLightEnabled(bool value) {
  if (GameData::IsOnline()) {
    zq_OnlineController::Instance()->FlashlightState(value);
  } else {
    gameController->SetFlashLightEnable(value);
  }
}

void FPSCanvas::SetSettingsVisible(bool visible) {
  if (inputController) inputController->SetEnabled(!visible);
  Find<GameUIHolder>()->SettingsOpen(visible);
}

}  // namespace tarvik
