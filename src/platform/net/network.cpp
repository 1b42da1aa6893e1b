/*
 * Ties the room client to the engine's frames and to the scene. The Network phase takes in notices
 * and the Commit phase sends streams and waiting requests. Events of the base class turn into
 * scene work: a spawn builds an object and files its view in `views`, a despawn takes both away,
 * and calls and streams find their view there by id. Values from other clients are checked before
 * they reach game code.
 */
#include "platform/net/network.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/net/detail/server_address.h"
#include "platform/net/network_view.h"
#include "platform/scene/engine.h"
#include "platform/scene/resources.h"

namespace tarvik {
namespace {

/// Far beyond any level or speed, and small enough for the physics to square.
constexpr float kLargestCoordinate = 1e5f;
/// A float may also be a network time.
constexpr float kLargestFloat = 1e7f;

bool IsSane(Vec3 vector) {
  return std::max({std::abs(vector.x), std::abs(vector.y), std::abs(vector.z)}) <=
         kLargestCoordinate;
}

// Allows a length from about 0.9 to 1.1, so rounding errors pass and Tamed can normalize them. A
// zero quaternion fails, which keeps Tamed from dividing by zero.
bool IsSane(Quat rotation) { return std::abs(glm::length(rotation) - 1) < 0.1f; }

/// The wire lets through any finite numbers, also those that are no place and no rotation.
bool AreSane(const NetValues& values) {
  // A value that is not of the type asked for falls back to a default that passes that test. Lists
  // are searched to any depth, and one bad entry condemns the whole.
  return std::ranges::all_of(values, [](const NetValue& value) {
    if (const auto* list = std::get_if<NetValues>(&value.content)) return AreSane(*list);
    return IsSane(value.As<Vec3>().value_or(kZero)) &&
           IsSane(value.As<Quat>().value_or(kIdentity)) &&
           std::abs(value.As<float>().value_or(0)) <= kLargestFloat;
  });
}

/// The room remembers the object whatever we do, so it is put somewhere rather than refused.
Pose Tamed(const Pose& pose) {
  // Position and rotation are judged apart, so a bad rotation does not cost the object its place.
  return {IsSane(pose.position) ? pose.position : kZero,
          IsSane(pose.rotation) ? glm::normalize(pose.rotation) : kIdentity};
}

}  // namespace

Network& Net() { return Service<Network>(); }

Network::Network() {
  Engine::On(Phase::Network).Add(this, &Network::Receive);
  Engine::On(Phase::Commit).Add(this, &Network::Send);
  onJoinedRoom.Add(this, &Network::DestroySpawnedObjects);
  // A newcomer has none of the earlier values, so streams at rest must go out again for him.
  onPlayerEntered.Add(this, &Network::RefreshStreams);
  onSpawned.Add(this, &Network::OnSpawned);
  onDespawned.Add(this, &Network::OnDespawned);
  onCall.Add(this, &Network::OnCall);
  onStream.Add(this, &Network::OnStream);
}

void Network::Connect(const std::string& gameVersion) {
  if (!IsConnected()) ConnectTo(FindOrStartServer(), gameVersion);
}

Ref<SceneObject> Network::Instantiate(const std::string& templatePath, const Pose& pose,
                                      const NetValues& data) {
  return Create(templatePath, pose, data, false);
}

Ref<SceneObject> Network::InstantiateForRoom(const std::string& templatePath, const Pose& pose,
                                             const NetValues& data) {
  return Create(templatePath, pose, data, true);
}

Ref<SceneObject> Network::Create(const std::string& templatePath, const Pose& pose,
                                 const NetValues& data, bool belongsToRoom) {
  // Checked before Spawn, so that a mistyped path never reaches the room.
  const bool exists = static_cast<bool>(Resources::LoadTemplate(templatePath));
  const int id = exists ? Spawn(templatePath, pose, data, belongsToRoom) : 0;
  // Spawn gives back just an id; OnSpawned must have registered the view by now for the object to
  // be found.
  if (const Ref<NetworkView> view = FindView(id)) return view->Object();
  Log::Error("Cannot instantiate \"{0}\" over the network", templatePath);
  // The room took the object, but no view came of it here, for instance because the template has
  // none. It is withdrawn again.
  if (id != 0) Despawn(id);
  return {};
}

void Network::Destroy(Ref<SceneObject> object) {
  if (!object) return;
  const Ref<NetworkView> view = object->Get<NetworkView>();
  // The view must be the very one filed under its id. One that Register turned down as a duplicate
  // would otherwise despawn its namesake; it is destroyed on this client alone.
  if (!InRoom() || !view || FindView(view->id) != view) return object->Destroy();
  if (!Despawn(view->id))
    Log::Error("Only its owner or the master may destroy {0}", object->Path());
}

void Network::DestroyObjectsOf(const RoomPlayer& player) {
  // LivingViews returns a list of its own, so Despawn may erase from `views` during the loop.
  // Scene views stay even when the player has claimed them, while room objects he has claimed go.
  for (const Ref<NetworkView>& view : LivingViews()) {
    if (!IsSceneView(view->id) && view->OwnerActor() == player.actor) Despawn(view->id);
  }
}

// The result may also be empty for a filed id whose view has died, so callers test the ref.
Ref<NetworkView> Network::FindView(int id) const {
  const auto found = views.find(id);
  return found == views.end() ? Ref<NetworkView>() : found->second;
}

// A dead view's entry counts as free and is overwritten. A living one keeps the id, and the
// newcomer stays unfiled, beyond the reach of calls and streams.
void Network::Register(NetworkView& view) {
  if (FindView(view.id)) return Log::Error("Two network views have the id {0}", view.id);
  views[view.id] = view;
}

std::vector<Ref<NetworkView>> Network::LivingViews() {
  std::erase_if(views, [](const auto& entry) { return !entry.second; });
  std::vector<Ref<NetworkView>> living;
  for (const auto& [id, view] : views) living.push_back(view);
  return living;
}

void Network::Receive() { Update(Time::RealDelta()); }

void Network::Send() {
  constexpr double kTick = 1.0 / kStreamRate;
  untilStreamTick -= Time::RealDelta();
  const bool isTick = untilStreamTick <= 0;
  // Carries the overshoot into the next tick: with a tick of 0.1 s, being 0.03 s late leaves 0.07
  // s to wait. After a 0.5 s hitch the sum is cut off at 0, so missed ticks are not made up in a
  // burst.
  if (isTick) untilStreamTick = std::max(untilStreamTick + kTick, 0.0);
  if (isTick && InRoom() && !IsQueuePaused()) WriteStreams();
  // A stepped frame ends with the server up to date, whenever the next one may come.
  if (isTick || IsStepped()) Flush();
}

void Network::WriteStreams() {
  std::vector<StreamSample> samples;
  for (const Ref<NetworkView>& view : LivingViews()) {
    if (std::optional<NetValues> values = view->WriteStream())
      samples.push_back({view->id, std::move(*values)});
  }
  SendStreams(std::move(samples));
}

void Network::RefreshStreams() {
  // With the count back at 0, an unchanged OnChange stream is within its repeats again and passes
  // at the next tick.
  for (const Ref<NetworkView>& view : LivingViews()) view->unchangedTicks = 0;
}

void Network::OnSpawned(const SpawnedObject& spawned) {
  const Template recipe = Resources::LoadTemplate(spawned.templatePath);
  if (!recipe) return Log::Warning("No template has the path \"{0}\"", spawned.templatePath);
  Ref<NetworkView> view;
  BuildWhole([&] {
    // The qualified name picks the free function; the plain one would be the member, which spawns
    // over the network.
    SceneObject& object = tarvik::Instantiate(recipe, Tamed(spawned.pose));
    view = object.Get<NetworkView>();
    if (!view) {
      // Peers choose the path, so only what is made for the network may come to life this way.
      Log::Warning("The template \"{0}\" has no network view", spawned.templatePath);
      return object.SetActive(false).Destroy();
    }
    // The id has to be set before Register, which files the view under it.
    view->id = spawned.view;
    view->data = spawned.data;
    Register(*view);
  });
  if (!view) return;
  for (const Ref<NetworkBehaviour>& behaviour : view->Object().GetAll<NetworkBehaviour>()) {
    Guarded(view->Object(), [&] { behaviour->OnNetworkInstantiate(spawned.data); });
  }
}

void Network::OnDespawned(int id) {
  const Ref<NetworkView> view = FindView(id);
  if (!view) return;
  // Taken while the session still has its record of the object. From here on Owner and IsMine
  // answer from this copy.
  view->lastOwnership = {OwnerOf(id), Controls(id)};
  // Unfiled before it is destroyed, so anything that runs during the destruction no longer finds
  // the view by its id.
  views.erase(id);
  view->Object().Destroy();
}

void Network::OnCall(int id, const std::string& name, const NetValues& arguments,
                     const MessageInfo& info) {
  const Ref<NetworkView> view = FindView(id);
  if (!view)
    return Log::Warning("The remote call \"{0}\" is for a view that is not here: {1}", name, id);
  if (!AreSane(arguments)) return Log::Warning("The remote call \"{0}\" holds a wild value", name);
  view->Deliver(name, arguments, info);
}

void Network::OnStream(const StreamSample& sample, const MessageInfo& info) {
  const Ref<NetworkView> view = FindView(sample.view);
  if (view)
    AreSane(sample.values) ? view->ReadStream(sample.values, info) : view->ReportBadStream();
}

/// What a lost connection left standing would clash with the objects of the next room.
void Network::DestroySpawnedObjects() {
  // Calls OnDespawned directly instead of Despawn, so the clean-up stays local and sends the new
  // room no request.
  for (const Ref<NetworkView>& view : LivingViews()) {
    if (!IsSceneView(view->id)) OnDespawned(view->id);
  }
}

}  // namespace tarvik
