/*
 * Builds the first-person view of a gun: a rig with the gun's model, two gloved hands and an
 * animator. The design gives the places of grip, magazine and sights, and the handling gives the
 * kick and the timing; both feed the clips. Clips address parts by name, so the names given to the
 * hands here must match those keyed below. Moves are offsets from a part's rest, and times are
 * shares of a clip's length, so one choreography serves fast and slow guns alike.
 */
#include "content/art/guns/gun_view.h"

#include <algorithm>

#include "content/art/guns/gun_designs.h"
#include "platform/animation/animator.h"

namespace tarvik {
namespace {

constexpr Color kSkin = Color::Hex(0xe0a880);
constexpr Color kGlove = Color::Hex(0x4f4034);
constexpr Color kSleeve = Color::Hex(0x66713f);

/// A finger out of a cut-off glove.
void Finger(MeshBuilder& mesh, const std::vector<Vec3>& joints, float radius = 0.0095f) {
  // Needs at least two joints, and the last two must differ, because their direction carries the
  // rounded tip 0.7 of a radius past the end.
  const Vec3 tip = joints.back(), last = joints[joints.size() - 2];
  std::vector<MeshBuilder::Section> sections{
      {.center = joints[0], .radius = Vec2(radius * 1.3f), .color = kGlove},
      {.center = Lerp(joints[0], joints[1], 0.7f), .radius = Vec2(radius * 1.2f), .color = kSkin}};
  for (size_t i = 1; i < joints.size(); ++i) sections.push_back({joints[i], Vec2(radius)});
  sections.push_back({tip + Normalized(tip - last) * radius * 0.7f, Vec2(radius * 0.5f)});
  mesh.Loft(sections, 7);
}

/// The glove's strap, the cuff and a creased sleeve that runs out of the view.
void Forearm(MeshBuilder& mesh, Vec3 wrist, Vec3 toElbow) {
  // Only the direction of `toElbow` counts, since it is normalised. Negative metres reach back
  // into the hand, which closes the joint at the wrist.
  const auto at = [&](float metres, float radius, Color color = kSleeve) {
    return MeshBuilder::Section{.center = wrist + Normalized(toElbow) * metres,
                                .radius = Vec2(radius, radius * 0.92f),
                                .color = color};
  };
  const Color strap = kGlove.Shaded(0.6f), cuff = kSleeve.Shaded(0.78f);
  // Pairs of sections almost at the same place, such as 0.004 and 0.006, make the steps at the
  // edges of strap and cuff.
  mesh.Loft({at(-0.02f, 0.027f, kGlove), at(0.004f, 0.028f, strap), at(0.006f, 0.031f, strap),
             at(0.024f, 0.031f, kSkin), at(0.025f, 0.027f, kSkin), at(0.045f, 0.029f, cuff),
             at(0.046f, 0.037f, cuff), at(0.08f, 0.039f, cuff)},
            10);
  // The sleeve starts at 0.075, inside the cuff that ends at 0.08, so no gap shows. Radii that
  // swell and shrink by turns make the creases.
  mesh.Loft({at(0.075f, 0.036f), at(0.1f, 0.047f), at(0.13f, 0.044f), at(0.17f, 0.053f),
             at(0.21f, 0.05f), at(0.3f, 0.06f), at(0.62f, 0.066f)},
            9)
      .Roughen(0.005f)
      .Mottle(0.06f);
}

/// Round the grip, with the forefinger on the trigger.
void RightHand(MeshBuilder& mesh) {
  // The hand is placed by fixed numbers in the gun's space and not by the design, so each gun must
  // have its grip and trigger in the same place.
  const Vec3 wrist(0.03f, -0.026f, -0.082f);
  mesh.Paint(kGlove).Loft({{wrist, {0.022f, 0.028f}},
                           {{0.028f, -0.016f, -0.04f}, {0.021f, 0.043f}},
                           {{0.03f, -0.018f, -0.002f}, {0.015f, 0.045f}},
                           {{0.029f, -0.018f, 0.008f}, {0.008f, 0.036f}}});
  for (int i = 0; i < 3; ++i) {
    // Each lower finger sits 0.019 further down and 0.007 further back, which follows a grip that
    // slants to the rear.
    const float y = -0.014f - 0.019f * i, z = 0.002f - 0.007f * i;
    Finger(mesh, {{0.03f, y, z - 0.01f},
                  {0.016f, y - 0.002f, z + 0.026f},
                  {-0.016f, y - 0.002f, z + 0.022f},
                  {-0.027f, y, z}});
  }
  Finger(mesh, {{0.03f, 0.012f, -0.004f},
                {0.028f, 0.008f, 0.04f},
                {0.012f, -0.002f, 0.058f},
                {-0.002f, -0.004f, 0.056f}});
  Finger(mesh,
         {{0.022f, 0.004f, -0.058f},
          {-0.008f, 0.024f, -0.042f},
          {-0.026f, 0.018f, -0.018f},
          {-0.028f, 0.008f, 0.004f}},
         0.0115f);
  Forearm(mesh, wrist, {0.42f, -0.45f, -0.8f});
}

/// Cupped under a fore-end that runs along z through the origin.
void LeftHand(MeshBuilder& mesh) {
  const Vec3 wrist(-0.036f, -0.058f, -0.062f);
  mesh.Paint(kGlove).Loft({{wrist, {0.028f, 0.023f}},
                           {{-0.016f, -0.04f, -0.026f}, {0.043f, 0.022f}},
                           {{0.006f, -0.037f, 0.006f}, {0.044f, 0.016f}},
                           {{0.014f, -0.035f, 0.018f}, {0.034f, 0.008f}}});
  for (int i = 0; i < 4; ++i) {
    // The fingers run from front to back, from z 0.03 to -0.03, and the last one is shorter and
    // ends lower.
    const float z = 0.03f - 0.02f * i, reach = i == 3 ? 0.012f : 0.024f;
    Finger(mesh, {{0.005f * i, -0.037f, z - 0.008f},
                  {0.032f, -0.022f, z + 0.008f},
                  {0.037f, 0.004f, z + 0.014f},
                  {0.03f, reach, z + 0.016f}});
  }
  Finger(mesh,
         {{-0.03f, -0.04f, -0.036f},
          {-0.038f, -0.012f, -0.01f},
          {-0.035f, 0.004f, 0.018f},
          {-0.032f, 0.008f, 0.042f}},
         0.0115f);
  Forearm(mesh, wrist, {-0.5f, -0.52f, -0.7f});
}

/// How a gun moves in the hands.
struct Handling {
  enum class Action { TurnBolt, SelfLoading, Pump };

