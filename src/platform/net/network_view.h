#pragma once

#include "platform/net/network.h"
#include "platform/net/remote_call.h"
#include "platform/net/stream.h"
#include "platform/scene/component.h"

namespace tarvik {

class NetworkBehaviour;

enum class StreamMode {
  EveryTick,
  OnChange,  ///< while the values stay the same they are only repeated now and then
};

/// Makes its object the same object on every client of a room, and carries its remote calls and its
/// stream. Outside a room it sends nothing, so templates keep their views in single player.
///
///     view->On(Calls::DoDamage, this, &Animal::DoDamage);  // in OnCreate
///     view->Call(Calls::DoDamage, CallTarget::All, damage, velocity, damager);
class NetworkView : public Component {
 public:
  StreamMode streamMode = StreamMode::EveryTick;

  /// For a template: the view gets its id when the network instantiates it.
  NetworkView() = default;
  /// For a scene: `sceneId` is from 1 to 4095, and no other view of the scene has it.
  explicit NetworkView(int sceneId);

  /// 0 for an object that exists on this client alone.
  int ViewId() const { return id; }
  /// None while the view is the room's (a scene's view or a room object that nobody has taken), and
  /// outside a room. It is known from the create step on.
  RoomPlayerPtr Owner() const;
  /// The owner's actor number, or 0.
  int OwnerActor() const;
  /// This client decides for the object: it is the owner, or the master while the view is the
  /// room's, or it is not connected at all.
  bool IsMine() const;
  /// Whether the sender of a call decides for the object, by the same rule. A replayed call is
  /// judged by who does now.
  bool IsFromOwner(const MessageInfo& info) const;
  /// Takes effect when the server has answered.
  void RequestOwnership();
  /// What the creator passed along; read it with `ValueAt`.
  const NetValues& InstantiationData() const { return data; }

  /// Adds the component's section to the stream, unless it is there. Sections go by `place`, those
  /// of one place in the order they were added, so that every client lays the stream out alike
  /// however its parts were made. Disabled components write theirs too.
  void Observe(NetworkBehaviour& component, int place = 0);
  bool IsObserving(const NetworkBehaviour& component) const;

  /// Handles a call for as long as `receiver` lives, enabled and active or not. `operation` is one
  /// of its members or a function; it takes the call's arguments, and may take a
  /// `const MessageInfo&` after them to learn the sender.
  template <class... Args, class Receiver, class Operation = void (Receiver::*)(Args...)>
  void On(RemoteCall<Args...> call, Receiver* receiver, Operation operation) {
    const auto run = [receiver, operation](const NetValues& values, const MessageInfo& info) {
      const auto arguments = RemoteCall<Args...>::Unpack(values);
      if (!arguments) return false;
      std::apply([&](const Args&... args) { Invoke(operation, *receiver, info, args...); },
                 *arguments);
      return true;
    };
    handlers.push_back({std::string(call.name), receiver->Id(), run});
  }

  /// The same for a call that only the client that decides for the object may send.
  template <class... Args, class Receiver, class Operation = void (Receiver::*)(Args...)>
  void OnFromOwner(RemoteCall<Args...> call, Receiver* receiver, Operation operation) {
    On(call, receiver, [this, receiver, operation](const Args&... args, const MessageInfo& info) {
      IsFromOwner(info) ? Invoke(operation, *receiver, info, args...) : ReportImpostor(info);
    });
  }

  /// Outside a room nothing is sent and nothing runs.
  template <class... Args>
  void Call(RemoteCall<Args...> call, CallTarget target,
            const std::type_identity_t<Args>&... args) {
    Net().SendCall(id, call.name, {NetValue(args)...}, target);
  }
  /// To one player, at once when he is the local one; nothing without a player.
  template <class... Args>
  void Call(RemoteCall<Args...> call, const RoomPlayerPtr& player,
            const std::type_identity_t<Args>&... args) {
    if (!player) return;
    Net().SendCall(id, call.name, {NetValue(args)...}, CallTarget::OnePlayer, player->actor);
  }

 private:
  friend class Network;

  struct Ownership {
    RoomPlayerPtr owner;
    bool isMine = false;
  };
  struct Handler {
    std::string name;
    Identity receiver;
    /// False when the arguments are not this handler's.
    std::function<bool(const NetValues&, const MessageInfo&)> run;
  };
  struct Section {
    Ref<NetworkBehaviour> component;
    int place;
  };

  template <class Operation, class Receiver, class... Args>
  static void Invoke(const Operation& operation, Receiver& receiver, const MessageInfo& info,
                     const Args&... args) {
    if constexpr (std::is_invocable_v<Operation, Receiver&, const Args&..., const MessageInfo&>) {
      std::invoke(operation, receiver, args..., info);
    } else if constexpr (std::is_invocable_v<Operation, Receiver&, const Args&...>) {
      std::invoke(operation, receiver, args...);
    } else if constexpr (std::is_invocable_v<Operation, const Args&..., const MessageInfo&>) {
      operation(args..., info);
    } else {
      operation(args...);
    }
  }
  void ReportImpostor(const MessageInfo& info) const;
  void Deliver(const std::string& name, const NetValues& arguments, const MessageInfo& info);
  /// Nothing when there is nothing to send this tick.
  std::optional<NetValues> WriteStream();
  void ReadStream(const NetValues& values, const MessageInfo& info);
  /// Once, since a stream goes on.
  void ReportBadStream();
  void ForEachObserved(const std::function<void(NetworkBehaviour&)>& visit) const;

  int id = 0;
  NetValues data;
  /// What held when the network destroyed the object, for the rest of that frame.
  std::optional<Ownership> lastOwnership;
  std::vector<Handler> handlers;
  std::vector<Section> observed;
  NetValues lastWritten;
  int unchangedTicks = 0;
  bool reportedMismatch = false;
};

/// A component that works with the view on its own object.
class NetworkBehaviour : public Component {
 public:
  /// None when the object has no view.
  Ref<NetworkView> View() const;

  /// On every client, after the create and enable steps of an object that the network instantiated.
  virtual void OnNetworkInstantiate(const NetValues& /*data*/) {}
  // For a component that its view observes: where the view is mine it writes, elsewhere it reads.
  virtual void OnWriteStream(StreamWriter&) {}
  virtual void OnReadStream(StreamReader&, const MessageInfo&) {}

 private:
  mutable Ref<NetworkView> cachedView;
};

}  // namespace tarvik
