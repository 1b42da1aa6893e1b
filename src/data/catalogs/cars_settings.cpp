/*
 * Reads the garage's vehicles from their JSON asset and creates them in online rooms. Both
 * FromJson functions check the allowed keys, then let ReadVehicle fill the shared fields through
 * ReadEntry, then add their own. Instance keeps the result through SettingsAsset.
 */
#include "data/catalogs/cars_settings.h"

#include "data/catalogs/common_settings.h"

namespace tarvik {

void CarsSettings::VehicleEntry::ReadVehicle(const Json& json) {
  ReadEntry(json);
  json["template"].ReadInto(objectTemplate.path);
  json["garageTemplate"].ReadInto(garageTemplate.path);
  json["templateName"].ReadInto(templateName);
}

CarsSettings::CarState CarsSettings::CarState::FromJson(const Json& json) {
  // "localized" is not among a car's keys, so it stays true and the plain name shows only when
  // localizedId is empty. Trailers may set it.
  json.AllowOnly({"name", "localizedId", "id", "templateName", "template", "garageTemplate",
                  "tonnage", "lockType", "cost", "achievement"});
  CarState car;
  car.ReadVehicle(json);
  json["tonnage"].AtLeast(0).ReadInto(car.tonnage);
  json["achievement"].ReadInto(car.achievement);
  return car;
}

Ref<SceneObject> CarsSettings::CarState::InstantiateMultiplayerModelInScene(
    Vec3 position, Quat rotation, int owner, const std::string& trailerId) const {
  // The values go by position: actor number, car id, trailer id. An empty trailerId is still sent.
  return Net().InstantiateForRoom(templateName, {position, rotation}, {owner, id, trailerId});
}

CarsSettings::TrailerState CarsSettings::TrailerState::FromJson(const Json& json) {
  json.AllowOnly({"name", "id", "localized", "localizedId", "icon", "template", "garageTemplate",
                  "templateName", "additionalTonnage", "lockType", "cost"});
  TrailerState trailer;
  trailer.ReadVehicle(json);
  json["icon"].ReadInto(trailer.icon.path);
  json["additionalTonnage"].AtLeast(0).ReadInto(trailer.additionalTonnage);
  return trailer;
}

Ref<SceneObject> CarsSettings::TrailerState::InstantiateMultiplayerModelInScene(
    Vec3 position, Quat rotation, const NetValues& data) const {
  return Net().InstantiateForRoom(templateName, {position, rotation}, data);
}

const CarsSettings& CarsSettings::Instance() {
  return SettingsAsset<CarsSettings>(CommonSettings::GenerateResourcePath(FILE_NAME));
}

CarsSettings CarsSettings::FromJson(const Json& json) {
  json.AllowOnly({"cars", "trailers"});
  // There must be at least one car, since the first is a new player's, but the trailer list may be
  // empty.
  return {json["cars"].NotEmpty().List(CarState::FromJson),
          json["trailers"].List(TrailerState::FromJson)};
}

}  // namespace tarvik
