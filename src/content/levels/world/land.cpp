/*
 * Shapes a level's ground from its plan and biome, all within the constructor; the public methods
 * only read the result. The steps work in turn on one shared height grid, each starting from what
 * the last one left, so their order matters. EachPoint runs a step over the grid, and Measure
 * tells it how far each point lies from a river or the track. Two more grids, fromTrack and
 * woodedness, are filled on the way and share the index z * kPoints + x.
 */
#include "content/levels/world/land.h"

#include <algorithm>
#include <cmath>

#include "platform/math/noise.h"

namespace tarvik {
namespace {

// One more than the cells, since points stand at both ends of a row: 257 each way.
constexpr int kPoints = Land::kCells + 1;
constexpr float kLowestLand = 1.6f;  ///< metres above the water, away from the shores
constexpr float kBeachSlope = 0.09f;
constexpr float kCampHeight = 7.5f;       ///< metres above the water
constexpr float kFordDepth = 0.3f;        ///< metres
constexpr float kSteepestTrack = 0.085f;  ///< metres of rise to the metre
/// Metres from the middle of the track within which the ground is level with it, and blends into
/// it.
constexpr float kTrackBed = 6, kTrackVerge = 26;

/// Runs `visit(x, z, place)` for the grid's points in a box.
template <class Visit>
void EachPoint(Vec2 low, Vec2 high, Visit visit) {
  // Rounds the low side up and the high side down, so that only points inside the box are visited,
  // and cuts off what hangs over the grid's edge. Rows of z run outermost, the order in which
  // Paint appends to woodedness.
  const glm::ivec2 first = glm::max(glm::ceil(low / Land::kCellSize), 0.f);
  const glm::ivec2 last = glm::min(high / Land::kCellSize, float{Land::kCells});
  for (int z = first.y; z <= last.y; ++z) {
    for (int x = first.x; x <= last.x; ++x) visit(x, z, Vec2(x, z) * Land::kCellSize);
  }
}

template <class Visit>
void EachPoint(Visit visit) {
  EachPoint(Vec2(0), Vec2(Level::kSize), visit);
}

/// Rounds a line off by cutting its corners again and again.
std::vector<Vec2> Rounded(std::vector<Vec2> line, bool isLoop, int passes) {
  // Each pass puts points at a quarter and three quarters of every segment in place of its ends,
  // which doubles the count: three corners of a loop become 96 points after five passes. An open
  // line keeps its two ends. A lake's single point comes out as several equal ones, which gives
  // Measure the segments it needs.
  for (int pass = 0; pass < passes; ++pass) {
    std::vector<Vec2> cut;
    if (!isLoop) cut.push_back(line.front());
    for (size_t i = 0; i + (isLoop ? 0 : 1) < line.size(); ++i) {
      for (const float share : {0.25f, 0.75f})
        cut.push_back(Lerp(line[i], line[(i + 1) % line.size()], share));
    }
    if (!isLoop) cut.push_back(line.back());
    line = std::move(cut);
  }
  return line;
}

/// Points a track's step apart round the loop, from where it comes nearest to its first corner.
std::vector<Vec2> TraceTrack(const std::vector<Vec2>& corners) {
  std::vector<Vec2> line = Rounded(corners, true, 5);
  // Rounding has cut the corners off, so the loop no longer passes through the first one; it
  // starts at the closest point instead.
  std::ranges::rotate(line, std::ranges::min_element(
                                line, {}, [&](Vec2 point) { return Distance(point, corners[0]); }));
  std::vector<Vec2> points;
  // Metres into the current segment at which the next point falls. What is left over carries on:
  // after a segment of 3 m with a point at its start, the next point lies 1 m into the following
  // one. The gap that closes the loop may be shorter than a step, though TrackLength counts it as
  // a whole one.
  float next = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    const Vec2 from = line[i], to = line[(i + 1) % line.size()];
    const float length = Distance(from, to);
    for (; next < length; next += Land::kTrackStep) points.push_back(Lerp(from, to, next / length));
    next -= length;
  }
  return points;
}

/// How far each point of the grid is from a line, and which part of the line is nearest.
struct Nearness {
  std::vector<float> distance = std::vector<float>(kPoints * kPoints, kInfinity);
  std::vector<float> along = std::vector<float>(kPoints * kPoints);  ///< in the line's points
};

// Points outside every segment's box stay at infinity. The corners of a box lie beyond `reach` but
// still get a distance, so callers that need a sharp limit must test for it.
Nearness Measure(const std::vector<Vec2>& line, float reach) {
  Nearness near;
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    const Vec2 from = line[i], to = line[i + 1], way = to - from;
    // Keeps the division below from failing on a segment of no length, as a lake's are.
    const float squared = std::max(Dot(way, way), 1e-6f);
    EachPoint(glm::min(from, to) - reach, glm::max(from, to) + reach,
              [&](int x, int z, Vec2 place) {
                const float share = Clamp01(Dot(place - from, way) / squared);
                const float distance = Distance(place, from + way * share);
                const int index = z * kPoints + x;
                if (distance >= near.distance[index]) return;
                near.distance[index] = distance;
                // Segment and share in one number: 3.25 is a quarter of the way from point 3 to
                // point 4.
                near.along[index] = i + share;
              });
  }
  return near;
}

