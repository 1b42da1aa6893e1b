/*
 * Turns requests and notices into bytes and back. `Writer` and `Reader` offer the same operations,
 * and both run through the one `Describe` of each record, so the order of the fields cannot differ
 * between them. A message is a byte for its kind, which is its index in the variant, then the
 * stamp if it is relayed, then its fields. The writer checks no limits; the reader checks them all
 * as it goes and gives up the whole message at the first fault. Sizes are found by really
 * encoding, and so agree with what is sent.
 */
#include "platform/net/wire/codec.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "platform/net/wire/layout.h"

namespace tarvik::Wire {
namespace {

static_assert(std::endian::native == std::endian::little,
              "numbers are copied as they lie in memory");
// The writer copies a stamp whole, while the reader takes an int and then a float of four bytes
// each. Padding would put the two out of step.
static_assert(sizeof(Stamp) == 8);

/// The low half of a value's first byte: its place in `NetValue::Content`.
enum Tag : uint8_t { kNone, kBool, kByte, kInt, kFloat, kDouble, kText, kVector, kRotation, kList };

/// The size of the UTF-8 character that `text` starts with; 0 when it is broken.
size_t CharacterSize(std::string_view text) {
  // `text` must not be empty.
  const auto lead = static_cast<uint8_t>(text[0]);
  if (lead < 0x80) return 1;
  // The leading ones of the first byte give the size: 0xE2 is 11100010, so 3. A continuation byte
  // starts with a single one and is refused below, as nothing can begin with it.
  const auto size = static_cast<size_t>(std::countl_one(lead));
  if (size < 2 || size > 4 || size > text.size()) return 0;
  // Keeps the lead's own bits. For E2 82 AC that is 2, and the loop adds six bits from each
  // further byte: 0x82, then 0x20AC.
  uint32_t code = lead & (0x7F >> size);
  for (const char next : text.substr(1, size - 1)) {
    if ((next & 0xC0) != 0x80) return 0;
    code = code << 6 | (next & 0x3F);
  }
  // The lowest code that needs each size. C0 80 decodes to 0, which fits one byte, so it is
  // refused as too long a form.
  constexpr uint32_t kLowest[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
  return code >= kLowest[size] && code <= 0x10FFFF && !isSurrogate ? size : 0;
}

bool IsControl(char character) {
  // Without the cast, bytes of longer characters would be negative where `char` is signed, and
  // would pass for control characters.
  return static_cast<uint8_t>(character) < ' ' || character == 0x7F;
}

bool IsUtf8(std::string_view text) {
  while (!text.empty()) {
    const size_t size = CharacterSize(text);
    if (size == 0) return false;
    text.remove_prefix(size);
  }
  return true;
}

class Writer {
 public:
  Bytes bytes;

  void operator()(const auto&... fields) { (Put(fields), ...); }
  // The bounds are for the reader. A number outside them is still written, and the message is then
  // refused on arrival.
  void Bounded(int number, int, int) { Put(number); }
  template <class Enum>
  void Choice(Enum choice, Enum) {
    Raw(choice);
  }
  void List(const auto& items, size_t) {
    Count(items.size());
    for (const auto& item : items) Put(item);
  }
  void Carried(const NetValues& values) { List(values, kMaxListLength); }

  template <class... Kinds>
  void Whole(const std::variant<Kinds...>& message) {
    // The index is part of the format, so reordering a variant's kinds changes what the bytes
    // mean. For a value it is the `Tag`.
    Raw(static_cast<uint8_t>(message.index()));
    std::visit([this](const auto& content) { Put(content); }, message);
  }

 private:
  template <class T>
  void Raw(const T& value) {
    const size_t end = bytes.size();
    bytes.resize(end + sizeof value);
    std::memcpy(bytes.data() + end, &value, sizeof value);
  }
  void Count(size_t count) {
    // Seven bits to a byte, lowest first, with the top bit set while more follow: 300 becomes AC
    // 02.
    for (; count >= 0x80; count >>= 7) bytes.push_back(static_cast<uint8_t>(count | 0x80));
    bytes.push_back(static_cast<uint8_t>(count));
  }

  void Put(std::monostate) {}
  void Put(bool flag) { bytes.push_back(flag); }
  void Put(uint8_t byte) { bytes.push_back(byte); }
  // Passing through 32 bits keeps a negative number to five bytes, the most that `Unsigned` reads;
  // widened with its sign, -1 would take ten.
  void Put(int number) { Count(static_cast<uint32_t>(number)); }
  void Put(float number) { Raw(number); }
  void Put(double number) { Raw(number); }
  void Put(const std::string& text) {
    Count(text.size());
    bytes.insert(bytes.end(), text.begin(), text.end());
  }
  void Put(const NetValues& values) { Carried(values); }
  void Put(const PropertyTable& table) {
    Count(table.size());
    for (const auto& [key, value] : table) (*this)(key, value);
  }
  void Put(const NetValue& value) {
    // These two skip `Whole`, because their first byte also tells which parts follow.
    if (const auto* vector = std::get_if<Vec3>(&value.content)) {
      PutSparse(kVector, {vector->x, vector->y, vector->z});
    } else if (const auto* rotation = std::get_if<Quat>(&value.content)) {
      PutSparse(kRotation, {rotation->x, rotation->y, rotation->z, rotation->w});
    } else {
      Whole(value.content);
    }
  }
  template <class T>
  void Put(const T& record) {
    // The stamp comes before all fields, right behind the kind, where `WriteStamp` expects it.
    if constexpr (std::is_base_of_v<Relayed, T>) Raw(record.stamp);
    // The one description serves the reader too; writing changes nothing.
    Describe(*this, const_cast<T&>(record));
  }

  /// Parts that are zero stay out, which halves a turn about one axis and so the streams of cars.
  void PutSparse(Tag tag, std::initializer_list<float> parts) {
    // An index, not a reference, because `Raw` grows the vector and may move its bytes. A vector
    // of 0, 5, 0 gets the head 0x27 and one float: 5 bytes instead of 13.
    const size_t head = bytes.size();
    bytes.push_back(tag);
    uint8_t bit = 0x10;
    for (const float part : parts) {
      if (part != 0) {
        bytes[head] |= bit;
        Raw(part);
      }
      bit <<= 1;
    }
  }
};

/// After the first fault it reads only zeros, so its callers need no checks of their own.
class Reader {
 public:
  Reader(ByteView bytes, Payload payload) : rest(bytes), payload(payload) {}

  void operator()(auto&... fields) { (Get(fields), ...); }
  void Bounded(int& number, int lowest, int highest) {
    Get(number);
    Require(number >= lowest && number <= highest);
  }
  template <class Enum>
  void Choice(Enum& choice, Enum last) {
    choice = Raw<Enum>();
    Require(choice <= last);
  }
  void List(auto& items, size_t longest) {
    // Items are added one by one as they are read, and a fault inside one ends the loop.
    for (size_t left = Count(longest); left > 0 && isSound; --left) Get(items.emplace_back());
  }
  // Without `Keep` the values are still checked in full, but the list stays empty. Depth starts at
  // 1 because this list is itself the first level.
  void Carried(NetValues& values) { GetValues(payload == Payload::Keep ? &values : nullptr, 1); }

  template <class Variant>
  std::optional<Variant> Whole() {
    std::optional<Variant> message;
    GetKind(message, Raw<uint8_t>());
    // Bytes left over are a fault too, so a message must fill its bytes exactly.
    if (!isSound || !rest.empty()) message.reset();
    return message;
  }

 private:
  void Require(bool condition) {
    if (condition) return;
    isSound = false;
    // With nothing left, every later `Raw` fails its size check and gives zero.
    rest = {};
  }

  template <class T>
  T Raw() {
    T value{};
    Require(rest.size() >= sizeof value);
    if (!isSound) return value;
    std::memcpy(&value, rest.data(), sizeof value);
    rest = rest.subspan(sizeof value);
    return value;
  }
  template <class T>
  T Finite() {
    const T number = Raw<T>();
    // An infinity or a NaN costs the whole message, not just the one value.
    Require(std::isfinite(number));
    return number;
  }
  uint32_t Unsigned() {
    uint64_t number = 0;
    // Five bytes carry 35 bits, hence the wider `number` and the check against 32 bits.
    for (int shift = 0; shift < 35; shift += 7) {
      const auto byte = Raw<uint8_t>();
      number |= static_cast<uint64_t>(byte & 0x7F) << shift;
      if (byte < 0x80 && number <= UINT32_MAX) return static_cast<uint32_t>(number);
      if (byte < 0x80) break;
    }
    Require(false);
    return 0;
  }
  /// Whatever is counted takes a byte at least, so a count cannot ask for more than was sent.
  size_t Count(size_t highest) {
    const size_t count = Unsigned();
    Require(count <= highest && count <= rest.size());
    // 0 after a fault, so that loops over the count do not start.
    return isSound ? count : 0;
  }
  bool Flag() {
    const auto byte = Raw<uint8_t>();
    // Any byte but 0 and 1 is refused, not taken as true.
    Require(byte <= 1);
    return byte;
  }
  std::string_view Text(size_t longest) {
    const size_t size = Count(longest);
    const std::string_view text(reinterpret_cast<const char*>(rest.data()), size);
    rest = rest.subspan(size);
    Require(IsUtf8(text));
    return text;
  }

  void Get(bool& flag) { flag = Flag(); }
  void Get(int& number) { number = static_cast<int>(Unsigned()); }
  void Get(float& number) { number = Finite<float>(); }
  void Get(double& number) { number = Finite<double>(); }
  /// Every text outside a value is a name.
  void Get(std::string& name) {
    name = Text(kMaxNameSize);
    // Only names are held to this; a text inside a value may contain line breaks.
    Require(std::ranges::none_of(name, IsControl));
  }
  void Get(NetValue& value) { GetValue(&value, 0); }
  void Get(PropertyTable& table) {
    const size_t before = rest.size();
    for (size_t left = Count(kMaxProperties); left > 0 && isSound; --left) {
      std::string key;
      Get(key);
      // A key sent twice ends up with its last value.
      Get(table[key]);
    }
    // Counts the same bytes as `SizeOf` in `IsWithinBounds`, so a table that passes there passes
    // here.
    Require(before - rest.size() <= kMaxTableSize);
  }
  template <class T>
  void Get(T& record) {
    // The braces matter: they fix the order of the two reads, the int before the float.
    if constexpr (std::is_base_of_v<Relayed, T>) record.stamp = {Raw<int>(), Finite<float>()};
    Describe(*this, record);
  }

  template <size_t Index = 0, class Variant>
  void GetKind(std::optional<Variant>& message, uint8_t kind) {
    // Finds the type for a kind known only at run time by trying each index in turn. Past the last
    // one `message` stays empty, which is how an unknown kind is refused.
    if constexpr (Index < std::variant_size_v<Variant>) {
      if (kind != Index) return GetKind<Index + 1>(message, kind);
      Get(std::get<Index>(message.emplace(std::in_place_index<Index>)));
    }
  }

  // Without a place to put them, these two only check the values.
  void GetValues(NetValues* values, size_t depth) {
    // Also bounds the recursion between these two. Too deep a list is a fault, after which `Count`
    // gives 0 and nothing further is entered.
    Require(depth <= kMaxNesting);
    for (size_t left = Count(kMaxListLength); left > 0 && isSound; --left) {
      GetValue(values ? &values->emplace_back() : nullptr, depth);
    }
  }
  void GetValue(NetValue* value, size_t depth) {
    const auto head = Raw<uint8_t>();
    const auto keep = [value](auto content) {
      if (value) *value = content;
    };
    // The shift binds before the `&`, so `part(1)` tests 0x20. A part whose bit is unset reads
    // nothing and is zero.
    const auto part = [&](int index) { return head & 0x10 << index ? Finite<float>() : 0.f; };
    // The mask keeps 0x80, the bit of a fourth part. A vector has none, so with that bit set it
    // falls through to the switch and is refused.
    if ((head & 0x8F) == kVector) return keep(Vec3{part(0), part(1), part(2)});
    if ((head & 0x0F) == kRotation) {
      // Read into a braced list first, because the arguments of the `Quat` call may be evaluated
      // in any order, and it takes `w` first while the bytes hold it last.
      const Vec4 parts{part(0), part(1), part(2), part(3)};
      return keep(Quat(parts.w, parts.x, parts.y, parts.z));
    }
    // Compares the whole byte, so part bits on other tags are refused: 0x13 is not an int.
    switch (head) {
      case kNone:
        return keep(NetValue());
      case kBool:
        return keep(Flag());
      case kByte:
        return keep(Raw<uint8_t>());
      case kInt:
        return keep(static_cast<int>(Unsigned()));
      case kFloat:
        return keep(Finite<float>());
      case kDouble:
        return keep(Finite<double>());
      case kText:
        return keep(Text(kMaxTextSize));
      case kList:
        return GetValues(value ? &value->content.emplace<NetValues>() : nullptr, depth + 1);
      default:
        return Require(false);
    }
  }

  ByteView rest;
  Payload payload;
  bool isSound = true;
};

Bytes Encode(const auto& message) {
  Writer writer;
  writer.Whole(message);
  // A member is not moved out by a plain return, so without the move the bytes would be copied.
  return std::move(writer.bytes);
}

size_t SizeOf(const auto& field) {
  Writer writer;
  writer(field);
  return writer.bytes.size();
}

}  // namespace

Bytes EncodeRequest(const Request& request) { return Encode(request); }
Bytes EncodeNotice(const Notice& notice) { return Encode(notice); }

std::optional<Request> DecodeRequest(ByteView bytes, Payload payload) {
  // Refused by size alone, before any of it is read.
  if (bytes.size() > kMaxRequestSize) return std::nullopt;
  return Reader(bytes, payload).Whole<Request>();
}

std::optional<Notice> DecodeNotice(ByteView bytes) {
  if (bytes.size() > kMaxNoticeSize) return std::nullopt;
  return Reader(bytes, Payload::Keep).Whole<Notice>();
}

void WriteStamp(std::span<uint8_t> bytes, Stamp stamp) {
  // Replaces the stamp in a message already encoded, past the byte for its kind. The message must
  // be of a relayed kind and hold at least 9 bytes.
  std::memcpy(bytes.subspan(1, sizeof stamp).data(), &stamp, sizeof stamp);
}

bool IsStreams(ByteView bytes) {
  // Taken from the variant, so it follows when kinds are reordered. Only the first byte is looked
  // at; the rest may still fail to decode.
  static const size_t kind = Notice(Streams()).index();
  return !bytes.empty() && bytes[0] == kind;
}

bool IsPong(ByteView notice) {
  static const size_t kind = Notice(Pong()).index();
  return !notice.empty() && notice[0] == kind;
}

size_t EncodedSize(const NetValue& value) { return SizeOf(value); }
size_t EncodedSize(const StreamSample& sample) { return SizeOf(sample); }

bool IsWithinBounds(const PropertyTable& table) {
  return table.size() <= kMaxProperties && SizeOf(table) <= kMaxTableSize;
}

std::string ToName(std::string_view text) {
  std::string name;
  while (!text.empty()) {
    const size_t size = CharacterSize(text);
    // Stops before a character that does not fit whole: with one byte left and a two-byte
    // character next, the name ends a byte short.
    if (name.size() + size > kMaxNameSize) break;
    if (!IsControl(text[0])) name += text.substr(0, size);
    // A broken character has size 0 and added nothing above; stepping over one byte keeps the loop
    // moving and tries again from the next.
    text.remove_prefix(std::max<size_t>(size, 1));
  }
  return name;
}

}  // namespace tarvik::Wire
