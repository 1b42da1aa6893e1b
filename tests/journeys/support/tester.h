#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/shapes.h"
#include "support/child_process.h"

namespace tarvik {

/// Someone who plays the whole game through the pilot. Points are pixels from the top left, as in a
/// screenshot, and times are the game's seconds.
///
///     Tester ann;
///     ann.Start();
///     ann.Tap("Hunt");
///     ann.WaitForScene("Forest");
///
/// A widget is named by its text, or by its object's name with as much of the path as is needed:
/// "Hunt", "Shop/Close". What cannot be done throws, which ends the test with a picture of the
/// screen; an exception in the game's log fails it.
class Tester {
 public:
  using Message = nlohmann::json;
  static constexpr float kPatience = 20;

  struct Widget {
    std::string path;
    std::string text;
    Rect rect;
    bool interactable = false;
  };

  /// A component that `Find` found. `thing["health"]` reads the rest of what is told about it.
  struct Thing {
    std::string path;
    Vec3 position;
    Vec3 forward;
    Message fields;

    const Message& operator[](const char* field) const { return fields.at(field); }
  };

  // How the game is started.
  int width = 1280;
  int height = 720;
  int seed = 1;
  int64_t utcSeconds = 1'750'000'000;
  std::string server;
  /// Meets the tutorials, the daily bonus and the first-visit panels. Anyone else has seen them.
  bool newcomer = false;

  Tester() = default;
  ~Tester();

  // Before the start.
  /// Runs `write` on an engine of its own over this player's save: `PlayerInfo::SetTraps(3)`.
  void PrepareSave(const std::function<void()>& write);
  /// Changes a JSON asset in this player's own copy of the assets.
  void ChangeAsset(const std::string& name, const std::function<void(Message&)>& change);

  /// On the first scene unless one is named.
  void Start(const std::string& scene = "");
  /// Ends the game, which must go cleanly.
  void Quit();
  /// Ends the process without warning, as a flat battery would.
  void Kill();
  /// Starts again on the same save, with the calendar as far on as has been played.
  void Restart(const std::string& scene = "");
  /// From now on these two share their time: whenever one steps, so does the other.
  void PlayAlongside(Tester& other);

  void Step(int frames = 1);
  void Wait(float seconds);
  /// `what` completes "Gave up waiting for ...".
  void WaitUntil(const std::string& what, const std::function<bool()>& condition,
                 float limit = kPatience);
  Widget WaitFor(const std::string& widget, float limit = kPatience);
  void WaitForScene(const std::string& scene, float limit = kPatience);

  /// Waits until the widget can be touched, and taps it.
  void Tap(const std::string& widget);
  void TapAt(Vec2 point);
  void Hold(const std::string& widget, float seconds);
  void Drag(Vec2 from, Vec2 to, float seconds = 0.2f);
  /// From the widget's middle.
  void Drag(const std::string& widget, Vec2 offset, float seconds = 0.2f);
  /// Puts a further finger down until `Lift`, and gives its id.
  int Touch(const std::string& widget);
  int TouchAt(Vec2 point);
  void Slide(int finger, Vec2 to);
  void Lift(int finger);

  /// Takes the mouse's pointer there, in no time: a click that follows comes in the same frame.
  /// Its left button is the key "MouseLeft".
  void MoveMouse(Vec2 to);
  void Press(const std::string& key);
  void HoldKey(const std::string& key, float seconds);
  void KeyDown(const std::string& key);
  void KeyUp(const std::string& key);
  void Type(const std::string& text);

  std::string Scene();
  std::vector<Widget> Widgets();
  /// Of several, the frontmost that can be touched, or else the frontmost.
  std::optional<Widget> Look(const std::string& widget);
  bool Sees(const std::string& widget) { return Look(widget).has_value(); }
  std::string TextOf(const std::string& widget) { return WaitFor(widget).text; }
  std::vector<Thing> FindAll(const std::string& type);
  /// The first, once there is one.
  Thing Find(const std::string& type);
  Message Prefs();
  /// Whether any line since the start contains `text`.
  bool HasLogged(const std::string& text);
  /// The lines of level `error` that the game has logged since this player first started it.
  std::vector<std::string> Errors();
  /// Whether the game has asked to end since it was started.
  bool Quitting() const { return quitting; }
  /// Saves build/screenshots/NAME.png and gives the pilot's counts.
  Message Screenshot(const std::string& name);

  /// One request, which must succeed.
  Message Ask(const Message& request);

 private:
  using Party = std::vector<Tester*>;

  Widget WaitUntilTouchable(const std::string& widget);
  void SendTouch(int finger, const char* phase, Vec2 point);
  void ReadLog();
  std::string AssetsFolder() const;

  TempFolder home;
  std::optional<ChildProcess> pilot;
  std::shared_ptr<Party> party = std::make_shared<Party>(1, this);
  std::map<int, Vec2> fingers;
  std::vector<std::string> log;
  std::vector<std::string> errors;
  int64_t framesPlayed = 0;
  bool hasPlayed = false;
  bool quitting = false;
};

}  // namespace tarvik
