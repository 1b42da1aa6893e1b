#pragma once

#include "data/catalogs/catalog_entry.h"
#include "data/catalogs/resource_path.h"
#include "platform/net/network.h"

namespace tarvik {

/// The cars and trailers that a player can own, in the order of the garage.
struct CarsSettings {
  static constexpr std::string_view FILE_NAME = "Cars";

  struct VehicleEntry : CatalogEntry {
    TemplatePath objectTemplate;  ///< for a single-player level; "template" in the asset
    TemplatePath garageTemplate;
    std::string templateName;  ///< the resource path by which a room creates it

   protected:
    void ReadVehicle(const Json& json);
  };

  struct CarState : VehicleEntry {
    int tonnage = 1000;  ///< in the units of the animals' weights
    std::string achievement;

    static CarState FromJson(const Json& json);
    /// Creates it as an object of the room, for the player with the actor number `owner`, who tows
    /// the trailer `trailerId` or none. Only the master may.
    Ref<SceneObject> InstantiateMultiplayerModelInScene(Vec3 position, Quat rotation, int owner,
                                                        const std::string& trailerId = {}) const;
  };

  struct TrailerState : VehicleEntry {
    TexturePath icon;
    int additionalTonnage = 0;

    static TrailerState FromJson(const Json& json);
    Ref<SceneObject> InstantiateMultiplayerModelInScene(Vec3 position, Quat rotation,
                                                        const NetValues& data) const;
  };

  std::vector<CarState> cars;  ///< the first is a new player's
  std::vector<TrailerState> trailers;

  static const CarsSettings& Instance();
  static CarsSettings FromJson(const Json& json);

  const CarState* FindById(std::optional<std::string_view> id) const { return FindEntry(cars, id); }
  const TrailerState* FindTrailerById(std::optional<std::string_view> id) const {
    return FindEntry(trailers, id);
  }
};

}  // namespace tarvik
