/*
 * Keeps the balance in the preference store as encoded text and tells listeners when it changes.
 * AddMoney, GetMoney and GetAll meet in Change, which stores the new balance, shows it, raises the
 * amount and plays the sound, in that order. SetMoney only stores, and Money decodes the stored
 * text anew on each call.
 */
#include "data/save/player_money.h"

#include <algorithm>
#include <optional>

#include "data/save/player_info.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/storage/preferences.h"

namespace tarvik {
namespace {

// The balance is stored as the Base64 text of its four bytes, lowest first. Their 32 bits and 4 of
// padding make six digits.
constexpr std::string_view kDigits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr size_t kDigitCount = 6;

uint32_t SwapBytes(uint32_t bits) {
  return bits << 24 | (bits & 0xFF00) << 8 | (bits >> 8 & 0xFF00) | bits >> 24;
}

std::string Encode(int balance) {
  // The shift adds the four padding bits. A balance of 1 has the bytes 1, 0, 0, 0 and becomes
  // "AQAAAA==".
  const uint64_t bits = uint64_t{SwapBytes(balance)} << 4;
  std::string text;
  for (int shift = 30; shift >= 0; shift -= 6) text += kDigits[bits >> shift & 63];
  return text + "==";
}

/// Bytes beyond the fourth are ignored.
std::optional<int> Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  // At most two signs count as padding; a third stays in the text and fails the digit check below.
  for (int pad = 0; pad < 2 && text.ends_with('='); ++pad) text.remove_suffix(1);
  if (text.size() < kDigitCount || text.find_first_not_of(kDigits) != text.npos)
    return std::nullopt;
  uint64_t bits = 0;
  for (char digit : text.substr(0, kDigitCount)) bits = bits << 6 | kDigits.find(digit);
  // The shift drops the padding bits, and swapping the bytes again restores the number.
  return static_cast<int>(SwapBytes(bits >> 4));
}

int Saturated(int64_t sum) { return std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX); }

}  // namespace

std::string PlayerMoney::PREFS_TAG() { return PlayerInfo::GenerateTag(Constants::Prefs::MONEY); }

int PlayerMoney::Money() const {
  const std::optional<std::string> text = Preferences::GetString(PREFS_TAG());
  if (!text) return defaultMoney;
  const std::optional<int> balance = Decode(*text);
  if (!balance) Log::Warning("The saved balance \"{0}\" cannot be decoded", *text);
  return balance.value_or(defaultMoney);
}

void PlayerMoney::SetMoney(int value) { Preferences::SetString(PREFS_TAG(), Encode(value)); }

void PlayerMoney::AddMoney(int money, bool sound) { Change(money, sound); }

bool PlayerMoney::GetMoney(int value) {
  if (!TryToGetMoney(value)) return false;
  // Widened before the sign is turned, because the lowest int has no positive counterpart in an
  // int.
  Change(-int64_t{value}, true);
  return true;
}

void PlayerMoney::GetAll() {
  // A balance of 0 gives an amount of 0, at which Change returns without events.
  if (!debug) Change(-int64_t{Money()}, false);
}

void PlayerMoney::OnEnable() {
  source = Object().Get<AudioSource>();
  if (!source && withSound) source = Object().Add<AudioSource>();
  // Writes the balance back in the form that Encode gives, which replaces an undecodable text by
  // defaultMoney. With no key nothing is written, so a new player's balance still follows
  // defaultMoney.
  if (Preferences::HasKey(PREFS_TAG())) SetMoney(Money());
  ShowBalance();
}

void PlayerMoney::Change(int64_t amount, bool sound) {
  if (amount == 0) return;
  // The sum is formed in 64 bits and then cut, so 2147483647 plus 1 stays 2147483647 instead of
  // wrapping.
  SetMoney(Saturated(Money() + amount));
  ShowBalance();
  onMoneyChanged.Raise(Saturated(amount));
  if (withSound && sound && source) source->Play();
}

void PlayerMoney::ShowBalance() const {
  onMoneyUpdate.Raise(debug ? "INF" : std::to_string(Money()));
}

}  // namespace tarvik
