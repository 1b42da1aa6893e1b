#pragma once

#include <unordered_map>

#include "platform/net/wire/codec.h"

namespace tarvik::Rooms {

/// What a room remembers of its views: which exist, who owns them, and the messages that bring a
/// newcomer up to date.
class ObjectStore {
 public:
  /// The owner of a view that no player owns.
  static constexpr int kRoom = 0;
  /// Bytes of replay that one player's objects and calls may take, and the room's objects too.
  static constexpr size_t kShare = 256 * 1024;
  /// Past this many bytes of replay, a leaver's buffered calls go with him.
  static constexpr size_t kRoomBuffer = 1024 * 1024;

  /// Nothing when no such view exists. Every scene view does, until it is destroyed.
  std::optional<int> OwnerOf(int view) const;
  /// False when the id is taken or the share is used up.
  bool Add(const SpawnedObject& object, Wire::ByteView message);
  /// Takes the view's buffered calls with it.
  void Remove(int view, Wire::ByteView message);
  /// False when the sender's share is used up.
  bool Buffer(int view, int sender, Wire::ByteView message);
  /// False for a player's own object, which stays his.
  bool Transfer(int view, int actor);
  /// Drops the leaver's own objects, and gives the room back what he had taken.
  void Release(int actor);

  std::vector<Wire::Ownership> Claims() const;
  /// In the order they came; of one view only, when that is given.
  std::vector<Wire::ByteView> Replay(std::optional<int> view = {}) const;

 private:
  struct View {
    int owner = kRoom;
    bool isPersonal = false;
    bool isGone = false;  ///< a destroyed scene view
  };
  struct Entry {
    int view;
    int payer;
    Wire::Bytes message;
  };

  static size_t CostOf(Wire::ByteView message);
  void Record(int view, int payer, Wire::ByteView message);
  void Forget(const auto& matches);

  std::unordered_map<int, View> views;
  std::vector<Entry> entries;
  std::map<int, size_t> spent;  ///< bytes, by payer
};

}  // namespace tarvik::Rooms
