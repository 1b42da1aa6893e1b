/*
 * Builds a hunt with deer in a meadow and gives tests short ways to act in it: kill an animal,
 * place the player, fire. Begin has to run first, since it finds the player and hud that the other
 * methods work on.
 */
#include "support/hunt_test.h"

#include "content/levels/hunt.h"
#include "hunt/controls/mouse_controls.h"
#include "hunt/events/global_events.h"
#include "hunt/weapons/gun_handdle.h"
#include "platform/input/input_feed.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls/button.h"

namespace tarvik {

void HuntTest::Begin() {
  // The hunt brings a hub of its own.
  GlobalEvents::Instance()->Object().Destroy();
  Step();
  for (const char* panel : {"fps_gui_settings", "car_gui_settings"}) {
    // Only a missing key gets 0, so a test can set its own before Begin.
    if (!Preferences::HasKey(panel)) Preferences::SetInt(panel, 0);
  }
  BuildWhole([] {
    BuildHunt({.scene = "Meadow",
               .start = {{kMiddle}, kCar},
               .unloadPlace = kUnloadPlace,
               .species = {"Deer"}});
  });
  game = Find<GameController>();
  player = game->PlayerController;
  hud = game->fpsCanvas;
  Simulate(2.1f);
}

GunV2& HuntTest::Gun() const { return player->Handdle->CurrentGun; }

Animal& HuntTest::Carcass(std::string_view species, Vec3 offset) {
  Animal& animal = Release(species, offset);
  // Damage equal to maxHealth takes it all in one hit, whatever the species.
  animal.ApplyDamage(animal.maxHealth, kZero, true);
  Step(3);
  return animal;
}

void HuntTest::StandAt(Vec3 position) {
  player->Object().SetPosition(position + kUp * 0.05f);
  Step(4);
}

void HuntTest::PullTrigger(float seconds) {
  hud->fireButton->shortcut = Key::Space;
  // Or the press would be taken for the mouse's.
  Find<MouseControls>()->SetEnabled(false);
  InputFeed::KeyDown(Key::Space);
  // With 0.5 seconds the key stays down for 30 frames.
  Simulate(seconds);
  InputFeed::KeyUp(Key::Space);
  Step(2);
}

}  // namespace tarvik
