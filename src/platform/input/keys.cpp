/*
 * Turns the written name of a key or mouse button into its `Key`. The name is first reduced to
 * lowercase without spaces; then a single letter or digit is worked out by its distance from 'a'
 * or '0', and other names are looked up in a table. Nothing is kept between calls, and a name that
 * fits neither way, the empty one included, gives no key instead of a default.
 */
#include "platform/input/keys.h"

#include <cctype>
#include <string>

namespace tarvik {

std::optional<Key> KeyNamed(std::string_view name) {
  // Entries have to be lowercase and without spaces, because they are compared with the reduced
  // name. Several names may lead to one key, as "return" and "enter" do.
  static constexpr std::pair<std::string_view, Key> kNames[] = {{"space", Key::Space},
                                                                {"return", Key::Return},
                                                                {"enter", Key::Return},
                                                                {"escape", Key::Escape},
                                                                {"back", Key::Back},
                                                                {"tab", Key::Tab},
                                                                {"backspace", Key::Backspace},
                                                                {"delete", Key::Delete},
                                                                {"home", Key::Home},
                                                                {"end", Key::End},
                                                                {"up", Key::Up},
                                                                {"down", Key::Down},
                                                                {"left", Key::Left},
                                                                {"right", Key::Right},
                                                                {"leftshift", Key::LeftShift},
                                                                {"rightshift", Key::RightShift},
                                                                {"leftcontrol", Key::LeftControl},
                                                                {"rightcontrol", Key::RightControl},
                                                                {"leftctrl", Key::LeftControl},
                                                                {"rightctrl", Key::RightControl},
                                                                {"leftalt", Key::LeftAlt},
                                                                {"rightalt", Key::RightAlt},
                                                                {"mouseleft", Key::MouseLeft},
                                                                {"mouseright", Key::MouseRight},
                                                                {"mousemiddle", Key::MouseMiddle}};

  std::string plain;
  // The letter is unsigned because `std::tolower` is undefined for negative values, which a plain
  // `char` outside ASCII can hold.
  for (unsigned char letter : name) {
    if (letter != ' ') plain += static_cast<char>(std::tolower(letter));
  }
  if (plain.size() == 1) {
    const char letter = plain[0];
    // Relies on A to Z standing together and in order in `Key`: "W" becomes 'w', which is 22 past
    // 'a', and so gives the 22nd key after `Key::A`.
    if (letter >= 'a' && letter <= 'z') return Key(int(Key::A) + letter - 'a');
    if (letter >= '0' && letter <= '9') return Key(int(Key::Digit0) + letter - '0');
  }
  for (const auto& [known, key] : kNames) {
    if (known == plain) return key;
  }
  return std::nullopt;
}

}  // namespace tarvik
