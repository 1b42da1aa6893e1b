#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <source_location>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/ref.h"

namespace tarvik {

/// Every static event of the game, which lives as long as the program.
namespace StaticEvents {

class Entry {
 public:
  explicit Entry(std::source_location declared);
  Entry(const Entry&) = delete;
  virtual ~Entry();

  virtual size_t LiveHandlers() const = 0;
  virtual void Reset() = 0;
  /// Where the event is declared, as "file:line".
  std::string Where() const;

 private:
  std::source_location declared;
};

/// Each static event that holds a live handler now, by where it is declared.
std::vector<std::string> Holding();
/// Takes every handler off every static event.
void ResetAll();

}  // namespace StaticEvents

/// An ordered list of handlers. A handler takes the event's arguments, or none at all.
///
///     button.onClick.Add(hud, &FPSCanvas::OnReloadPressed);
///     button.onClick.Add(panel, [](SceneObject& panel) { panel.SetActive(false); });
template <class... Args>
class Event {
 public:
  /// `receiver` is a pointer, a reference or a `Ref`; the handler is skipped once it is destroyed.
  /// `operation` is one of its members, or a function that may take the receiver first.
  template <class Receiver, class Operation>
  void Add(Receiver&& receiver, Operation operation) {
    auto* target = &Target(receiver);
    std::erase_if(handlers, [](const Handler& handler) { return handler.IsOrphaned(); });
    handlers.push_back({target->Id(), KeyOf(operation), [target, operation](Args... args) {
                          using Self = decltype(*target);
                          if constexpr (std::is_invocable_v<Operation, Self, Args...>) {
                            std::invoke(operation, *target, args...);
                          } else if constexpr (std::is_invocable_v<Operation, Self>) {
                            std::invoke(operation, *target);
                          } else {
                            Call(operation, args...);
                          }
                        }});
  }

  /// A handler without a receiver, which stays as long as the event.
  template <class Function>
  void Add(Function function) {
    handlers.push_back({{}, {}, [function](Args... args) { Call(function, args...); }});
  }

  /// Takes out the last occurrence of this receiver's member.
  template <class Receiver, class Operation>
  requires std::is_member_function_pointer_v<Operation>
  void Remove(Receiver&& receiver, Operation operation) {
    for (auto handler = handlers.end(); handler != handlers.begin();) {
      --handler;
      if (handler->receiver == Target(receiver).Id() && handler->key == KeyOf(operation)) {
        handlers.erase(handler);
        return;
      }
    }
  }

  template <class Receiver>
  void RemoveAll(Receiver&& receiver) {
    const Identity id = Target(receiver).Id();
    std::erase_if(handlers, [id](const Handler& handler) { return handler.receiver == id; });
  }

  void Clear() { handlers.clear(); }
  bool IsEmpty() const { return handlers.empty(); }
  /// The handlers whose receiver is alive, or that have none.
  size_t LiveCount() const {
    return std::ranges::count_if(handlers,
                                 [](const Handler& handler) { return !handler.IsOrphaned(); });
  }

  /// Calls the handlers that are attached now, whatever they add or remove meanwhile.
  void Raise(Args... args) const {
    for (const Handler& handler : std::vector(handlers)) {
      if (!handler.IsOrphaned()) handler.call(args...);
    }
  }

 private:
  using Key = std::array<char, sizeof(void (Tracked::*)())>;

  struct Handler {
    Identity receiver;
    Key key;
    std::function<void(Args...)> call;

    bool IsOrphaned() const { return receiver != Identity{} && !receiver.IsAlive(); }
  };

  template <class Receiver>
  static auto& Target(Receiver& receiver) {
    if constexpr (std::is_base_of_v<Tracked, Receiver>) {
      return receiver;
    } else {
      return *receiver;
    }
  }

  template <class Operation>
  static Key KeyOf([[maybe_unused]] const Operation& operation) {
    Key key{};
    if constexpr (std::is_member_function_pointer_v<Operation>) {
      std::memcpy(key.data(), &operation, sizeof operation);
    }
    return key;
  }

  template <class Function>
  static void Call(const Function& function, [[maybe_unused]] Args&... args) {
    if constexpr (std::is_invocable_v<Function, Args...>) {
      function(args...);
    } else {
      function();
    }
  }

  std::vector<Handler> handlers;
};

/// A static event that outlives every scene, so the tests can see a handler left on it, which would
/// otherwise go on firing into the next scene. Declared as a static member of a hub, with braces
/// (`static inline StaticEvent<bool> onPlayerInCar{};`), so that it knows where it stands.
template <class... Args>
class StaticEvent : public Event<Args...>, public StaticEvents::Entry {
 public:
  explicit StaticEvent(std::source_location declared = std::source_location::current())
      : Entry(declared) {}

  size_t LiveHandlers() const override { return this->LiveCount(); }
  void Reset() override { this->Clear(); }
};

}  // namespace tarvik
