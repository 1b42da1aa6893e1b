/*
 * Builds the cars and trailers of a level as templates. RegisterVehicleTemplates ties each catalog
 * entry to a function that fills an empty root when the template is instantiated. BuildCar goes
 * from the model to the chassis, then to lamps, engine, camera and manager, and the order matters:
 * later helpers look up components that earlier ones added, and AddSeat, AddHitch and AddWear
 * write into the manager's Car. Trailers take the shorter path through BuildTrailer and share only
 * AddChassis.
 */
#include "content/templates/vehicle_templates.h"

#include <algorithm>

#include "content/art/catalog_art.h"
#include "content/sound/sounds.h"
#include "content/templates/character_templates.h"
#include "content/templates/effects.h"
#include "content/templates/map_markers.h"
#include "data/save/game_data.h"
#include "hunt/environment/day_time_cycle.h"
#include "hunt/events/global_events.h"
#include "hunt/layers.h"
#include "hunt/wildlife/animal_zones.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/light.h"
#include "platform/scene/resources.h"
#include "platform/vehicle/car_lights.h"
#include "platform/vehicle/chase_camera.h"
#include "platform/vehicle/trailer.h"
#include "vehicles/car/kova_enter_exit_car.h"
#include "vehicles/car/vehicle_manager.h"
#include "vehicles/damage/car_blows.h"
#include "vehicles/damage/car_destroy_timer.h"
#include "vehicles/damage/car_health.h"
#include "vehicles/haulage/car_pick_up_manager.h"
#include "vehicles/haulage/car_trunk.h"
#include "vehicles/haulage/trailer_spawner.h"
#include "vehicles/sync/kova_photon_network.h"
#include "vehicles/sync/network_car_parts.h"

