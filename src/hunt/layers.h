#pragma once

#include "platform/scene/layers.h"

/// What the scene's layers mean in this game.
namespace tarvik::Layer {

enum : int {
  Default,
  Ground,   ///< the terrain
  Scenery,  ///< trunks, rocks and buildings
  Foliage,  ///< grass and bushes, drawn only near by
  Water,
  Edge,           ///< the unseen walls round a level
  Zone,           ///< triggers that animals, cars and players walk into
  Player,         ///< the local player's body
  NetworkPlayer,  ///< another player's
  Reach,          ///< the sphere in which a player can use things
  Animal,         ///< the body an animal stands on and is noticed by
  HitZone,        ///< heads, trunks and legs, for bullets; cars run into them unstopped
  Car,
  Interactive,  ///< traps, camp fires, finds and pick-ups
  Lure,
  Bullet,
  Debris,   ///< spent shells and the like
  GunView,  ///< the first-person gun, drawn by a camera of its own
  Map,
  Interface,
  Depths,  ///< the unseen fence that keeps animals out of deep water
  Crown,   ///< the leaves of trees, which stop a look through the scope but let shots through
};

/// Tells the physics which layers touch each other.
void SetPhysicsRules();

}  // namespace tarvik::Layer