// Averages each value with its two neighbours, taking the first and the last as neighbours too. It
// reads from a copy, so that values already smoothed do not leak into the same pass.
void Smooth(std::vector<float>& loop, int passes) {
  const size_t count = loop.size();
  for (int pass = 0; pass < passes; ++pass) {
    const std::vector<float> before = loop;
    for (size_t i = 0; i < count; ++i)
      loop[i] = (before[(i + count - 1) % count] + before[i] + before[(i + 1) % count]) / 3;
  }
}

/// 0 in the level's middle, 1 on the crest of the hills round it.
float Rim(Vec2 place) {
  // Distance beyond a square core that reaches 250 m each way from the middle. Under 60 m the
  // answer is 0 without asking the noise: a swing of 34 brings it to 94 at most, short of the 125
  // where the hills begin.
  const Vec2 beyondCore = glm::max(glm::abs(place - Level::kSize / 2) - 250.f, 0.f);
  const float out = Length(beyondCore);
  return out < 60 ? 0 : SmoothStep(125, 262, out + 34 * Noise(place / 110.f, 2));
}

}  // namespace

Land::Land(LevelPlan levelPlan, Biome levelBiome)
    : plan(std::move(levelPlan)),
      biome(std::move(levelBiome)),
      ground(std::make_shared<TerrainData>(kCells, kCells, kCellSize, biome.covers)),
      track(TraceTrack(plan.track)) {
  // Yards and glades need only the track's course, so they come before any heights. The waters
  // follow the levelled view and may cut into it. Yards take their height from the track, which
  // must therefore be graded before them.
  MarkSites();
  RaiseHills();
  OpenView();
  for (const LevelPlan::Water& water : plan.waters) CutWater(water);
  LayTrack();
  LevelSites();
  // Once more, since the yards have bent it.
  LayTrack();
  Paint();
}

size_t Land::IndexOf(Vec2 place) {
  // Adding a half before the cut to whole numbers picks the nearest point: 2.6 cells gives 3.
  // Places outside the level take the nearest point on its edge.
  const glm::ivec2 point = glm::clamp(place / kCellSize + 0.5f, 0.f, float{kCells});
  return point.y * kPoints + point.x;
}

Vec2 Land::PlaceByTrack(float along, float aside) const {
  // Any distance will do, since it wraps round the loop: -4 is one step before the start. The
  // remainders below also guard against a result rounded up to the full length.
  const float steps = Repeat(along, TrackLength()) / kTrackStep;
  const auto index = static_cast<size_t>(steps);
  const Vec2 from = track[index % track.size()], to = track[(index + 1) % track.size()];
  const Vec2 way = Normalized(to - from);
  // A quarter turn clockwise from the way: heading along +z, a positive `aside` goes towards +x,
  // the right.
  return Lerp(from, to, steps - index) + Vec2(way.y, -way.x) * aside;
}

Pose Land::ByTrack(float along, float aside) const {
  // Taken from a step behind to a step ahead, so that the heading turns gradually through a bend
  // rather than jumping at each point.
  const Vec2 way = PlaceByTrack(along + kTrackStep, 0) - PlaceByTrack(along - kTrackStep, 0);
  return {OnGround(PlaceByTrack(along, aside)), LookRotation({way.x, 0, way.y})};
}

bool Land::IsGlade(Vec2 place) const {
  return std::ranges::any_of(
      glades, [&](const Circle& glade) { return Distance(place, glade.center) < glade.radius; });
}

bool Land::IsYard(Vec2 place) const {
  return std::ranges::any_of(
      yards, [&](const Circle& yard) { return Distance(place, yard.center) < yard.radius; });
}

bool Land::IsWithinWalls(Vec2 place) {
  return glm::clamp(place, kMargin, Level::kSize - kMargin) == place;
}

