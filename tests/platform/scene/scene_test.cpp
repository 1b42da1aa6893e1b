#include "platform/core/errors.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"
#include "support/engine_test.h"

namespace tarvik {
namespace {

/// Writes its steps into a shared diary as "name.step".
struct Diarist : Component {
  std::shared_ptr<std::string> diary;
  std::function<void()> whenCreated, eachFrame;

  explicit Diarist(std::shared_ptr<std::string> diary) : diary(diary) {}
  void Note(const char* step) { *diary += Format("{0}.{1} ", Object().name, step); }
  void OnCreate() override {
    Note("create");
    if (whenCreated) whenCreated();
  }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnFrame() override {
    if (eachFrame) eachFrame();
  }
};

struct SceneTest : EngineTest {
  std::shared_ptr<std::string> diary = std::make_shared<std::string>();

  Diarist& Watch(SceneObject& object) { return object.Add<Diarist>(diary); }
  std::string Read() { return std::exchange(*diary, ""); }
};

TEST_F(SceneTest, ATemplateIsBuiltWholeAndWakesInHierarchyOrder) {
  Vec3 seen;
  const Template recipe{"a", [&](SceneObject& a) {
                          SceneObject& b = a.AddChild("b", kUp);
                          Watch(a.AddChild("d"));
                          Watch(a.AddChild("off").SetActive(false));
                          Watch(b.AddChild("c")).whenCreated = [&] { seen = b.Position(); };
                          Watch(a);
                        }};
  SceneObject& a = Instantiate(recipe, Pose{{5, 0, 0}});
  EXPECT_EQ(Read(), "a.create c.create d.create a.enable c.enable d.enable ");
  EXPECT_TRUE(Near(seen, {5, 1, 0}));
  Step(2);
  EXPECT_EQ(Read(), "a.start c.start d.start ");

  a.FindChild("b")->SetActive(false).SetActive(true);
  a.FindChild("off")->SetActive(true);
  Step();
  EXPECT_EQ(Read(), "c.disable c.enable off.create off.enable off.start ");
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesHandles) {
  const Ref<SceneObject> a = SceneObject::Create("a");
  const Ref<Diarist> b = Watch(a->AddChild("b"));
  Watch(a);
  Step();
  Read();
  a->Destroy();
  EXPECT_TRUE(b);
  Step();
  EXPECT_EQ(Read(), "a.disable b.disable a.destroy b.destroy ");

  Watch(SceneObject::Create("takes the freed slots"));
  EXPECT_FALSE(a);
  EXPECT_EQ(b, nullptr);
  EXPECT_THROW(b->Object(), std::logic_error);
}

TEST_F(SceneTest, CallbacksMayMakeToggleAndDestroyObjects) {
  Diarist& maker = Watch(SceneObject::Create("maker"));
  Diarist& victim = Watch(SceneObject::Create("victim"));
  victim.eachFrame = [&] { victim.Note("frame"); };
  maker.eachFrame = [&] {
    victim.Object().SetActive(false).Destroy();
    Instantiate(
        {"shy", [&](SceneObject& shy) { Watch(shy).whenCreated = [&] { shy.SetActive(false); }; }});
    maker.DestroyComponent();
  };
  Read();
  Step(2);
  EXPECT_EQ(Read(),
            "maker.start victim.start victim.disable shy.create maker.disable maker.destroy "
            "victim.destroy ");
}

TEST_F(SceneTest, AnExceptionIsLoggedWithThePathButAFatalErrorEndsTheFrame) {
  Diarist& faulty = Watch(SceneObject::Create("a").AddChild("b"));
  faulty.eachFrame = [] { Ref<SceneObject>()->Destroy(); };
  int frames = 0;
  Watch(SceneObject::Create("c")).eachFrame = [&] { ++frames; };
  Step(2);
  EXPECT_EQ(frames, 2);
  EXPECT_TRUE(TakeLog("a/b: an empty"));

  faulty.eachFrame = [] { throw FatalError("broken"); };
  EXPECT_THROW(Step(), FatalError);
}

TEST_F(SceneTest, FindingGivesActiveComponentsOfAllSubtypesInHierarchyOrder) {
  struct Special : Diarist {
    using Diarist::Diarist;
  };
  SceneObject &a = SceneObject::Create("a"), &b = SceneObject::Create("b");
  const Ref<Diarist> last = Watch(b), middle = a.AddChild("child").Add<Special>(diary),
                     first = Watch(a);
  Watch(a.AddChild("off").SetActive(false));
  EXPECT_EQ(FindAll<Diarist>(), (std::vector{first, middle, last}));
  b.SetSiblingIndex(0);
  EXPECT_EQ(Find<Diarist>(), last);
  EXPECT_EQ(Find<Special>(), middle);
}

TEST_F(SceneTest, PosesFollowTheirParents) {
  SceneObject& car = SceneObject::Create("car").SetWorldPose({{10, 0, 0}, Euler(0, 90, 0)});
  car.SetLocalScale(kOne * 2.f);
  SceneObject& seat = car.AddChild("seat", kForward);
  EXPECT_TRUE(Near(seat.Position(), {12, 0, 0}));
  car.Move(kUp);
  EXPECT_TRUE(Near(seat.PointToLocal({14, 1, 0}), kForward));
  seat.SetParent(nullptr);
  EXPECT_TRUE(Near(seat.LocalPosition(), {12, 1, 0}));
  EXPECT_TRUE(Near(seat.Forward(), kRight));
  EXPECT_THROW(car.SetParent(car.AddChild("wheel")), std::logic_error);
}

// Whatever was read between them, a move reaches everything below: what was placed since the last
// move, what was not, and what was put under it since.
TEST_F(SceneTest, EveryMoveReachesTheWholeTreeBelow) {
  SceneObject& deer = SceneObject::Create("deer");
  SceneObject& model = deer.AddChild("model", kUp);
  SceneObject& head = model.AddChild("head", kForward);
  SceneObject& tail = model.AddChild("tail", -kForward);
  EXPECT_TRUE(Near(head.Position(), {0, 1, 1}));
  deer.Move(kRight);
  EXPECT_TRUE(Near(deer.Position(), kRight));
  deer.Move(kRight);
  EXPECT_TRUE(Near(model.Position(), {2, 1, 0}));
  deer.Move(kRight);
  deer.Move(kRight);
  EXPECT_TRUE(Near(head.Position(), {4, 1, 1}));
  deer.Move(kRight);
  EXPECT_TRUE(Near(tail.Position(), {5, 1, -1}));
  SceneObject& antler = SceneObject::Create("antler").SetPosition(kUp * 3.f);
  EXPECT_TRUE(Near(antler.Position(), kUp * 3.f));
  antler.SetParent(head, false);
  EXPECT_TRUE(Near(head.Position(), {5, 1, 1}));
  deer.Move(kRight);
  EXPECT_TRUE(Near(antler.Position(), {6, 4, 1}));
}

TEST_F(SceneTest, ACopyIsWiredToItself) {
  Resources::AddTemplate("Rows/Row", [&](SceneObject& row) {
    Watch(row).eachFrame = [&label = row.AddChild("Label")] { label.tag = "touched"; };
  });
  SceneObject& original = Instantiate(Resources::LoadTemplate("Rows/Row")).SetActive(false);
  SceneObject& copy = Copy(original, nullptr);
  EXPECT_FALSE(copy.IsActive());
  copy.SetActive(true);
  Step();
  EXPECT_EQ(FindByTag("touched"), copy.FindChild("Label"));
  EXPECT_EQ(original.Child(0).tag, "");
}

TEST_F(SceneTest, ALoadWaitsForTheFrameToEndAndSparesPersistentObjects) {
  int prepared = 0;
  Scenes::Add({"Menu", [&] {
                 Watch(SceneObject::Create("menu"));
                 SceneObject::Create("music").KeepAcrossScenes();
               }});
  Scenes::Add({"Level",
               [&] { Watch(SceneObject::Create("level")); },
               {[&] { ++prepared; }, [&] { ++prepared; }}});
  Scenes::Load(0);
  EXPECT_EQ(Read(), "");
  Step();
  Read();

  const auto load = Scenes::LoadInBackground("Level");
  Step();
  EXPECT_EQ(prepared, 1);
  EXPECT_EQ(Scenes::ActiveName(), "Menu");
  ASSERT_TRUE(StepUntil([&] { return load->isDone; }));
  EXPECT_EQ(Read(), "menu.disable menu.destroy level.create level.enable level.start ");
  EXPECT_TRUE(FindByName("music"));
  EXPECT_THROW(Scenes::Load("Moon"), std::out_of_range);
}

TEST_F(SceneTest, AFrameRunsItsStepsInOrderAndAPauseStopsOnlyPhysics) {
  struct Stepper : Diarist {
    using Diarist::Diarist;
    void OnPhysicsStep() override { *diary += Format("step({0}) ", Time::Delta()); }
    void OnFrame() override { *diary += "frame "; }
    void OnLateFrame() override { *diary += "late "; }
    void OnInterfacePass() override { *diary += "interface "; }
  };
  SceneObject::Create("a").Add<Stepper>(diary);
  Engine::On(Phase::Animation).Add([diary = diary] { *diary += "animation "; });
  Read();
  engine->RunFrame(0.045f);
  EXPECT_EQ(Read(), "a.start step(0.02) step(0.02) frame animation late interface ");
  Time::SetScale(0);
  engine->RunFrame(0.045f);
  EXPECT_EQ(Read(), "frame animation late interface ");
}

}  // namespace
}  // namespace tarvik
