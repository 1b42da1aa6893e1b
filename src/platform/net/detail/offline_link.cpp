/*
 * Plays the server's part within the process, for a room with a single player. `Send` decodes each
 * request and hands it to the matching `Answer`, which queues notices in `inbox` at once; `Take`
 * encodes them again one by one, so the client goes through the same bytes as online. The nickname
 * from `Hello` is used by later joins, and the time of the last `Ping` stamps what is echoed.
 */
#include <deque>

#include "platform/net/detail/link.h"

namespace tarvik {
namespace {

constexpr int kOnlyActor = 1;

class OfflineLink final : public Link {
 public:
  void Send(const std::vector<Wire::Bytes>& requests) override {
    for (const Wire::Bytes& bytes : requests) {
      std::visit([this](const auto& request) { Answer(request); },
                 Wire::DecodeRequest(bytes).value());
    }
  }

  size_t Poll() override { return inbox.size(); }

  std::optional<Wire::Bytes> Take() override {
    if (inbox.empty()) return std::nullopt;
    Wire::Bytes notice = Wire::EncodeNotice(inbox.front());
    inbox.pop_front();
    return notice;
  }

 private:
  // Catches the requests that have no overload of their own and drops them; overload resolution
  // prefers the specific ones.
  void Answer(const auto&) {}
  void Answer(const Wire::Hello& hello) {
    nickname = hello.nickname;
    inbox.push_back(Wire::Welcome{nickname});
  }
  // No pong is queued; the time is only kept for the stamps of later echoes.
  void Answer(const Wire::Ping& ping) { time = ping.time; }
  void Answer(const Wire::JoinLobby&) { inbox.push_back(Wire::LobbyState{.answersJoin = true}); }
  // The filter becomes the room's properties, so the room fits what was asked for.
  void Answer(const Wire::JoinRandom& join) { Open("Offline", {.properties = join.filter}); }
  void Answer(const Wire::JoinNamed& join) { Open(join.name, join.options); }
  void Answer(const Wire::Leave&) { inbox.push_back(Wire::Left{}); }
  void Answer(const Wire::Call& call) {
    // Only messages that travel through the server come back to their sender.
    if (IsViaServer(call.target)) Echo(call);
  }
  void Answer(const Wire::CustomEvent& event) {
    if (IsViaServer(event.target)) Echo(event);
  }
  void Answer(const Wire::Claim& claim) { Echo(claim); }
  void Answer(const Wire::PlayerProperties& update) { Echo(update); }
  void Answer(const Wire::RoomProperties& update) { Echo(update); }
  void Answer(const Wire::RoomAccess& access) { Echo(access); }

  void Open(const std::string& name, const RoomOptions& options) {
    const RoomListing room{
        name, 1, options.capacity, options.isOpen, options.isVisible, options.properties};
    inbox.push_back(
        Wire::Joined{room, kOnlyActor, kOnlyActor, 0, {{kOnlyActor, nickname, nickname}}});
  }
  // Taken by value, because the stamp is written into the copy that is queued.
  void Echo(auto message) {
    message.stamp = {kOnlyActor, static_cast<float>(time)};
    inbox.push_back(std::move(message));
  }

  std::string nickname;
  double time = 0;
  std::deque<Wire::Notice> inbox;
};

}  // namespace

std::unique_ptr<Link> LinkToNobody() { return std::make_unique<OfflineLink>(); }

}  // namespace tarvik