// Yards get levelled and lie inside glades 6 m wider, which keep trees off their edges. Along the
// view the glades widen and drift to the right: 100 m on, the circle is 20 m aside with a radius
// of 46.
void Land::MarkSites() {
  yards = {{PlaceByTrack(kCampAt + 15, -14), 10}, {PlaceByTrack(kUnloadAt, -2), 12}};
  for (const float along : plan.bivouacs) yards.push_back({PlaceByTrack(along, kBivouacAside), 7});
  for (const Circle& yard : yards) glades.push_back({yard.center, yard.radius + 6});
  // The view from the start, over the first herd and on to the water.
  for (const float ahead : {0, 25, 50, 75, 100})
    glades.push_back({PlaceByTrack(kCampAt + ahead, ahead * 0.2f), 14 + ahead * 0.32f});
  glades.push_back({plan.find, 4});
  for (const Vec2& lair : plan.yetiLairs) glades.push_back({lair, 6});
  for (const LevelPlan::Herd& herd : plan.herds) {
    // No altitude means animals on the ground; birds need no clearing.
    if (herd.altitude == 0) glades.push_back({herd.at, herd.GladeRadius()});
  }
}

// The floor of 1.6 m holds even where the relief dips under the water, so that only CutWater and
// the track's fords bring ground below it.
void Land::RaiseHills() {
  ground->Shape([this](Vec2 place) {
    const float rim = Rim(place);
    const float crest =
        rim > 0 ? biome.rimHeight * (1 + 0.6f * FractalNoise(place / 120.f, 3, 3)) : 0;
    return kWaterLevel + std::max(biome.relief(place), kLowestLand) + rim * crest;
  });
}

// `inland` is negative in the water and positive on land, with noise to fray the shore. The reach
// allows for the noise at its strongest, so that the valley has blended out before the measured
// band ends. With a radius of 40 and a depth of 5, the bed is at its deepest 26 m in from the
// shore, at 5.2 m.
void Land::CutWater(const LevelPlan::Water& water) {
  const float ragged = water.radius * 0.55f;
  const Nearness near =
      Measure(Rounded(water.course, false, 2), water.radius + ragged + water.valley);
  EachPoint([&](int x, int z, Vec2 place) {
    const float distance = near.distance[z * kPoints + x];
    if (distance == kInfinity) return;
    const float inland = distance - water.radius + ragged * Noise(place / 47.f, 6);
    const float height = ground->Height(x, z);
    const float cut =
        inland < 0
            ? kWaterLevel -
                  water.depth * SmoothStep(0, std::min(water.radius * 0.8f, 26.f), -inland) +
                  std::max(inland * kBeachSlope, -0.2f)
            : Lerp(kWaterLevel + inland * kBeachSlope, height, SmoothStep(0, water.valley, inland));
    // Water only ever lowers the ground, so where two courses meet the deeper cut stays.
    ground->SetHeight(x, z, std::min(height, cut));
  });
}

// Level within the radius, untouched beyond radius plus blend. With 18 and 40, a point 38 m out
// lies halfway between the new height and the old.
void Land::Flatten(const Circle& site, float height, float blend) {
  const float reach = site.radius + blend;
  EachPoint(site.center - reach, site.center + reach, [&](int x, int z, Vec2 place) {
    ground->SetHeight(x, z,
                      Lerp(height, ground->Height(x, z),
                           SmoothStep(site.radius, reach, Distance(place, site.center))));
  });
}

// No hump may hide the first herd, and a knoll behind it sets it off against plain ground.
void Land::OpenView() {
  // These circles overlap, and each call blends over the ones before. The knoll therefore comes
  // last, or the others would wear down its 12 m.
  constexpr float kCamp = kWaterLevel + kCampHeight;
  Flatten({PlaceByTrack(kUnloadAt, 0), 18}, kCamp - 2.5f, 40);
  Flatten({PlaceByTrack(kCampAt + 50, -8), 24}, kCamp - 0.5f, 40);
  Flatten({PlaceByTrack(kCampAt + 8, -8), 24}, kCamp, 34);
  Flatten({PlaceByTrack(kCampAt + 80, -26), 3}, kCamp + 4.5f, 46);
}

void Land::LevelSites() {
  for (const Circle& yard : yards) {
    const Vec2 entrance =
        std::ranges::min(track, {}, [&](Vec2 point) { return Distance(point, yard.center); });
    // The track's graded height at its nearest point, so that one can walk in without a step.
    Flatten(yard, ground->SampleHeight(entrance), 22);
  }
  // A radius of one and a half cells takes in all four corners of the cell that holds the find, so
  // the body lies on level ground.
  Flatten({plan.find, kCellSize * 1.5f}, ground->SampleHeight(plan.find), 8);
}

