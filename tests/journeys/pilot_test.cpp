/*
 * Feeds single request lines to a pilot that sits on a running engine, and checks both the JSON
 * answers and what the requests do to the game. Input requests such as touch, key, type and mouse
 * take effect on the game once a step request runs frames, so the tests send them in that order.
 * Ask is for requests that must succeed; the test of refusals calls the pilot directly.
 */
#include "pilot/pilot.h"

#include <gmock/gmock.h>

#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"
#include "support/engine_test.h"

namespace tarvik {
namespace Herd {

// These four give the search by type something to climb: a plain component, a base that is none, a
// class with both as bases, and one derived a step further.
struct Grazer : Component {};
struct Prey {
  virtual ~Prey() = default;
};
struct Doe : Grazer, Prey {};
struct Fawn : Doe {};

}  // namespace Herd
namespace {

using Message = Pilot::Message;
using testing::ElementsAre;
using testing::HasSubstr;

/// The requests, on a scene of the test's own.
class PilotTest : public EngineTest {
 protected:
  // A refusal is recorded as a failure together with the line that caused it, but the test goes on
  // with the answer.
  Message Ask(const std::string& line) {
    const Message answer = pilot.Answer(line);
    EXPECT_EQ(answer["ok"], true) << line << answer;
    return answer;
  }

  std::vector<std::string> PathsOf(const std::string& type) {
    const Message answer = Ask(Message{{"do", "find"}, {"type", type}}.dump());
    std::vector<std::string> paths;
    for (const Message& object : answer["objects"]) paths.push_back(object["path"]);
    return paths;
  }

