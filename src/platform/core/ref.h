#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace tarvik {

/// Names one life of one slot in the table of living things. The default names nothing.
struct Identity {
  uint32_t slot = 0;
  uint32_t generation = 0;

  bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
  auto operator<=>(const Identity&) const = default;

 private:
  friend class Tracked;
  static inline const uint32_t* generations = nullptr;
};

/// The base of everything that a `Ref` can point to and that an `Event` can call.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();

  Identity Id() const { return identity; }

 protected:
  /// Empties every handle to this ahead of its destructor.
  void Retire();

 private:
  Identity identity;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& handle);

/// A checked handle: it reads as none once its target is destroyed, and using it then throws.
/// `T` may be only declared where the handle is just held or passed on.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* pointer)
      : target(pointer), identity(pointer ? pointer->Id() : Identity{}) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(U& object) : target(&object), identity(object.Id()) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : target(other.Get()), identity(other.Id()) {}
  /// A handle to an interface that `owner` implements.
  Ref(T* part, Identity owner) : target(part), identity(part ? owner : Identity{}) {}

  /// The target or null, for use within the current call only.
  T* Get() const { return identity.IsAlive() ? target : nullptr; }
  explicit operator bool() const { return identity.IsAlive(); }
  T& operator*() const {
    if (!identity.IsAlive()) ThrowEmptyRef(typeid(Ref));
    return *target;
  }
  T* operator->() const { return &**this; }
  operator T&() const { return **this; }

  /// None unless the target is a `U`.
  template <class U>
  Ref<U> As() const {
    return {dynamic_cast<U*>(Get()), identity};
  }

  /// Stays the same after the target is gone, so it can key a map.
  Identity Id() const { return identity; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* target = nullptr;
  Identity identity;
};

}  // namespace tarvik
