/*
 * Adds up the level distance covered on the ground and plays a sound at each full stride. The
 * ground's main texture picks the clip, with `step` as the fallback.
 */
#include "hunt/player/footsteps.h"

#include "hunt/player/character_motor.h"
#include "hunt/utility/surface_helpers.h"
#include "platform/audio/audio_source.h"
#include "platform/math/random.h"
#include "platform/physics/terrain.h"

namespace tarvik {

void Footsteps::OnPhysicsStep() {
  const CharacterMotor& motor = Object().Get<CharacterMotor>();
  if (!motor.IsEnabled() || !motor.IsGrounded()) return;
  // At 5 metres a second, steps of 0.02 seconds add 0.1 each, so 2.1 metres take about 0.42
  // seconds.
  walked += Length(Horizontal(motor.Velocity)) * Time::Delta();
  if (walked < stride) return;
  walked = 0;
  AudioSource& source = Object().Get<AudioSource>();
  source.pitch = Random().Float(0.9f, 1.1f);
  source.PlayOnce(StepHere());
}

std::shared_ptr<AudioClip> Footsteps::StepHere() const {
  const Ref<Terrain> terrain = Terrain::Active();
  // An empty texture list must stop here, before it is indexed below.
  if (!terrain || terrain->data->Textures().empty()) return step;
  const int cover = TerrainSurface::GetMainTexture(Object().Position());
  const auto special = stepsOn.find(terrain->data->Textures()[cover].name);
  return special == stepsOn.end() ? step : special->second;
}

}  // namespace tarvik