  Pilot pilot{*engine, log};
};

TEST_F(PilotTest, ABadRequestIsRefusedByName) {
  // Each request is paired with a word that its error must contain, so that whoever sent it can
  // tell what was wrong.
  const std::pair<const char*, const char*> cases[] = {
      {"", "JSON object"},
      {"{nope", "JSON object"},
      {"[1]", "JSON object"},
      {"{}", "\"do\""},
      {R"({"do":"fly"})", "fly"},
      {R"({"do":"step"})", "frames"},
      {R"({"do":"step","frames":-1})", "frames"},
      {R"({"do":"step","frames":1.5})", "frames"},
      {R"({"do":"step","frames":"9"})", "frames"},
      {R"({"do":"step","frames":1e30})", "frames"},
      {R"({"do":"touch","id":0,"phase":"hover","x":1,"y":1})", "hover"},
      {R"({"do":"touch","id":0,"phase":"down","x":1})", "\"y\""},
      {R"({"do":"mouse","x":1})", "\"y\""},
      {R"({"do":"key","name":"Hyper","down":true})", "Hyper"},
      {R"({"do":"key","name":"W","down":1})", "down"},
      {R"({"do":"type","text":5})", "text"},
      {R"({"do":"find"})", "type"},
      {R"({"do":"screenshot","path":"/dev/null/a.png"})", "/dev/null/a.png"}};
  for (const auto& [line, named] : cases) {
    Message answer = pilot.Answer(line);
    // Stops the test at once, because an accepted request need not have an error to read below.
    ASSERT_EQ(answer["ok"], false) << line;
    EXPECT_THAT(answer["error"].get<std::string>(), HasSubstr(named));
  }
  // Several of the bad requests were steps, and none of them may have run a single frame.
  EXPECT_EQ(Time::FrameCount(), 0);
}

TEST_F(PilotTest, AWidgetIsListedAndTouchedFromTheTopLeft) {
  SceneObject& canvas = SceneObject::Create("Screen");
  canvas.Add<Canvas>();
  SceneObject& corner = canvas.AddChild("Corner");
  Widget::Of(corner).SetAnchor(Anchor::kTopLeft).SetSize({200, 100});
  corner.Add<Image>();
  corner.Add<Button>().onClick.Add([] { Log::Warning("Clicked"); });
  // Thirty frames make half a second, as the next line checks, so the engine steps at 60 frames a
  // second.
  Ask(R"({"do":"step","frames":30})");
  EXPECT_NEAR(Time::Now(), 0.5f, 1e-4f);
  EXPECT_EQ(
      Ask(R"({"do":"screen"})")["widgets"],
      Message::parse(
          R"([{"path":"Screen/Corner","text":"","rect":[0,0,200,100],"interactable":true}])"));

  Ask(R"({"do":"touch","id":3,"phase":"down","x":10,"y":20})");
  // Lifting a finger needs no place, while putting it down does, as the refusals above show.
  Ask(R"({"do":"touch","id":3,"phase":"up"})");
  // The click is handled while frames run; without this step the log would still be empty.
  Ask(R"({"do":"step","frames":2})");
  EXPECT_EQ(Ask(R"({"do":"log"})")["lines"],
            Message::parse(R"([{"level":"warning","text":"Clicked"}])"));
  // Reading the log empties it, so a second request finds nothing.
  EXPECT_EQ(Ask(R"({"do":"log"})")["lines"], Message::array());
}

TEST_F(PilotTest, KeysTextAndTheMouseReachTheGameAndTheStoreKeepsItsTypes) {
  // Gives the mouse a known place, and the step after it settles that place, so the motion
  // measured later starts from here.
  Ask(R"({"do":"mouse","x":100,"y":100})");
  Ask(R"({"do":"step","frames":1})");
  Ask(R"({"do":"key","name":"W","down":true})");
  Ask(R"({"do":"type","text":"Аня"})");
  Ask(R"({"do":"mouse","x":130,"y":80})");
  Ask(R"({"do":"step","frames":1})");
  EXPECT_EQ(Input::Value(Axis::Vertical), 1);
  // Requests count from the top and the game from the bottom. Going from 100 to 80 in a request is
  // therefore a move up by 20, and 100 to 130 one of 30 to the right.
  EXPECT_EQ(Input::MousePosition(), Vec2(130, Screen::Height() - 80));
  EXPECT_EQ(Input::MouseMotion(), Vec2(30, 20));
  Preferences::SetString("name", Input::TypedText());
  Preferences::SetInt("traps", 3);
  Preferences::SetFloat("volume", 0.5f);
  // Compared as text, so a whole number has to stay 3 and not turn into 3.0.
  EXPECT_EQ(Ask(R"({"do":"prefs"})")["values"].dump(), R"({"name":"Аня","traps":3,"volume":0.5})");
}

TEST_F(PilotTest, FindKnowsAClassAndItsBasesByName) {
  SceneObject& meadow = SceneObject::Create("Meadow");
  meadow.Add<Herd::Grazer>();
  meadow.AddChild("Doe").Add<Herd::Doe>();
  meadow.AddChild("Fawn").Add<Herd::Fawn>();
  // An inactive object must not be listed, though its component would match.
  meadow.AddChild("Hidden").SetActive(false).Add<Herd::Fawn>();
  EXPECT_THAT(PathsOf("Grazer"), ElementsAre("Meadow", "Meadow/Doe", "Meadow/Fawn"));
  EXPECT_THAT(PathsOf("Prey"), ElementsAre("Meadow/Doe", "Meadow/Fawn"));
  // A namespace may be put before the name, joined by a dot; part of a name, as in the next check,
  // matches nothing.
  EXPECT_THAT(PathsOf("Herd.Fawn"), ElementsAre("Meadow/Fawn"));
  EXPECT_THAT(PathsOf("awn"), ElementsAre());

  meadow.AddChild("Lark", {1, 2, 3})
      .Add<AudioSource>()
      .Play(std::make_shared<AudioClip>("Song", 1));
  const Message lark = Ask(R"({"do":"find","type":"AudioSource"})")["objects"][0];
  EXPECT_EQ(lark["position"], Message({1, 2, 3}));
  EXPECT_EQ(lark["forward"], Message({0, 0, 1}));
  EXPECT_EQ(lark["clip"], "Song");
}

}  // namespace
}  // namespace tarvik
