#pragma once

#include "content/art/art_cache.h"
#include "content/art/vehicles/vehicle_models.h"
#include "content/art/vehicles/vehicle_parts.h"

namespace tarvik {

/// The shape of a vehicle, with the ground at 0. Of a pair, the right one is given.
struct VehicleDesign {
  std::string name;
  DrawMesh body;                          ///< without lamps, glass or wheels
  std::vector<VehicleParts::Axle> axles;  ///< front first
  Vec3 tailLamp;
  std::vector<Bounds> colliders;
  Bounds cargo;
};

struct CarDesign {
  VehicleDesign vehicle;
  VehicleParts::Glasshouse glasshouse;
  Vec3 headLamp;
  Vec2 headLampSize;  ///< a square one is drawn round
  Vec3 seat;
  Color upholstery;
  Vec3 exhaust;
  float tail;  ///< the z of the rear bumper
};

CarDesign DesignOf(CarKind kind);
/// The coupling is over the origin.
VehicleDesign DesignOf(TrailerKind kind);

}  // namespace tarvik
