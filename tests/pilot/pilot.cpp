/*
 * Turns one line of JSON into an action on the running game and a JSON reply. Answer parses the
 * line, finds a member function in a table by the "do" field and hands it a reply that already
 * says "ok". The field readers throw on a missing or unfit value and Answer turns the exception
 * into a refusal, so handlers need no error path of their own. Touch, mouse, key and text handlers
 * just feed InputFeed; a later "step" request runs the frames in which the game reacts.
 */
#include "pilot.h"

#include <utility>

#include "find.h"
#include "platform/core/errors.h"
#include "platform/input/input_feed.h"
#include "platform/render/graphics.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/ui/interface.h"

namespace tarvik {
namespace {

using Message = Pilot::Message;

constexpr int kMostFrames = 10'000'000;
constexpr int kHighestFinger = 999;
constexpr int kFarthestPixel = 1'000'000;

// Throws past the handler into Answer, where the text becomes the "error" of the refusal.
[[noreturn]] void Refuse(std::string_view problem, const auto&... values) {
  throw std::invalid_argument(Format(problem, values...));
}

// The check must come first: reading a missing key from a const JSON object is undefined
// behaviour, not an exception.
const Message& Field(const Message& request, const char* name) {
  if (!request.contains(name)) Refuse("\"{0}\" is missing", name);
  return request[name];
}

std::string TextField(const Message& request, const char* name) {
  if (!Field(request, name).is_string()) Refuse("\"{0}\" must be a text", name);
  return request[name];
}

// A value that is no number becomes NAN, which fails both comparisons. The negated test therefore
// refuses it along with numbers out of range; the limits themselves are allowed.
double NumberField(const Message& request, const char* name, int lowest, int highest) {
  const double number = Field(request, name).is_number() ? request[name].get<double>() : NAN;
  if (!(number >= lowest && number <= highest)) {
    Refuse("\"{0}\" must be a number from {1} to {2}", name, lowest, highest);
  }
  return number;
}

// The range is checked before the cast, so the cast cannot overflow. 2.0 passes as 2, while 2.5 is
// refused.
int CountField(const Message& request, const char* name, int highest) {
  const double number = NumberField(request, name, 0, highest);
  if (number != std::floor(number)) Refuse("\"{0}\" must be a whole number", name);
  return static_cast<int>(number);
}

/// Requests and answers count pixels from the top, the engine from the bottom.
float Flipped(double y) { return static_cast<float>(Screen::Height() - y); }

}  // namespace

Message Pilot::Answer(const std::string& line) {
  static const std::map<std::string, void (Pilot::*)(const Message&, Message&)> kHandlers = {
      {"step", &Pilot::Step},
      {"touch", &Pilot::Touch},
      {"mouse", &Pilot::MoveMouse},
      {"key", &Pilot::PressKey},
      {"type", &Pilot::Type},
      {"screen", &Pilot::ListWidgets},
      {"find", &Pilot::Find},
      {"prefs", &Pilot::ListPreferences},
      {"log", &Pilot::TakeLog},
      {"scenes", &Pilot::ListScenes},
      {"screenshot", &Pilot::Screenshot}};
  try {
    // With exceptions turned off, broken JSON gives a discarded value. That is no object, so the
    // next check refuses it just as it refuses an array or a bare number.
    const Message request = Message::parse(line, nullptr, false);
    if (!request.is_object()) Refuse("a request must be one JSON object on one line");
    const auto handler = kHandlers.find(TextField(request, "do"));
    if (handler == kHandlers.end()) Refuse("unknown request \"{0}\"", TextField(request, "do"));
    // Whatever a handler adds before it throws is lost with this message, because the refusal is
    // built afresh.
    Message answer = {{"ok", true}};
    (this->*handler->second)(request, answer);
    return answer;
  } catch (const FatalError&) {
    // Must stand before the general handler, or a fatal error would become an ordinary refusal and
    // the caller's loop would go on.
    throw;
  } catch (const std::exception& error) {
    return Refusal(error.what());
  }
}

// Each frame lasts kFrame, so 90 frames advance 1.5 seconds.
void Pilot::Step(const Message& request, Message& answer) {
  for (int left = CountField(request, "frames", kMostFrames); left > 0; --left) {
    engine.RunFrame(kFrame);
  }
  if (Application::IsQuitting()) answer["quitting"] = true;
}

void Pilot::Touch(const Message& request, Message&) {
  const std::string phase = TextField(request, "phase");
  const auto feed = phase == "down"   ? InputFeed::TouchDown
                    : phase == "move" ? InputFeed::TouchMove
                    : phase == "up"   ? InputFeed::TouchUp
                                      : nullptr;
  if (!feed) Refuse("unknown \"phase\" \"{0}\": it is down, move or up", phase);
  const int id = CountField(request, "id", kHighestFinger);
  // An "up" may leave out both coordinates and then lifts the finger where it was last. Giving one
  // of them makes the other required.
  if (phase != "up" || request.contains("x") || request.contains("y")) {
    const double x = NumberField(request, "x", -kFarthestPixel, kFarthestPixel);
    fingers[id] = Vec2(x, Flipped(NumberField(request, "y", -kFarthestPixel, kFarthestPixel)));
  }
  feed(id, fingers[id]);
}

void Pilot::MoveMouse(const Message& request, Message&) {
  const double x = NumberField(request, "x", -kFarthestPixel, kFarthestPixel);
  const Vec2 to(x, Flipped(NumberField(request, "y", -kFarthestPixel, kFarthestPixel)));
  // The exchange stores the new position and yields the old one: going from (10, 20) to (15, 18)
  // reports a motion of (5, -2).
  InputFeed::MouseMove(to, to - std::exchange(mouse, to));
}

void Pilot::PressKey(const Message& request, Message&) {
  const std::optional<Key> key = KeyNamed(TextField(request, "name"));
  if (!key) Refuse("unknown key \"{0}\"", TextField(request, "name"));
  if (!Field(request, "down").is_boolean()) Refuse("\"down\" must be true or false");
  (request["down"].get<bool>() ? InputFeed::KeyDown : InputFeed::KeyUp)(*key);
}

void Pilot::Type(const Message& request, Message&) { InputFeed::Type(TextField(request, "text")); }

void Pilot::ListWidgets(const Message&, Message& answer) {
  answer["scene"] = Scenes::ActiveName();
  // The ordered object keeps its fields in a vector, so adding another field to the answer would
  // invalidate this reference. "scene" is set before it is taken.
  Message& widgets = answer["widgets"] = Message::array();
  for (const auto& widget : Interface::VisibleWidgets()) {
    const Rect& rect = widget.rect;
    // The corner sent is the top left one. On a screen 720 high, a rect with y 100 and height 50
    // ends at 150, so its y is sent as 570.
    widgets.push_back({{"path", widget.path},
                       {"text", widget.text},
                       {"rect", {rect.x, Flipped(rect.Max().y), rect.width, rect.height}},
                       {"interactable", widget.interactable}});
  }
}

void Pilot::Find(const Message& request, Message& answer) {
  answer["objects"] = DescribeAll(TextField(request, "type"));
}

void Pilot::ListPreferences(const Message&, Message& answer) {
  Message& values = answer["values"] = Message::object();
  for (const auto& entry : Preferences::All()) {
    std::visit([&](const auto& value) { values[entry.first] = value; }, entry.second);
  }
}

void Pilot::TakeLog(const Message&, Message& answer) {
  Message& lines = answer["lines"] = Message::array();
  // Emptying the shared log here hands each line over once and keeps it from being printed again
  // at the end of the run.
  for (const Log::Line& line : std::exchange(log, {})) {
    lines.push_back({{"level", Log::NameOf(line.level)}, {"text", line.text}});
  }
}

void Pilot::ListScenes(const Message&, Message& answer) { answer["names"] = Scenes::Names(); }

void Pilot::Screenshot(const Message& request, Message& answer) {
  const std::string path = TextField(request, "path");
  if (!Graphics::SaveScreenshot(path)) Refuse("cannot write the screenshot \"{0}\"", path);
  answer["draw_calls"] = Graphics::Stats().drawCalls;
  answer["triangles"] = Graphics::Stats().triangles;
}

}  // namespace tarvik