  Action action;
  float kick;  ///< metres back
  float fireSeconds;
  float reloadSeconds;

  // The share 0.55 is the moment at which FireClip has the bolt or the pump fully back, so the two
  // must change together. A bolt rifle's 1.1 seconds give 0.605.
  float EjectSeconds() const { return action == Action::SelfLoading ? 0 : fireSeconds * 0.55f; }
};

Handling HandlingOf(GunKind kind) {
  using enum Handling::Action;
  // Rows are picked by the number of the GunKind, so they must stand in the order of that enum,
  // and a new kind needs a row at its own place.
  constexpr Handling kHandling[] = {{TurnBolt, 0.055f, 1.1f, 2.2f},
                                    {SelfLoading, 0.035f, 0.22f, 2},
                                    {SelfLoading, 0.016f, 0.1f, 2.2f},
                                    {Pump, 0.07f, 0.75f, 2.4f},
                                    {TurnBolt, 0.085f, 1.5f, 2.8f}};
  return kHandling[static_cast<int>(kind)];
}

/// Keys a clip by shares of its length.
struct Choreography {
  struct Step {
    float share;
    Vec3 move = kZero;
    Vec3 degrees = kZero;
  };
  using Steps = std::vector<Step>;

  std::shared_ptr<AnimationClip> clip;

