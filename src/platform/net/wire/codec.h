#pragma once

#include <span>

#include "platform/net/wire/messages.h"

/// Messages to bytes and back. Decoding trusts nothing: whatever is cut short, too long, out of
/// bounds, not finite or not UTF-8 gives no message.
namespace tarvik::Wire {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

/// Whether decoding keeps the values of calls, streams, events and objects. The server only checks
/// them, since it passes the bytes on.
enum class Payload { Keep, CheckOnly };

Bytes EncodeRequest(const Request& request);
Bytes EncodeNotice(const Notice& notice);
std::optional<Request> DecodeRequest(ByteView bytes, Payload payload = Payload::Keep);
std::optional<Notice> DecodeNotice(ByteView bytes);

/// Overwrites the stamp of a relayed message that has been decoded.
void WriteStamp(std::span<uint8_t> bytes, Stamp stamp);
/// Streams travel unreliably, all else reliably.
bool IsStreams(ByteView bytes);
bool IsPong(ByteView notice);

size_t EncodedSize(const NetValue& value);
size_t EncodedSize(const StreamSample& sample);
/// Whether a player or a room may hold this table.
bool IsWithinBounds(const PropertyTable& table);
/// `text` without control characters and broken UTF-8, and cut to the size of a name.
std::string ToName(std::string_view text);

}  // namespace tarvik::Wire
