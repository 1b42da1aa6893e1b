/*
 * Supplies the parts from which tutorials are put together: a canvas, a spotlight round a widget,
 * a popup and the button that leads on. The caller joins a spotlight and a popup into a stage and
 * binds the button itself. Spotlights are made inside the widget they mark and so follow its
 * rectangle, while popups belong under the area that `AddCanvas` returns.
 */
#include "content/screens/progress/tutorial_pieces.h"

#include "progression/tutorials/tutorial_canvas.h"

namespace tarvik::Tutorials {
namespace {

constexpr int kOrder = 5;
constexpr float kRim = 14;  ///< of light round the widget
// Long enough for a shade to pass the edge of the screen wherever the widget stands.
constexpr float kBeyondAnyScreen = 4000;

void BuildSpotlight(SceneObject& root, std::optional<Key> key) {
  Widget::Of(root).SetFloating(true).Stretch(-kRim);
  root.Add<Button>().shortcut = key;
  root.Add<TutorialButton>();
  const auto shade = [&](Vec2 from, Vec2 to, Vec2 pivot, Vec2 size) {
    Shape(root, "Shade", Theme::kNight.WithAlpha(0.6f), 0)
        .Box()
        .SetPlacement({from, to, pivot, {0, 0}, size * kBeyondAnyScreen});
  };
  using namespace Anchor;
  // Four shades leave the widget's rectangle clear. Those above and below are 8000 by 4000 units
  // and cover the corners, while those at the sides are only as high as the rectangle. They don't
  // overlap, since doubled shade would be darker.
  shade(kTop, kTop, kBottom, {2, 1});
  shade(kBottom, kBottom, kTop, {2, 1});
  shade(kBottomLeft, kTopLeft, Anchor::kRight, {1, 0});
  shade(kBottomRight, kTopRight, kLeft, {1, 0});
  // The fill is fully clear, so only the outline is drawn.
  const auto frame = Shape(root, "Frame", Theme::kAccent.WithAlpha(0), 8).Fill(-3);
  frame->outlineWidth = 5;
  frame->outlineColor = Theme::kAccent;
}

}  // namespace

SceneObject& AddCanvas() {
  // The overlay is added before the popups, so they are drawn over it and still take touches while
  // it blocks what lies behind.
  const auto canvas = ScreenCanvas("Tutorial", kOrder);
  const auto overlay = Area(canvas, "Overlay").Hidden();
  overlay->blocksPointers = true;
  GUIGroup& group = overlay.Add<GUIGroup>();
  // One stage hides it and the next may show it again in the same frame.
  group.fade = false;
  canvas.Add<TutorialCanvas>().overlay = group;
  return Area(canvas, "Popups");
}

// The spotlight is built under a group that is invisible and takes no touches, so adding it leaves
// the widget looking and working as before.
SceneObject& Spotlight(SceneObject& widget, std::optional<Key> key) {
  const auto unseen = Area(widget, "Unseen").Fill();
  CanvasGroup& group = unseen.Add<CanvasGroup>();
  group.alpha = 0;
  group.interactable = group.blocksPointers = false;
  return Instantiate({"Spotlight", [key](SceneObject& root) { BuildSpotlight(root, key); }},
                     unseen);
}

// One id gives the object's name and both texts: "tour_guns" takes its title from that key and its
// paragraph from "tour_guns_text".
Piece<LineLayout> Popup(SceneObject& parent, const std::string& id) {
  const auto panel = Panel(parent, id).Width(580).At(Anchor::kCenter, {0, 70}).Hidden();
  panel.Object().Get<Image>()->color = Theme::kPage;
  Label(panel, "Title", id, TextStyle::Title).Tint(Theme::kAccent);
  Label(panel, "Text", id + "_text", TextStyle::Paragraph);
  return panel;
}

// Binds no action. The returned button is for the caller to connect, as the garage tour does with
// `CompleteStage`.
Button& AddNext(SceneObject& popup, const Phrase& phrase) {
  const auto next = TextButton(popup, "GoOn", phrase, Look::Primary).Shortcut(Key::Return);
  next.Add<TutorialButton>();
  return next;
}

}  // namespace tarvik::Tutorials
