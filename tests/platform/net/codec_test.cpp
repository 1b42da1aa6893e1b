/*
 * Encodes messages to bytes and decodes them again, to show that valid ones come back unchanged
 * and that malformed or oversized ones are refused. Most cases wrap their values in a Call, whose
 * arguments can hold values of many types. A refusal is an empty result, not an exception.
 */
#include "platform/net/wire/codec.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace tarvik::Wire {
namespace {

Bytes CallWith(NetValues arguments, std::string name = "Call") {
  return EncodeRequest(Call{{}, 1, CallTarget::All, 0, std::move(name), std::move(arguments)});
}

TEST(Codec, ValuesKeepTheirTypesAndNoShorterOrLongerMessageDecodes) {
  const NetValues values{NetValue(),
                         true,
                         uint8_t{200},
                         -1,
                         INT_MIN,
                         INT_MAX,
                         0.1f,
                         0.1,
                         "",
                         "Ёж 🦌",
                         kZero,
                         Vec3(1, 0, -3),
                         Euler(10, 20, 30),
                         kIdentity,
                         std::vector<std::vector<bool>>{{true, false}, {}}};
  Bytes bytes = CallWith(values);
  // Equality covers the types as well, so the float 0.1 must not come back as a double.
  EXPECT_EQ(std::get<Call>(DecodeNotice(bytes).value()).arguments, values);

  // Each shorter prefix must be refused, and so must one extra byte at the end: a message has to
  // fill its bytes exactly.
  for (size_t size = 0; size < bytes.size(); ++size)
    EXPECT_FALSE(DecodeRequest({bytes.data(), size})) << size;
  bytes.push_back(0);
  EXPECT_FALSE(DecodeRequest(bytes));
}

TEST(Codec, RefusesWhatIsOutOfBounds) {
  NetValue deep = 1;
  // Builds kMaxNesting lists inside each other; the argument list around them makes one more.
  for (size_t level = 0; level < kMaxNesting; ++level) deep = NetValues(1, deep);
  PropertyTable crowded;
  // The <= makes one property more than the limit.
  for (size_t key = 0; key <= kMaxProperties; ++key) crowded[std::to_string(key)] = 1;
  const std::string text(kMaxTextSize, 'x');

  // Each case breaks one rule. In "large message" each text is within its own limit, and the four
  // together are too much.
  const std::pair<const char*, Bytes> cases[] = {
      {"not a number", CallWith({NAN})},
      {"infinite double", CallWith({double{INFINITY}})},
      {"infinite vector", CallWith({Vec3(0, INFINITY, 0)})},
      {"broken rotation", CallWith({Quat(NAN, 0, 0, 0)})},
      {"broken pose", EncodeRequest(Spawn{{}, {kViewsPerActor, "Deer", {Vec3(NAN)}}})},
      {"nesting", CallWith(NetValues(1, deep))},
      {"long list", CallWith(NetValues(kMaxListLength + 1))},
      {"long text", CallWith({text + "x"})},
      {"large message", CallWith(NetValues(4, text))},
      {"not UTF-8", CallWith({"\xC0\x80"})},
      {"long name", CallWith({}, std::string(kMaxNameSize + 1, 'x'))},
      {"line break in a name", EncodeRequest(Hello{.nickname = "Ann\nBob left"})},
      {"many properties", EncodeRequest(RoomProperties{{}, crowded})},
      {"large table", EncodeRequest(RoomProperties{{}, {{"a", text}, {"b", text}}})},
      {"capacity", EncodeRequest(JoinNamed{.options = {.capacity = kMaxCapacity + 1}})},
      {"unknown kind", {200}},
  };
  for (const auto& [what, bytes] : cases) {
    EXPECT_FALSE(DecodeRequest(bytes)) << what;
    // Checking without reading the payload must refuse the same messages, or a bad one could be
    // passed on to others.
    EXPECT_FALSE(DecodeRequest(bytes, Payload::CheckOnly)) << what;
  }
  // A text of exactly the greatest size is still accepted.
  EXPECT_TRUE(DecodeRequest(CallWith({text})));
}

TEST(Codec, ANameIsCutBetweenCharacters) {
  const std::string start(kMaxNameSize - 1, 'a');
  // Ж takes two bytes and one is left, so the whole character is dropped.
  EXPECT_EQ(ToName(start + "Ж"), start);
  // The line break and the invalid byte are removed, and the letters around them stay.
  EXPECT_EQ(ToName("A\nn\xFFя"), "Anя");
}

}  // namespace
}  // namespace tarvik::Wire
