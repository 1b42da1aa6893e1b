/*
 * Converts between UTF-8 bytes and code points; a malformed sequence becomes U+FFFD instead of
 * stopping the decoding.
 */
#include "platform/ui/detail/utf8.h"

#include <bit>
#include <cstdint>

namespace tarvik {

std::u32string DecodeUtf8(std::string_view text) {
  constexpr char32_t kReplacement = 0xFFFD;
  std::u32string decoded;
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<uint8_t>(text[at++]);
    // The leading ones give the sequence's length: 0xE2 has three, so the mask 0x0F leaves its
    // payload, 2.
    const int length = std::countl_one(lead);
    char32_t code = lead & (0x7F >> length);
    int read = 1;
    // A byte that is no continuation stays unread, so it can begin the next character after a
    // broken sequence.
    for (; read < length && at < text.size() && (text[at] & 0xC0) == 0x80; ++read) {
      code = code << 6 | (text[at++] & 0x3F);
    }
    const bool whole = length == 0 || (length >= 2 && length <= 4 && read == length);
    decoded += whole && code <= 0x10FFFF ? code : kReplacement;
  }
  return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string encoded;
  for (const char32_t code : text) {
    const int followers = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    const unsigned mark = followers == 0 ? 0 : 0xFF80 >> followers;
    encoded += static_cast<char>(mark | code >> 6 * followers);
    for (int i = followers - 1; i >= 0; --i) {
      encoded += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
  }
  return encoded;
}

}  // namespace tarvik
