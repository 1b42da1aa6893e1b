/*
 * Describes the shape of each gun as drawing functions plus a few measured points. DesignOf picks
 * a builder by kind, and the builder returns a GunDesign whose functions run later, when a mesh is
 * wanted. Everything shares the gun's space, with z along the barrel and y up, and the bore at
 * height kBore. Furniture, metal, bolt and magazine are drawn apart and meet only because their
 * coordinates agree, so moving a shape usually means moving its neighbours and the points in the
 * builder.
 */
#include "content/art/guns/gun_designs.h"

#include "content/art/guns/gun_parts.h"

namespace tarvik {
namespace {

using namespace GunParts;

// Shared by the stock's rear end and its butt pad, so that the two meet.
constexpr Slice kSportingButt{-0.3f, -0.092f, 0.036f, 0.042f};

/// A one-piece butt and wrist, carried on through `front`.
void SportingStock(MeshBuilder& mesh, const std::vector<Slice>& front) {
  // The slices run from back to front as z, lowest y, highest y and width. `front` must therefore
  // begin beyond z = 0.028; when it is empty the stock ends there.
  std::vector<Slice> slices{kSportingButt,
                            {-0.21f, -0.07f, 0.042f, 0.046f},
                            {-0.1f, -0.04f, 0.042f, 0.04f},
                            {-0.07f, -0.032f, 0.02f, 0.036f},
                            {-0.045f, -0.064f, 0.016f, 0.037f},
                            {-0.012f, -0.058f, 0.03f, 0.038f},
                            {0.004f, -0.016f, 0.04f, 0.038f},
                            {0.028f, 0.008f, 0.056f, 0.04f}};
  slices.insert(slices.end(), front.begin(), front.end());
  Carve(mesh, slices);
}

void SportingFittings(MeshBuilder& mesh) {
  ButtPad(mesh, kSportingButt);
  // This cap follows the underside of the stock's grip and reaches 0.004 below it (-0.068 against
  // -0.064), so it must move with those slices.
  Carve(mesh.Paint(kRubber),
        {{-0.047f, -0.068f, -0.056f, 0.03f}, {-0.01f, -0.062f, -0.05f, 0.03f}});
  Trigger(mesh, {0, 0.014f, 0.056f});
  SlingLoop(mesh, -0.24f, -0.075f);
}

void EjectionPort(MeshBuilder& mesh, float z, float side) {
  // `side` is half the receiver's width, 0.018 for one that is 0.036 wide. The box ends 0.0005
  // outside it, just enough to show as a dark opening.
  mesh.Paint(kHollow).Box({side - 0.004f, kBore + 0.002f, z}, {0.009f, 0.014f, 0.066f}, 0.002f);
}

void FrontPost(MeshBuilder& mesh, float z) {
  const float top = kBore + 0.024f;
  // The outline is given as z and y. Its foot starts at the bore's height, inside the barrel, so
  // no gap shows, and the longer slope faces the shooter.
  mesh.Paint(kBlued).Extrude(
      {{z - 0.03f, kBore}, {z + 0.008f, kBore}, {z + 0.006f, top}, {z - 0.002f, top}}, 0.005f);
}

/// The face of a self-loader's bolt in its port, with the handle that racks it.
void SlidingBolt(MeshBuilder& mesh, float z, float side) {
  // It takes the same `z` and `side` as the gun's EjectionPort. Its face stands 0.001 in front of
  // the port's and is smaller, so a dark rim remains, and the opening shows when the bolt slides
  // away.
  mesh.Paint(kPolished).Box({side - 0.002f, kBore + 0.002f, z}, {0.007f, 0.011f, 0.058f}, 0.002f);
  mesh.Cone({side, kBore, z + 0.02f}, {side + 0.022f, kBore, z + 0.022f}, 0.004f, 0.006f);
}

DrawMesh Magazine(Vec3 top, Vec3 size, float curve = 0) {
  // Captured by value because the drawing runs after this call has returned and its arguments are
  // gone.
  return [=](MeshBuilder& mesh) { BoxMagazine(mesh, top, size, curve); };
}

void BoltRifleFurniture(MeshBuilder& mesh) {
  SportingStock(mesh, {{0.06f, 0.012f, 0.07f, 0.047f},
                       {0.22f, 0.012f, 0.072f, 0.049f},
                       {0.34f, 0.024f, 0.072f, 0.045f},
                       {0.45f, 0.036f, 0.07f, 0.038f}});
  // A cheek piece on the left side only: it reaches x = -0.029, where the stock's own face is at
  // about -0.022.
  mesh.Ellipsoid({-0.014f, 0.008f, -0.18f}, {0.015f, 0.032f, 0.085f});
}

void BoltRifleMetal(MeshBuilder& mesh) {
  SportingFittings(mesh);
  Turned(mesh.Paint(kSteel), kBore,
         {{0.014f, 0.05f}, {0.0175f, 0.06f}, {0.0175f, 0.235f}, {0.015f, 0.245f}});
  Barrel(mesh, {{0.014f, 0.24f},
                {0.0135f, 0.3f},
                {0.011f, 0.36f},
                {0.009f, 0.76f},
                {0.0105f, 0.762f},
                {0.0105f, 0.785f}});
  // The first slice repeats the last one of the stock, so the tip carries on from the wood without
  // a step.
  Carve(mesh.Paint(kRubber), {{0.45f, 0.036f, 0.07f, 0.038f}, {0.485f, 0.05f, 0.07f, 0.028f}});
  EjectionPort(mesh, 0.15f, 0.017f);
  FrontPost(mesh, 0.75f);
  Scope(mesh, {0, 0.124f, 0.005f}, 0.32f, 0.025f, kBore + 0.014f);
  Pin(mesh, 0.09f, 0.042f, 0.047f);
  Pin(mesh, 0.215f, 0.042f, 0.048f);
  SlingLoop(mesh, 0.41f, 0.032f);
}

GunDesign BoltRifle() {
  // The points repeat numbers from the drawing functions. The muzzle is the barrel's last z, the
  // ejection is the port's z and the sight has the scope's height. The magazine's base is its top
  // less its height: 0.05 - 0.056 = -0.006.
  return {.name = "Bolt rifle",
          .furniture = BoltRifleFurniture,
          .metal = BoltRifleMetal,
          .bolt = [](MeshBuilder& mesh) { TurnBolt(mesh, 0.03f, 0.0105f); },
          .magazine = Magazine({0, 0.05f, 0.145f}, {0.024f, 0.056f, 0.078f}),
          .muzzle = 0.785f,
          .ejection = 0.15f,
          .foreGrip = {0, 0.047f, 0.32f},
          .magazineBase = {0, -0.006f, 0.145f},
          .sight = {0, 0.124f, -0.08f},
          .caseLength = 0.064f};
}

void SemiAutomaticFurniture(MeshBuilder& mesh) {
  SportingStock(mesh, {{0.06f, 0.012f, 0.064f, 0.048f},
                       {0.23f, 0.012f, 0.066f, 0.051f},
                       {0.44f, 0.03f, 0.068f, 0.043f}});
  // The upper handguard starts where the receiver ends, at z = 0.235, and its underside at 0.06
  // sinks into the stock's top at 0.066, which closes the seam.
  Carve(mesh, {{0.235f, 0.06f, 0.098f, 0.04f}, {0.44f, 0.06f, 0.094f, 0.039f}});
}

void SemiAutomaticMetal(MeshBuilder& mesh) {
  SportingFittings(mesh);
  Carve(mesh.Paint(kSteel),
        {{0.025f, 0.04f, 0.062f, 0.026f},
         {0.06f, 0.04f, 0.094f, 0.036f},
         {0.235f, 0.04f, 0.094f, 0.036f}},
        0.55f);
  Barrel(mesh, {{0.011f, 0.4f}, {0.009f, 0.64f}, {0.012f, 0.645f}, {0.0135f, 0.7f}});
  Slots(mesh, {0, kBore, 0.676f}, {0.0265f, 0.004f, 0.034f});
  Turned(mesh.Paint(kSteel), kBore - 0.022f, {{0.007f, 0.44f}, {0.007f, 0.55f}, {0.004f, 0.556f}});
  // The block spans from below the thin tube to above the barrel, so it visibly joins the two.
  mesh.Box({0, kBore - 0.009f, 0.53f}, {0.024f, 0.046f, 0.02f}, 0.006f);
  // The band is a little wider and deeper than the stock's front end at z = 0.44, so it wraps
  // round it.
  Carve(mesh, {{0.435f, 0.028f, 0.095f, 0.045f}, {0.455f, 0.03f, 0.094f, 0.043f}});
  Slots(mesh, {0, 0.079f, 0.275f}, {0.0395f, 0.005f, 0.026f}, 4, 0.04f);
  EjectionPort(mesh, 0.16f, 0.018f);
  FrontPost(mesh, 0.63f);
  Rail(mesh, 0.066f, 0.23f, 0.092f);
  Scope(mesh, {0, 0.13f, 0.03f}, 0.23f, 0.02f, 0.098f);
  Pin(mesh, 0.1f, 0.04f, 0.048f);
  SlingLoop(mesh, 0.445f, 0.03f);
}

GunDesign SemiAutomatic() {
  return {.name = "Semi-automatic",
          .furniture = SemiAutomaticFurniture,
          .metal = SemiAutomaticMetal,
          .bolt = [](MeshBuilder& mesh) { SlidingBolt(mesh, 0.16f, 0.018f); },
          .magazine = Magazine({0, 0.045f, 0.15f}, {0.025f, 0.115f, 0.072f}, 0.016f),
          .muzzle = 0.7f,
          .ejection = 0.16f,
          .foreGrip = {0, 0.045f, 0.32f},
          .magazineBase = {0, -0.07f, 0.165f},
          .sight = {0, 0.13f, -0.06f},
          .caseLength = 0.055f};
}

/// An open hoop with a bright dot, to be looked through with both eyes.
void ReflexSight(MeshBuilder& mesh, Vec3 center, float foot) {
  // The profile ends on the point where it began, which gives the hoop an inner and an outer wall
  // and leaves the middle open.
  mesh.Paint(kBlued).Lathe(center, kForward,
                           {{0.019f, -0.008f},
                            {0.0225f, -0.006f},
                            {0.0225f, 0.008f},
                            {0.0205f, 0.01f},
                            {0.019f, -0.008f}},
                           16);
  // The stand fills what is left between `foot` and the hoop's inner edge, so it overlaps the rim:
  // 0.138 - 0.019 - 0.102 = 0.017 for the automatic.
  const float height = center.y - 0.019f - foot;
  mesh.TaperedBox({0, foot + height / 2, center.z - 0.008f}, {0.03f, height, 0.06f},
                  {0.022f, 0.036f}, {0, 0.006f}, 0.003f);
  Pin(mesh, center.z - 0.012f, foot + 0.006f, 0.028f);
  // A hair-thin stem carries the dot up from the rim to the exact centre, which is also the height
  // of the design's sight point.
  mesh.Paint(kSignalRed).Cone(center - kUp * 0.02f, center, 0.0005f, 0.0003f, 4);
  mesh.Ellipsoid(center, Vec3(0.0011f), 6, 3);
}

void AutomaticFurniture(MeshBuilder& mesh) {
  PistolGrip(mesh);
  mesh.Extrude({{-0.275f, 0.094f},
                {-0.12f, 0.094f},
                {-0.11f, 0.05f},
                {-0.17f, 0.036f},
                {-0.25f, -0.036f},
                {-0.275f, -0.036f}},
               0.04f, 0.009f);
  // The underside steps down at z = 0.09. In front of it is the magazine's housing, 0.092 to
  // 0.175, round a magazine that takes up 0.096 to 0.16; behind it the higher edge leaves room for
  // the trigger.
  mesh.Extrude({{-0.035f, 0.062f},
                {0.175f, 0.062f},
                {0.175f, -0.006f},
                {0.092f, -0.016f},
                {0.088f, 0.026f},
                {-0.02f, 0.026f}},
               0.034f, 0.004f);
  Carve(mesh,
        {{0.185f, 0.04f, 0.096f, 0.046f},
         {0.41f, 0.044f, 0.096f, 0.046f},
         {0.435f, 0.056f, 0.094f, 0.038f}},
        0.5f);
}

void AutomaticMetal(MeshBuilder& mesh) {
  ButtPad(mesh, {-0.272f, -0.038f, 0.096f, 0.04f});
  // The tube starts 0.01 inside the stock and ends inside the receiver, bridging the space between
  // them.
  Turned(mesh.Paint(kBlued), kBore,
         {{0.014f, -0.13f}, {0.014f, -0.055f}, {0.018f, -0.055f}, {0.018f, -0.035f}});
  Carve(mesh.Paint(kSteel),
        {{-0.04f, 0.058f, 0.088f, 0.028f},
         {-0.025f, 0.056f, 0.097f, 0.036f},
         {0.186f, 0.056f, 0.097f, 0.036f}},
        0.55f);
  Rail(mesh, -0.015f, 0.42f, 0.095f);
  Barrel(mesh, {{0.0105f, 0.42f}, {0.009f, 0.55f}, {0.0125f, 0.555f}, {0.0125f, 0.605f}});
  Slots(mesh, {0, kBore, 0.568f}, {0.025f, 0.011f, 0.006f}, 3, 0.012f);
  // The slots are 0.0005 wider than the handguard, so they show on both sides. Five of them, 0.041
  // apart from z = 0.22, end at 0.384, before the handguard starts to taper at 0.41.
  Slots(mesh, {0, kBore, 0.22f}, {0.0465f, 0.009f, 0.028f}, 5, 0.041f);
  Slots(mesh, {0, 0.02f, -0.24f}, {0.041f, 0.03f, 0.01f});
  mesh.Paint(kSteel).Box({0, kBore + 0.004f, 0.47f}, {0.024f, 0.036f, 0.022f}, 0.005f);
  EjectionPort(mesh, 0.125f, 0.018f);
  Trigger(mesh, {0, 0.026f, 0.056f});
  ReflexSight(mesh, {0, 0.138f, 0.09f}, 0.102f);
  mesh.Paint(kBlued).Beam({-0.018f, 0.044f, 0.005f}, {-0.018f, 0.05f, 0.03f}, {0.004f, 0.006f});
  for (float z : {-0.018f, 0.055f, 0.162f}) Pin(mesh, z, 0.046f, 0.034f);
}

GunDesign Automatic() {
  return {.name = "Automatic",
          .furniture = AutomaticFurniture,
          .metal = AutomaticMetal,
          .bolt = [](MeshBuilder& mesh) { SlidingBolt(mesh, 0.125f, 0.018f); },
          .magazine = Magazine({0, 0.04f, 0.128f}, {0.024f, 0.185f, 0.064f}, 0.055f),
          .muzzle = 0.605f,
          .ejection = 0.125f,
          .foreGrip = {0, 0.064f, 0.3f},
          .magazineBase = {0, -0.11f, 0.165f},
          .sight = {0, 0.138f, -0.11f},
          .caseLength = 0.045f};
}

void ShotgunMetal(MeshBuilder& mesh) {
  SportingFittings(mesh);
  Carve(mesh.Paint(Color::Hex(0x7d858e)),
        {{0.026f, 0.008f, 0.058f, 0.04f},
         {0.05f, 0.012f, 0.08f, 0.041f},
         {0.085f, 0.014f, 0.09f, 0.041f},
         {0.225f, 0.018f, 0.09f, 0.041f}},
        0.6f);
  Barrel(mesh, {{0.0145f, 0.22f}, {0.012f, 0.32f}, {0.012f, 0.76f}});
  Turned(mesh.Paint(kSteel), 0.042f,
         {{0.012f, 0.22f}, {0.012f, 0.56f}, {0.0145f, 0.56f}, {0.0145f, 0.585f}, {0.007f, 0.595f}});
  mesh.Box({0, 0.058f, 0.54f}, {0.02f, 0.03f, 0.018f}, 0.004f);
  // The rib runs from z = 0.2225 to 0.7575, just short of the muzzle. The eleven posts stand from
  // 0.25 to 0.75 and reach 0.0005 into it.
  mesh.Box({0, 0.0905f, 0.49f}, {0.008f, 0.002f, 0.535f});
  for (int post = 0; post < 11; ++post)
    mesh.Box({0, 0.086f, 0.25f + post * 0.05f}, {0.005f, 0.008f, 0.016f});
  // The bead's top is at 0.111 and the sight point at 0.112, so the aiming eye looks just over it.
  mesh.Paint(kSignalRed).Ellipsoid({0, 0.1f, 0.748f}, {0.005f, 0.011f, 0.008f}, 6, 4);
  EjectionPort(mesh, 0.16f, 0.02f);
  // Spare shells ride on the side that the shooter sees.
  mesh.Paint(kRubber).Box({-0.029f, 0.046f, 0.146f}, {0.024f, 0.026f, 0.102f}, 0.004f);
  for (int shell = 0; shell < 4; ++shell) {
    // The shells are turned upright and stand at z = 0.11 to 0.182, centred on their holder at
    // 0.146.
    mesh.At({-0.029f, 0.044f, 0.11f + shell * 0.024f}, Euler(90, 0, 0), [&] { ShotShell(mesh); });
  }
  Pin(mesh, 0.065f, 0.032f, 0.041f);
}

void ShotgunPump(MeshBuilder& mesh) {
  std::vector<Slice> slices{{0.27f, 0.028f, 0.066f, 0.036f}};
  for (int rib = 0; rib < 15; ++rib) {
    // Odd ribs shrink by 0.0025 on every side, hence twice that in width: 0.052 becomes 0.047. The
    // last rib is at z = 0.444, so the closing slice at 0.465 stays in order.
    const float groove = rib % 2 * 0.0025f;
    slices.push_back({0.29f + rib * 0.011f, 0.017f + groove, 0.072f - groove, 0.052f - 2 * groove});
  }
  slices.push_back({0.465f, 0.028f, 0.066f, 0.036f});
  Carve(mesh, slices, 0.2f);
}

void LoadedShell(MeshBuilder& mesh) {
  // It lies along the barrel at the port's z, unlike the spare shells.
  mesh.At({0, 0.032f, 0.16f}, kIdentity, [&] { ShotShell(mesh); });
}

GunDesign Shotgun() {
  // With no front slices the stock ends at z = 0.028, just inside the steel receiver that begins
  // at 0.026. The pump takes the place of a fore-end and is skinned like the stock.
  return {.name = "Shotgun",
          .furniture = [](MeshBuilder& mesh) { SportingStock(mesh, {}); },
          .metal = ShotgunMetal,
          .bolt = ShotgunPump,
          .magazine = LoadedShell,
          .skinnedBolt = true,
          .muzzle = 0.76f,
          .ejection = 0.16f,
          .foreGrip = {0, 0.042f, 0.335f},
          .magazineBase = {0, 0.02f, 0.16f},
          .sight = {0, 0.112f, -0.16f},
          .caseLength = 0.064f};
}

void HeavyRifleFurniture(MeshBuilder& mesh) {
  PistolGrip(mesh);
  // The outline is a C, open to the front: an upper and a lower bar joined at the butt. Its points
  // go round the edge in order, which the shape depends on.
  mesh.Extrude({{-0.3f, 0.07f},
                {-0.04f, 0.062f},
                {-0.04f, 0.028f},
                {-0.21f, 0.028f},
                {-0.235f, -0.03f},
                {-0.04f, -0.045f},
                {-0.04f, -0.062f},
                {-0.3f, -0.07f}},
               0.036f, 0.005f);
  Carve(mesh,
        {{-0.25f, 0.078f, 0.102f, 0.042f},
         {-0.13f, 0.078f, 0.102f, 0.042f},
         {-0.11f, 0.08f, 0.092f, 0.03f}},
        0.5f);
  // The deep part from z = 0.092 to 0.215 houses the magazine, which takes up 0.101 to 0.205.
  mesh.Extrude({{-0.05f, 0.066f},
                {0.25f, 0.07f},
                {0.25f, 0.026f},
                {0.215f, -0.002f},
                {0.092f, -0.002f},
                {0.088f, 0.024f},
                {-0.05f, 0.024f}},
               0.05f, 0.007f);
  Carve(mesh,
        {{0.24f, 0.03f, 0.098f, 0.054f},
         {0.52f, 0.038f, 0.098f, 0.052f},
         {0.55f, 0.05f, 0.094f, 0.042f}},
        0.55f);
}

void FoldedBipod(MeshBuilder& mesh) {
  mesh.Paint(kBlued).Box({0, 0.03f, 0.5f}, {0.046f, 0.022f, 0.034f}, 0.005f);
  mesh.Mirrored([&] {
    const Vec3 hinge(0.02f, 0.026f, 0.5f), foot(0.032f, 0.008f, 0.72f);
    // The thick sleeve covers 55% of the leg, and the thin rod runs the full length through it, so
    // the leg looks telescoped.
    mesh.Cylinder(hinge, Lerp(hinge, foot, 0.55f), 0.008f);
    mesh.Paint(kPolished).Cylinder(hinge, foot, 0.005f);
    mesh.Paint(kRubber).Cone(Lerp(hinge, foot, 0.9f), foot + kForward * 0.004f, 0.007f, 0.011f);
  });
}

void HeavyRifleMetal(MeshBuilder& mesh) {
  ButtPad(mesh, {-0.297f, -0.074f, 0.074f, 0.044f});
  // The posts run from inside the stock up into the cheek rest, whose underside is at 0.078;
  // without them it would float.
  for (float z : {-0.22f, -0.16f})
    mesh.Paint(kPolished).Cylinder({0, 0.06f, z}, {0, 0.085f, z}, 0.005f);
  Carve(mesh.Paint(kSteel),
        {{0.02f, 0.054f, 0.092f, 0.036f},
         {0.035f, 0.05f, 0.098f, 0.042f},
         {0.242f, 0.05f, 0.098f, 0.042f}},
        0.45f);
  Barrel(mesh, {{0.016f, 0.54f}, {0.0135f, 0.9f}, {0.012f, 0.982f}});
  mesh.Paint(kSteel).Box({0, kBore, 0.935f}, {0.05f, 0.034f, 0.09f}, 0.008f);
  Slots(mesh, {0, kBore, 0.912f}, {0.051f, 0.017f, 0.013f}, 3, 0.023f);
  Slots(mesh, {0, kBore, 0.28f}, {0.054f, 0.012f, 0.034f}, 5, 0.052f);
  EjectionPort(mesh, 0.15f, 0.021f);
  Trigger(mesh, {0, 0.024f, 0.056f});
  Rail(mesh, 0.04f, 0.32f, 0.096f);
  Scope(mesh, {0, 0.143f, -0.02f}, 0.4f, 0.033f, 0.102f);
  FoldedBipod(mesh);
  for (float z : {-0.025f, 0.11f, 0.215f}) Pin(mesh, z, 0.042f, 0.05f);
}

GunDesign HeavyRifle() {
  return {.name = "Heavy rifle",
          .furniture = HeavyRifleFurniture,
          .metal = HeavyRifleMetal,
          .bolt = [](MeshBuilder& mesh) { TurnBolt(mesh, 0, 0.013f); },
          .magazine = Magazine({0, 0.045f, 0.153f}, {0.03f, 0.105f, 0.104f}),
          .muzzle = 0.982f,
          .ejection = 0.15f,
          .foreGrip = {0, 0.057f, 0.32f},
          .magazineBase = {0, -0.06f, 0.153f},
          .sight = {0, 0.143f, -0.1f},
          .caseLength = 0.09f};
}

}  // namespace

GunDesign DesignOf(GunKind kind) {
  // The order must be that of GunKind, as the kind's number is the index and nothing checks its
  // range. A new kind needs its builder at the same place.
  constexpr GunDesign (*kDesigns[])() = {BoltRifle, SemiAutomatic, Automatic, Shotgun, HeavyRifle};
  return kDesigns[static_cast<int>(kind)]();
}

}  // namespace tarvik