std::vector<float> Land::GradeTrack() const {
  std::vector<float> heights;
  for (const Vec2& point : track)
    heights.push_back(std::max(ground->SampleHeight(point), kWaterLevel - kFordDepth));
  Smooth(heights, 6);
  // It dips through water rather than damming it, and cuts into whatever is too steep.
  const size_t count = heights.size();
  // Smoothing has lifted the fords towards their banks, so they are set back to their depth.
  for (size_t i = 0; i < count; ++i) {
    if (ground->SampleHeight(track[i]) < kWaterLevel) heights[i] = kWaterLevel - kFordDepth;
  }
  // Neighbours may differ by 0.085 * 4 = 0.34 m at most, and only the higher one gives way: 2
  // followed by 3 becomes 2 and 2.34. The sweeps run both ways to limit climbs and descents alike,
  // and go round twice to carry a limit across the loop's start.
  for (size_t step = 0; step < 2 * count; ++step) {
    const size_t ahead = step % count, behind = count - 1 - ahead;
    heights[(ahead + 1) % count] =
        std::min(heights[(ahead + 1) % count], heights[ahead] + kSteepestTrack * kTrackStep);
    heights[behind] =
        std::min(heights[behind], heights[(behind + 1) % count] + kSteepestTrack * kTrackStep);
  }
  // Averaging steps that are all within the limit cannot make one steeper.
  Smooth(heights, 1);
  return heights;
}

void Land::LayTrack() {
  const std::vector<float> heights = GradeTrack();
  std::vector<Vec2> closed = track;
  // Repeats the first point so that Measure also sees the closing segment. Its `along` can then
  // reach the number of points, hence the remainders below.
  closed.push_back(track.front());
  Nearness near = Measure(closed, kTrackVerge);
  EachPoint([&](int x, int z, Vec2) {
    const int index = z * kPoints + x;
    if (near.distance[index] > kTrackVerge) return;
    const auto point = static_cast<size_t>(near.along[index]);
    const float bed = Lerp(heights[point % heights.size()], heights[(point + 1) % heights.size()],
                           near.along[index] - point);
    const float wild = SmoothStep(kTrackBed, kTrackVerge, near.distance[index]);
    ground->SetHeight(x, z, Lerp(bed, ground->Height(x, z), wild));
  });
  // Each run replaces the distances, and Paint needs them, so the track must be laid before it.
  fromTrack = std::move(near.distance);
}

void Land::Paint() {
  woodedness.reserve(kPoints * kPoints);
  // More woods lower the bar that the noise must pass: 0.5 puts it at 0, and 1 at -0.35.
  const float treeLine = (0.5f - biome.woods) * 0.7f;
  EachPoint([&](int x, int z, Vec2 place) {
    const float height = ground->Height(x, z) - kWaterLevel;
    const float patchy = FractalNoise(place / 34.f, 2, 5);
    const float woods =
        SmoothStep(treeLine - 0.12f, treeLine + 0.12f, FractalNoise(place / 110.f, 2, 4));
    // Appended without an index, so this must run once for each point, in EachPoint's order.
    woodedness.push_back(woods > 0 && IsGlade(place) ? 0 : woods);
    const Vec2 slope = Vec2(ground->Height(x + 1, z) - ground->Height(x - 1, z),
                            ground->Height(x, z + 1) - ground->Height(x, z - 1)) /
                       (2 * kCellSize);

    ground->Paint(x, z, Biome::kPatches, SmoothStep(0, 0.5f, patchy));
    ground->Paint(x, z, Biome::kUnderTrees, 0.8f * woodedness.back());
    ground->Paint(x, z, Biome::kHeights,
                  SmoothStep(-8, 8, height + 14 * patchy - biome.heightsFrom));
    ground->Paint(x, z, Biome::kCliffs, SmoothStep(0.7f, 1.05f, Length(slope) + 0.35f * patchy));
    // Full up to 0.15 m above the water and gone from 0.8 m, well under the lowest natural land,
    // so sand shows only where water has cut the ground down.
    ground->Paint(x, z, Biome::kShore, 1 - SmoothStep(0.15f, 0.8f, height));
    ground->Paint(x, z, Biome::kTrack, 1 - SmoothStep(0.5f, 5, fromTrack[z * kPoints + x]));
  });
  for (const Circle& yard : yards) {
    EachPoint(yard.center - yard.radius, yard.center + yard.radius, [&](int x, int z, Vec2 place) {
      ground->Paint(x, z, Biome::kTrack,
                    1 - SmoothStep(0.6f, 1.15f, Distance(place, yard.center) / yard.radius));
    });
  }
}

}  // namespace tarvik
