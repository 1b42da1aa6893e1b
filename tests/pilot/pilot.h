#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/scene/engine.h"

namespace tarvik {

/// Answers the requests of docs/pilot.md on a running game, which it changes only as a player
/// could: by touches, keys and the mouse.
class Pilot {
 public:
  using Message = nlohmann::ordered_json;
  static constexpr float kFrame = 1.f / 60;

  /// `log` gathers the lines that nobody has asked for yet.
  Pilot(Engine& engine, std::vector<Log::Line>& log) : engine(engine), log(log) {}

  /// A bad request gets a refusal; only a `FatalError` passes.
  Message Answer(const std::string& line);
  static Message Refusal(const std::string& error) { return {{"ok", false}, {"error", error}}; }

 private:
  void Step(const Message& request, Message& answer);
  void Touch(const Message& request, Message& answer);
  void MoveMouse(const Message& request, Message& answer);
  void PressKey(const Message& request, Message& answer);
  void Type(const Message& request, Message& answer);
  void ListWidgets(const Message& request, Message& answer);
  void Find(const Message& request, Message& answer);
  void ListPreferences(const Message& request, Message& answer);
  void TakeLog(const Message& request, Message& answer);
  void ListScenes(const Message& request, Message& answer);
  void Screenshot(const Message& request, Message& answer);

  Engine& engine;
  std::vector<Log::Line>& log;
  std::map<int, Vec2> fingers;  ///< where each was last
  Vec2 mouse;                   ///< where the pointer was last, as the engine counts
};

}  // namespace tarvik