namespace tarvik {
namespace {

// What sets one kind of car apart besides its model. Each kind in kCarModels needs a row in kCars,
// because RegisterVehicleTemplates dereferences the search result directly.
struct CarBuild {
  CarKind kind;
  float mass;  ///< kilograms
  CarHandling handling;
  float cameraDistance;  ///< metres
};

// At walking pace each turns round within about one and a half of its own lengths.
constexpr CarBuild kCars[] = {
    {CarKind::Offroader, 1400, {.topSpeed = 18, .turningRadius = 2.6f}, 6},
    {CarKind::Pickup, 1800, {.topSpeed = 22, .turningRadius = 3.5f}, 7},
    {CarKind::Suv,
     2100,
     {.topSpeed = 26, .acceleration = 8.5f, .turningRadius = 3.3f, .gears = 5},
     7},
    {CarKind::Truck,
     4200,
     {.topSpeed = 20, .acceleration = 6.5f, .turningRadius = 4.2f, .gears = 5},
     9.5f},
};

// BuildTrailer looks its mass up here by kind and expects to find it, so a new TrailerKind needs a
// pair as well.
constexpr std::pair<TrailerKind, float> kTrailerMasses[] = {
    {TrailerKind::Cart, 220}, {TrailerKind::Flatbed, 380}, {TrailerKind::Hauler, 560}};

/// The body, wheels and lamps that cars and trailers share; gives the box round it all.
Bounds AddChassis(Vehicle& vehicle, const VehicleModel& model, int steeredWheels) {
  // Covers the children that exist by now, those of the model. Objects added later, such as the
  // bull bar, are not reached and can have a layer of their own.
  SceneObject& root = vehicle.Object().SetLayerWithChildren(Layer::Car);
  Bounds whole;
  for (const Bounds& box : model.colliders) {
    root.Add<BoxCollider>(box.Size(), box.Center()).SetFriction(0.3f);
    whole.Include(box);
  }
  for (SceneObject& wheel : model.wheels) {
    // The count is taken before the wheel is appended, so it is the wheel's index. With
    // steeredWheels at 2, wheels 0 and 1 steer and the rest do not, which means the model must
    // list its steered wheels first.
    vehicle.wheels.push_back(
        wheel.Add<Wheel>(model.wheelRadius, std::ssize(vehicle.wheels) < steeredWheels));
  }
  CarLights& lights = root.Add<CarLights>();
  lights.brake = {model.brakeGlow};
  lights.leftIndicator = {model.leftIndicatorGlow};
  lights.rightIndicator = {model.rightIndicatorGlow};
  return whole;
}

void AddHeadlights(SceneObject& root, const CarModel& model) {
  SceneObject& beam =
      root.AddChild("Beam", {0, model.headLamp.y + 0.3f, model.headLamp.z + 0.3f}, Euler(7, 0, 0));
  // The beam starts switched off. It joins the lamp's glow in lights.head below, so CarLights
  // holds both as one group.
  Light& light = beam.SetActive(false).Add<Light>(Light::Kind::Spot);
  light.color = Color::Hex(0xffedc8);
  beam.Add<NightLight>().intensity = 1.3f;
  light.range = 60;
  light.spotAngle = 75;
  // Relies on AddChassis having put CarLights on the root already.
  CarLights& lights = root.Get<CarLights>();
  lights.head = {model.headGlow, beam};
  lights.reverse = {model.reverseGlow};
}

void AddEngine(CarController& car) {
  AudioSource& engine = car.Object().Add<AudioSource>();
  engine.clip = Sounds::Load(Sounds::kEngineLoop);
  engine.loop = engine.positional = true;
  engine.minDistance = 10;
  car.engineSound = engine;
  car.startClip = Sounds::Load(Sounds::kEngineStart);
  car.crashClip = Sounds::Load(Sounds::kCrash);
}

// Places an inactive effect near the front of the car, measured from the head lamp. A lamp at y
// 0.8 and z 2 puts it at y 1.0 and z 1.4.
SceneObject& UnderBonnet(SceneObject& root, const CarModel& model, const Template& effect) {
  return Instantiate(effect, root)
      .SetLocalPosition({0, model.headLamp.y + 0.2f, model.headLamp.z - 0.6f})
      .SetActive(false);
}

void AddSeat(VehicleManager& manager, const CarModel& model) {
  SceneObject& root = manager.Object();
  // Player and bot use the same seat object.
  manager.PlayerHolder = manager.BotHolder = model.seat;
  manager.SteeringWheelPoint = model.steeringWheel;
  manager.steeringHandSpace = model.handSpace;
  manager.ExitPoint = root.AddChild("Exit", model.exit + kUp * 0.2f);
  manager.Car.enterExit = root.Add<Kova_EnterExitCar>();
  // Reads the ExitPoint set two lines earlier, so that assignment has to come first.
  manager.Car.enterExit->getOutPosition = manager.ExitPoint;
}

/// Online a player brings his body to the seat. Alone he has none, so the car holds one for him.
void AddLoneDriver(SceneObject& seat) {
  SceneObject& driver = seat.AddChild("Driver").SetActive(false);
  // The body is made on the first entry, when the driver has no children yet. Later entries only
  // show and hide it, so the character is not built twice.
  GlobalEvents::onPlayerInCar.Add(driver, [](SceneObject& self, bool inCar) {
    self.SetActive(inCar);
    if (inCar && self.ChildCount() == 0) SeatChosenCharacter(self);
  });
}

void AddHitch(VehicleManager& manager, const CarModel& model) {
  SceneObject& root = manager.Object();
  manager.Car.trunk = root.Add<CarTrunk>();
  TrailerSpawner& spawner = root.Add<TrailerSpawner>();
  // The trailer appears at the same point that it is anchored to.
  spawner.spawn = spawner.anchor = root.AddChild("Hitch", model.hitch);
  // An empty trailer id means that nothing is towed.
  spawner.spawnTrailer = !spawner.trailerId().empty();
  manager.Car.trailerSpawner = spawner;
}

void AddWear(VehicleManager& manager, const CarModel& model) {
  SceneObject& root = manager.Object();
  // Needs manager.Car.controller, which BuildCar sets before it calls this.
  manager.Car.controller->damageSmoke = UnderBonnet(root, model, {"WearSmoke", Effects::Smoke});
  manager.explosionTemplate = {"Explosion", Effects::Explosion};
  root.Add<CarHealth>();
  zq_VehicleCollision& collision = root.Add<zq_VehicleCollision>();
  collision.minCollisionForceToDamage = 10;
  collision.deathlyImpactForce = 26;
  // Gathers the colliders on the root, so the boxes from AddChassis must be there by now.
  collision.localColliders = root.GetAll<Collider>();
  CarDestroyTimer& timer = root.Add<CarDestroyTimer>();
  timer.smokeParticles = UnderBonnet(root, model, {"Smoke", Effects::Smoke});
  timer.fireParticles = UnderBonnet(root, model, {"Fire", Effects::Flames});
  manager.Car.carDestroyTimer = timer;
}

/// Animals are thrown aside by this, and never stop the car as a rock would.
void AddBullBar(SceneObject& root, const Bounds& body) {
  SceneObject& bar = root.AddChild("BullBar").SetLayer(Layer::Zone);
  // The box stands out from the body by 0.15 on each side and 0.3 at each end: a body 2 wide and
  // 4.4 long gets 2.3 by 5. Its height ignores the body and runs from 0.1 to 1.7.
  bar.Add<BoxCollider>(Vec3(body.Size().x + 0.3f, 1.6f, body.Size().z + 0.6f),
                       Vec3(0, 0.9f, body.Center().z))
      .SetTrigger();
  bar.Add<AnimalAffector>().mask = {Layer::Animal};
  root.Add<CarAttackEntity>();
}

void BuildCar(SceneObject& root, const CarBuild& build) {
  const CarModel model = BuildCarModel(root, build.kind);
  Rigidbody& body = root.Add<Rigidbody>(build.mass);
  CarController& controller = root.Add<CarController>();
  controller.handling = build.handling;
  const Bounds size = AddChassis(controller, model, 2);
  AddHeadlights(root, model);
  AddEngine(controller);
  ChaseCameraSettings& framing = root.Add<ChaseCameraSettings>();
  framing.distance = build.cameraDistance;
  // The camera follows the height of the body: a roof at 1.8 puts it at 3.2 and aims it at 1.8.
  framing.height = size.max.y + 1.4f;
  framing.aimHeight = size.max.y;
  framing.bonnet = {0, model.headLamp.y + 0.75f, model.headLamp.z - 0.7f};

  NetworkView& view = root.Add<NetworkView>();
  VehicleManager& manager = root.Add<VehicleManager>();
  // A reference into the manager, not a copy, so what is set here is what the Add helpers below
  // find and complete.
  Car& car = manager.Car;
  car.controller = controller;
  car.vehicleManager = manager;
  car.cameraConfig = framing;
  car.photonView = view;
  car.rigidbody = body;
  car.rootObject = root;
  car.collider = root.Get<Collider>();
  AddSeat(manager, model);
  // Asked each time a car is built, not when templates are registered, so one template serves both
  // modes.
  if (!GameData::IsOnline()) AddLoneDriver(model.seat);
  AddHitch(manager, model);
  AddWear(manager, model);
  AddBullBar(root, size);
  root.Add<CarPickUpManager>().car = manager;
  root.Add<Kova_PhotonNetwork>();
  root.Add<NetworkTrailer>();
  MapMarkers::MarkCar(root);
}

void BuildTrailer(SceneObject& root, TrailerKind kind) {
  const VehicleModel model = BuildTrailerModel(root, kind);
  root.Add<Rigidbody>(
      std::ranges::find(kTrailerMasses, kind, &std::pair<TrailerKind, float>::first)->second);
  root.Add<ConfigurableJoint>().shape = Trailer::HitchShape();
  // With no steered wheels the index test in AddChassis fails for every wheel.
  AddChassis(root.Add<Trailer>(), model, 0);
}

}  // namespace

void RegisterVehicleTemplates() {
  for (const auto& car : kCarModels) {
    const CarBuild& build = *std::ranges::find(kCars, car.kind, &CarBuild::kind);
    // The lambda runs after this loop has ended. It may hold a reference because build is an
    // element of kCars, which lasts for the whole run, and not a local copy.
    Resources::AddTemplate(std::string("Cars/") + car.id,
                           [&build](SceneObject& root) { BuildCar(root, build); });
  }
  for (const auto& trailer : kTrailerModels) {
    Resources::AddTemplate(std::string("Trailers/") + trailer.id,
                           [&trailer](SceneObject& root) { BuildTrailer(root, trailer.kind); });
  }
}

}  // namespace tarvik
