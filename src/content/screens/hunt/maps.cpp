/*
 * Builds the minimap in the corner and the full map in a dialog, both through AddMap. A map ties
 * the level to its picture by pairs of corner points, one in the world and one on the picture,
 * from which a GPSNavigator can place things. BuildMaps needs a HuntScreen that is already
 * complete, stores both navigators in its holder and links the minimap's button to the dialog.
 */
#include "content/screens/hunt/maps.h"

#include "content/levels/level.h"
#include "content/templates/map_markers.h"
#include "hunt/hud/game_ui_holder.h"
#include "hunt/map/gps_navigator.h"

namespace tarvik {
namespace {

// Canvas units.
constexpr float kMinimapSize = 190;
constexpr float kFullMapSize = 550;
// Also the size of the player's arrow, on the full map as well as on the minimap.
constexpr float kMarkerSize = 26;
constexpr float kFullMapMarkerSize = 34;

constexpr float kMinimapReach = 130;  ///< metres from the player to the rim
constexpr float kArrowSlant = 45;     ///< degrees: the icon points to the north-east

void BuildMarker(SceneObject& root, float size) {
  Widget::Of(root).SetSize(Vec2(size));
  Shape(root, "Backing", Theme::kNight.WithAlpha(0.8f)).Fill();
  Picture(root, "Symbol").Fill(4.5f);
}

/// A corner of the level, given as fractions of it.
GPSNavigator::GPSPoint Corner(SceneObject& survey, SceneObject& picture, Vec2 corner, float size) {
  // The level runs from 0 to Level::kSize on x and z, while the picture is measured from its
  // centre. With a size of 190 the bottom right corner (1, 0) becomes (kSize, 0, 0) in the world
  // and (95, -95) on the picture.
  return {survey.AddChild("Corner", Vec3(corner.x, 0, corner.y) * Level::kSize),
          picture.AddChild("Corner", {(corner - 0.5f) * size, 0})};
}

/// Fills `parent`, which is `size` across, with a map that shows the whole level at zoom 1.
GPSNavigator& AddMap(SceneObject& parent, const Level& level, float size, float cornerRadius,
                     float markerSize) {
  const auto window = Shape(parent, "Window", Theme::kNight, cornerRadius).Fill();
  window.Add<Mask>().cornerRadius = cornerRadius;
  auto& map = window.Add<GPSNavigator>();
  map.maskRect = window.Box();
  map.minimapRect = Picture(window, "Land", level.Map(), Vec2(size));
  map.container = Area(window, "Markers");
  map.objectTemplate = {"Marker",
                        [markerSize](SceneObject& root) { BuildMarker(root, markerSize); }};

  // Holds world positions, so it stands in the scene by itself and not under the canvas. Each call
  // of AddMap makes its own.
  SceneObject& survey = SceneObject::Create("Survey");
  // Three corners are enough: the two along the bottom give the width, and the two on the right
  // give the height.
  map.bottomLeft = Corner(survey, map.minimapRect, Anchor::kBottomLeft, size);
  map.bottomRight = Corner(survey, map.minimapRect, Anchor::kBottomRight, size);
  map.topRight = Corner(survey, map.minimapRect, Anchor::kTopRight, size);

  map.positionRect = Shape(window, "Arrow", Theme::kText).Size(kMarkerSize, kMarkerSize);
  Symbol(map.positionRect, "Icon", Icon::Navigate, 17)
      .Tint(Theme::kNight)
      .At(Anchor::kCenter, {-1, -1});
  // Takes out the slant drawn into the icon, so that its tip and not its upper edge shows the
  // player's heading.
  map.rotationOffset.y = -kArrowSlant;

  // A child of `parent` and not of the window, since the window's mask would cut off the part that
  // reaches beyond it.
  const auto rim = Shape(parent, "Rim", kClear, cornerRadius).Fill(-2);
  rim->outlineColor = Theme::kButton.WithAlpha(1);
  rim->outlineWidth = 4;
  return map;
}

void AddLegend(SceneObject& column) {
  using namespace MapMarkers;
  for (const Style& style : {kCamp, kUnloading, kCar, kTrap, kHunter, kGame, kQuestGame, kBagged}) {
    const auto line = Row(column, "Key").Height(44);
    // Circles are drawn smaller, but every symbol keeps a box 30 wide, so the names still line up.
    const float size = style.icon == Icon::Circle ? 14 : 26;
    Picture(line, "Symbol", style.icon, {30, size}).Tint(style.color);
    Label(line, "Name", style.name).Grow();
  }
}

GUIGroup& AddFullMap(const HuntScreen& screen, const Level& level) {
  const Window dialog = HuntDialog(screen.windows, "FullMap", level.title, 980);
  // The minimap's button has the same key, so M both opens and closes the map.
  dialog.close.Shortcut(Key::M);
  const auto halves = Row(dialog.body, "Halves").Gap(28);
  SceneObject& frame = AddWidget(halves, "Map", Vec2(kFullMapSize)).Object();
  GPSNavigator& map = screen.holder->fullMap =
      AddMap(frame, level, kFullMapSize, Theme::kRadius, kFullMapMarkerSize);
  map.maxZoomFactor = 3;
  map.zoomSpeed = 0.008f;
  // Added after the map, so this surface lies over it and receives the gestures.
  DragSurface(frame, "Pinch")->onPinch.Add(map, &GPSNavigator::Gesture_onZoom);

  const auto side = Column(halves, "Side").Grow().Gap(8);
  AddLegend(side);
  Spacer(side);
  const auto zoom = Row(side, "Zoom");
  IconButton(zoom, "ZoomOut", Icon::ZoomOut, Look::Plain)->onClick.Add(map, &GPSNavigator::ZoomOut);
  IconButton(zoom, "ZoomIn", Icon::ZoomIn, Look::Plain)->onClick.Add(map, &GPSNavigator::ZoomIn);
  return dialog.group;
}

}  // namespace

void BuildMaps(const HuntScreen& screen, const Level& level) {
  const auto disc = IconButton(screen.corner, "Minimap", Icon::None, Look::Bare, kMinimapSize);
  // The pause button is already in this row, and index 0 puts the minimap to its left.
  disc.Object().SetSiblingIndex(0);
  GPSNavigator& map = screen.holder->miniMap =
      AddMap(disc, level, kMinimapSize, Theme::kRound, kMarkerSize);
  map.type = GPSNavigator::MapType::DYNAMIC;
  // Zoom 1 shows the whole level, so this factor leaves 2 * 130 = 260 metres across the disc. A
  // level 1300 across would get a factor of 5.
  map.maxZoomFactor = Level::kSize / (2 * kMinimapReach);
  // AddFullMap runs right here, so the dialog is built once with the screen, and a click merely
  // shows it.
  disc.Shortcut(Key::M)->onClick.Add(AddFullMap(screen, level), &GUIGroup::Show);
}

}  // namespace tarvik
