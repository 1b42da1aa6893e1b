#pragma once

#include <string>

#include "platform/scene/component.h"

namespace tarvik {

class AudioSource;

/// The player's money, in each scene that shows or changes it. The balance lives only in the store,
/// so any two of these agree. The coin sound is the clip of the audio source on the same object.
class PlayerMoney : public Component {
 public:
  using StringEvent = Event<const std::string&>;
  using IntEvent = Event<int>;

  int defaultMoney = 0;  ///< the balance of a new player
  bool withSound = false;
  bool debug = false;         ///< shows "INF" and never refuses to spend
  StringEvent onMoneyUpdate;  ///< the balance as text, also when this is enabled
  IntEvent onMoneyChanged;    ///< the signed amount of a change

  /// The key of the balance in the store.
  static std::string PREFS_TAG();

  /// A stored text that cannot be decoded is logged and read as `defaultMoney`.
  int Money() const;
  /// Stores the balance without events or sound.
  void SetMoney(int value);

  /// A negative amount spends, unchecked. The balance stops at the ends of an int's range.
  void AddMoney(int money, bool sound = true);
  /// Whether the player can pay that much.
  bool TryToGetMoney(int value) const { return debug || Money() >= value; }
  /// Spends that much, or changes nothing and gives false.
  bool GetMoney(int value);
  /// Takes the whole balance, silently.
  void GetAll();

 private:
  void OnEnable() override;
  void Change(int64_t amount, bool sound);
  void ShowBalance() const;

  Ref<AudioSource> source;
};

}  // namespace tarvik
