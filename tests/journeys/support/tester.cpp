#include "journeys/support/tester.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <utility>

#include "support/introductions.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;

constexpr int kFramesPerSecond = 60;
/// How often a wait looks again, and how far one of a party may run ahead of the others.
constexpr int kFramesPerLook = 3;

int FramesIn(float seconds) {
  return std::max(1, static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

Vec3 ToVector(const Tester::Message& list) {
  return {list[0].get<float>(), list[1].get<float>(), list[2].get<float>()};
}

}  // namespace

Tester::~Tester() {
  std::erase(*party, this);
  try {
    if (pilot) Quit();
  } catch (const std::exception& error) {
    ADD_FAILURE() << error.what();
  }
}

void Tester::PrepareSave(const std::function<void()>& write) {
  fs::create_directories(home.Path() + "/data");
  Engine engine({.dataFolder = home.Path() + "/data", .assetsFolder = AssetsFolder()});
  Time::SetUtc(utcSeconds);
  write();
}

void Tester::ChangeAsset(const std::string& name, const std::function<void(Message&)>& change) {
  const std::string own = home.Path() + "/assets";
  if (!fs::exists(own)) fs::copy(BuildPath("assets"), own, fs::copy_options::recursive);
  Message asset = Message::parse(std::ifstream(own + "/" + name));
  change(asset);
  home.Write("assets/" + name, asset.dump(2));
}

std::string Tester::AssetsFolder() const {
  const std::string own = home.Path() + "/assets";
  return fs::exists(own) ? own : BuildPath("assets");
}

void Tester::Start(const std::string& scene) {
  if (!std::exchange(hasPlayed, true) && !newcomer) PrepareSave(SkipIntroductions);
  std::vector<std::string> arguments = {
      "--data=" + home.Path() + "/data", "--assets=" + AssetsFolder(), Format("--seed={0}", seed),
      Format("--size={0}x{1}", width, height), Format("--utc={0}", utcSeconds)};
  if (!scene.empty()) arguments.push_back("--scene=" + scene);
  if (!server.empty()) arguments.push_back("--server=" + server);
  pilot.emplace("tarvik-pilot", arguments);
  fingers.clear();
  log.clear();
  quitting = false;
  ReadLog();
}

void Tester::Quit() {
  ReadLog();
  EXPECT_EQ(pilot->Wait(), 0) << pilot->Errors();
  EXPECT_EQ(pilot->Errors().find("exception: "), std::string::npos) << pilot->Errors();
  pilot.reset();
  utcSeconds += std::exchange(framesPlayed, 0) / kFramesPerSecond + 1;
}

void Tester::Kill() {
  ReadLog();
  pilot->Signal(SIGKILL);
  pilot.reset();
}

void Tester::Restart(const std::string& scene) {
  Quit();
  Start(scene);
}

void Tester::PlayAlongside(Tester& other) {
  std::erase(*party, this);
  party = other.party;
  party->push_back(this);
}

void Tester::Step(int frames) {
  const int stride = party->size() > 1 ? kFramesPerLook : frames;
  for (int left = frames; left > 0; left -= stride) {
    for (Tester* member : *party) {
      if (!member->pilot) continue;
      if (member->Ask({{"do", "step"}, {"frames", std::min(left, stride)}}).contains("quitting"))
        member->quitting = true;
      member->framesPlayed += std::min(left, stride);
    }
  }
}

void Tester::Wait(float seconds) { Step(FramesIn(seconds)); }

void Tester::WaitUntil(const std::string& what, const std::function<bool()>& condition,
                       float limit) {
  for (int left = FramesIn(limit); !condition(); left -= kFramesPerLook) {
    if (left <= 0) {
      const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
      std::string seen;
      for (const Widget& widget : Widgets()) {
        if (widget.interactable || !widget.text.empty())
          seen += Format("\n  {0} '{1}'", widget.path, widget.text);
      }
      Screenshot("failed_" + test);
      throw std::runtime_error(
          Format("Gave up waiting for {0}. {1} shows:{2}", what, Scene(), seen));
    }
    Step(kFramesPerLook);
  }
}

Tester::Widget Tester::WaitFor(const std::string& widget, float limit) {
  std::optional<Widget> found;
  WaitUntil(
      "'" + widget + "'", [&] { return (found = Look(widget)).has_value(); }, limit);
  return *found;
}

Tester::Widget Tester::WaitUntilTouchable(const std::string& widget) {
  // It must also stand still: a panel that is sliding in would leave the finger behind.
  std::optional<Widget> found;
  WaitUntil("'" + widget + "' to take a touch", [&] {
    const std::optional<Widget> before = std::exchange(found, Look(widget));
    return found && found->interactable && before &&
           Distance(before->rect.Center(), found->rect.Center()) < found->rect.height / 10;
  });
  return *found;
}

void Tester::WaitForScene(const std::string& scene, float limit) {
  WaitUntil(
      "the scene " + scene, [&] { return Scene() == scene; }, limit);
}

void Tester::Tap(const std::string& widget) { Lift(Touch(widget)); }
void Tester::TapAt(Vec2 point) { Lift(TouchAt(point)); }

void Tester::Hold(const std::string& widget, float seconds) {
  const int finger = Touch(widget);
  Wait(seconds);
  Lift(finger);
}

void Tester::Drag(Vec2 from, Vec2 to, float seconds) {
  const int finger = TouchAt(from), frames = FramesIn(seconds);
  for (int frame = 1; frame <= frames; ++frame)
    Slide(finger, Lerp(from, to, float(frame) / frames));
  Lift(finger);
}

void Tester::Drag(const std::string& widget, Vec2 offset, float seconds) {
  const Vec2 middle = WaitFor(widget).rect.Center();
  Drag(middle, middle + offset, seconds);
}

int Tester::Touch(const std::string& widget) {
  return TouchAt(WaitUntilTouchable(widget).rect.Center());
}

int Tester::TouchAt(Vec2 point) {
  int finger = 0;
  while (fingers.contains(finger)) ++finger;
  SendTouch(finger, "down", point);
  return finger;
}

void Tester::Slide(int finger, Vec2 to) { SendTouch(finger, "move", to); }

void Tester::Lift(int finger) {
  SendTouch(finger, "up", fingers.at(finger));
  fingers.erase(finger);
}

void Tester::SendTouch(int finger, const char* phase, Vec2 point) {
  fingers[finger] = point;
  Ask({{"do", "touch"}, {"id", finger}, {"phase", phase}, {"x", point.x}, {"y", point.y}});
  Step();
}

void Tester::MoveMouse(Vec2 to) { Ask({{"do", "mouse"}, {"x", to.x}, {"y", to.y}}); }

void Tester::Press(const std::string& key) { HoldKey(key, 0); }

void Tester::HoldKey(const std::string& key, float seconds) {
  KeyDown(key);
  Wait(seconds);
  KeyUp(key);
  Step();
}

void Tester::KeyDown(const std::string& key) {
  Ask({{"do", "key"}, {"name", key}, {"down", true}});
}
void Tester::KeyUp(const std::string& key) { Ask({{"do", "key"}, {"name", key}, {"down", false}}); }

void Tester::Type(const std::string& text) {
  Ask({{"do", "type"}, {"text", text}});
  Step();
}

std::string Tester::Scene() { return Ask({{"do", "screen"}})["scene"]; }

std::vector<Tester::Widget> Tester::Widgets() {
  const Message screen = Ask({{"do", "screen"}});
  std::vector<Widget> widgets;
  for (const Message& widget : screen["widgets"]) {
    const Message& rect = widget["rect"];
    widgets.push_back({widget["path"],
                       widget["text"],
                       {rect[0], rect[1], rect[2], rect[3]},
                       widget["interactable"]});
  }
  return widgets;
}

std::optional<Tester::Widget> Tester::Look(const std::string& widget) {
  std::optional<Widget> best;
  for (const Widget& candidate : Widgets()) {
    if (candidate.text != widget && !("/" + candidate.path).ends_with("/" + widget)) continue;
    if (!best || candidate.interactable || !best->interactable) best = candidate;
  }
  return best;
}

std::vector<Tester::Thing> Tester::FindAll(const std::string& type) {
  const Message found = Ask({{"do", "find"}, {"type", type}});
  std::vector<Thing> things;
  for (const Message& thing : found["objects"]) {
    things.push_back(
        {thing["path"], ToVector(thing["position"]), ToVector(thing["forward"]), thing});
  }
  return things;
}

Tester::Thing Tester::Find(const std::string& type) {
  std::vector<Thing> things;
  WaitUntil("any " + type, [&] { return !(things = FindAll(type)).empty(); });
  return things.front();
}

Tester::Message Tester::Prefs() { return Ask({{"do", "prefs"}})["values"]; }

bool Tester::HasLogged(const std::string& text) {
  ReadLog();
  return std::ranges::any_of(log,
                             [&](const std::string& line) { return line.find(text) != line.npos; });
}

std::vector<std::string> Tester::Errors() {
  ReadLog();
  return errors;
}

void Tester::ReadLog() {
  const Message answer = Ask({{"do", "log"}});
  for (const Message& line : answer["lines"]) {
    log.push_back(line["text"]);
    if (line["level"] == "error") errors.push_back(log.back());
    if (line["level"] == "exception")
      ADD_FAILURE() << "The game logged an exception: " << log.back();
  }
}

Tester::Message Tester::Screenshot(const std::string& name) {
  const fs::path path = BuildPath("screenshots/" + name + ".png");
  fs::create_directories(path.parent_path());
  return Ask({{"do", "screenshot"}, {"path", path.string()}});
}

Tester::Message Tester::Ask(const Message& request) {
  if (!pilot) throw std::logic_error("The game is not running.");
  pilot->WriteLine(request.dump());
  const std::optional<std::string> line = pilot->ReadLine();
  if (!line) {
    const int status = pilot->Wait();
    const std::string errors = pilot->Errors();
    pilot.reset();
    throw std::runtime_error(Format("The game ended with status {0}: {1}", status, errors));
  }
  Message answer = Message::parse(*line);
  if (answer["ok"] != true) throw std::runtime_error(request.dump() + " was refused: " + *line);
  return answer;
}

}  // namespace tarvik