  explicit Choreography(float seconds) : clip(std::make_shared<AnimationClip>(seconds)) {}

  /// The part starts and ends at rest.
  void Move(std::string_view part, const Steps& steps) {
    // Calls for the same part add up, as FireClip does with "Gun". A step with only a share is a
    // key at rest: it holds the part still until then, where otherwise it would drift towards the
    // next key from the start.
    clip->Key(part, 0).Key(part, clip->length);
    for (const Step& step : steps)
      clip->Key(part, step.share * clip->length, step.move, step.degrees);
  }
};

SharedClip FireClip(const Handling& handling) {
  Choreography shot(handling.fireSeconds);
  // The kick peaks 0.04 seconds after the shot, but no later than 0.3 of the clip. At 1.1 seconds
  // that is a share of 0.036; at 0.1 seconds it would be 0.4, and the limit leaves time to settle.
  const float peak = std::min(0.04f / handling.fireSeconds, 0.3f);
  shot.Move("Gun",
            {{peak, {0, handling.kick * 0.15f, -handling.kick}, {-handling.kick * 90, 0, 0}}});
  const Vec3 back = kForward * -0.075f;
  if (handling.action == Handling::Action::SelfLoading) {
    // The bolt is home again at twice the peak, at most 0.6 of the clip.
    shot.Move("Bolt", {{peak, back * 0.7f}, {peak * 2}});
  } else if (handling.action == Handling::Action::Pump) {
    shot.Move("Gun", {{0.33f}, {0.55f, {0, 0, -0.015f}, {-4, 0, 6}}, {0.8f, {0, 0, 0.01f}}});
    // The hand gets the same keys as the bolt, so that it stays on the pump as it slides.
    for (const char* part : {"Bolt", "LeftHand"})
      shot.Move(part, {{0.35f}, {0.55f, back * 0.8f}, {0.78f}});
  } else {
    // The right hand reaches the knob at 0.33, and from there to 0.8 its keys fall on the bolt's:
    // lift, pull back, push forward, turn down. Moving a key of one without the other pulls the
    // hand off the knob.
    const Vec3 lift(0, 0, 65), cant(-3, -3, 14), shift(-0.015f, 0.02f, 0.04f),
        knob(0.04f, 0.045f, 0.04f);
    const Vec3 raised = knob + kUp * 0.04f;
    shot.Move("Gun", {{0.22f}, {0.38f, shift, cant}, {0.8f, shift, cant}});
    shot.Move("Bolt",
              {{0.33f}, {0.43f, kZero, lift}, {0.55f, back, lift}, {0.7f, kZero, lift}, {0.8f}});
    shot.Move("RightHand", {{0.2f},
                            {0.33f, knob},
                            {0.43f, raised},
                            {0.55f, raised + back},
                            {0.7f, raised},
                            {0.8f, knob}});
  }
  return shot.clip;
}

SharedClip ReloadClip(const Handling& handling, const GunDesign& design) {
  Choreography reload(handling.reloadSeconds);
  const Vec3 raise(-0.02f, 0.045f, 0.04f), roll(-14, -12, -28), pouch(-0.06f, -0.36f, -0.12f);
  // The left hand rests at the fore-grip, so the way to the magazine is the difference of the two
  // places. `clear` lies straight below the well, so that the magazine leaves and enters without
  // cutting through the gun.
  const Vec3 well = design.magazineBase - design.foreGrip + kUp * 0.012f, clear = kUp * -0.07f;
  reload.Move("Gun", {{0.14f, raise, roll},
                      {0.7f, raise, roll},
                      {0.75f, raise + kUp * 0.012f, roll},
                      {0.84f, raise, roll}});
  // Shells take two trips to the pouch, each home again before the next starts. A magazine is
  // first drawn straight down, then waits in the pouch from 0.4 to 0.5 and comes back the same
  // way.
  const Choreography::Steps shellByShell{{0.16f},        {0.27f, pouch}, {0.37f, clear}, {0.43f},
                                         {0.55f, pouch}, {0.66f, clear}, {0.72f},        {0.8f}};
  const Choreography::Steps allAtOnce{{0.2f},         {0.27f, clear}, {0.4f, pouch}, {0.5f, pouch},
                                      {0.65f, clear}, {0.72f},        {0.8f}};
  const auto& trips = handling.action == Handling::Action::Pump ? shellByShell : allAtOnce;
  reload.Move("Magazine", trips);
  // The hand repeats the magazine's steps shifted by `well`, so it seems to hold it. It stays at
  // the well until 0.8 and then returns to the fore-grip.
  for (const Choreography::Step& step : trips)
    reload.Move("LeftHand", {{step.share, well + step.move}});
  return reload.clip;
}

SharedClip IdleClip() {
  Choreography breath(4);
  // Both ends are at rest, so the loop closes without a jump.
  breath.Move("Gun", {{0.45f, {0, -0.0006f, 0}}});
  breath.clip->wrapMode = WrapMode::Loop;
  return breath.clip;
}

std::shared_ptr<AnimatorGraph> GraphOf(const Handling& handling, const GunDesign& design) {
  const SharedClip fire = FireClip(handling);
  // The burst is a copy, because looping the shared clip would make single shots loop too.
  auto burst = std::make_shared<AnimationClip>(*fire);
  burst->wrapMode = WrapMode::Loop;
  AnimatorGraph::Layer layer;
  layer.states = {{"Idle", IdleClip()},
                  {"Fire", fire},
                  {"Burst", burst},
                  {"Reload", ReloadClip(handling, design)}};
  // A shot has no fade, so the kick starts at once. Fire and Reload go back to Idle after one run,
  // but Burst lasts until the state is no longer the firing one.
  layer.transitions = {
      {.to = "Reload", .when = {Condition::Triggered("reload")}, .fade = 0.1f},
      {.to = "Fire", .when = {Condition::Triggered("fire")}, .fade = 0},
      {.from = "Idle",
       .to = "Burst",
       .when = {Condition::Is("state", GunView::kFiringState)},
       .fade = 0},
      {.from = "Burst", .to = "Idle", .when = {Condition::IsNot("state", GunView::kFiringState)}},
      {.from = "Fire", .to = "Idle", .after = 1},
      {.from = "Reload", .to = "Idle", .after = 1}};
  return std::make_shared<AnimatorGraph>(AnimatorGraph{{layer}});
}

}  // namespace

GunView BuildGunView(SceneObject& eye, GunKind kind) {
  const GunDesign design = DesignOf(kind);
  const Handling handling = HandlingOf(kind);
  SceneObject& rig = eye.AddChild("Rig", {0.185f, -0.165f, 0.33f}, Euler(0, -9, 3));
  const GunModel gun = BuildGunModel(rig, kind);
  AddMesh(gun.body->AddChild("RightHand"), "View", RightHand);
  AddMesh(gun.body->AddChild("LeftHand", design.foreGrip), "View", LeftHand);
  // This comes after the gun and both hands are built, since it reaches just the renderers that
  // exist by now.
  for (const Ref<Renderer>& renderer : rig.GetAllInChildren<Renderer>())
    renderer->castsShadows = false;

  Animator& animator = rig.Add<Animator>();
  animator.alwaysAnimate = true;
  // The graph is cached under the design's name, so two designs must not share one: the second
  // would play the clips of the first.
  animator.SetGraph(Cached<AnimatorGraph>(design.name, [&] { return GraphOf(handling, design); }));
  return {.gun = gun,
          .rig = rig,
          .aimPose = eye.AddChild("AimPose", -design.sight),
          .reloadSeconds = handling.reloadSeconds,
          .ejectSeconds = handling.EjectSeconds()};
}

}  // namespace tarvik
