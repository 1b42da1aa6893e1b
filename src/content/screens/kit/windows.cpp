/*
 * Builds the two kinds of window, a dialog on a dimmed backdrop and a page that fills its parent.
 * Both start as a hidden `Veil` whose `GUIGroup` shows and hides the whole, and both return that
 * group with the title, the tools row, the body and the close button for the caller to fill and
 * connect.
 */
#include "content/screens/kit/windows.h"

#include "content/screens/kit/motions.h"
#include "data/app/back_button.h"

namespace tarvik {
namespace {

Piece<GUIGroup> Veil(SceneObject& parent, std::string name, Color color) {
  const auto veil = Shape(parent, std::move(name), color, 0).Fill().Hidden();
  // The backdrop stops touches, so that what lies behind an open window does not react.
  veil.Box().blocksPointers = true;
  veil.Add<CanvasGroup>();
  return veil.Add<GUIGroup>();
}

Piece<Button> CloseButton(SceneObject& header, Icon icon, GUIGroup& group) {
  const auto close = IconButton(header, "Close", icon, Look::Plain);
  close->onClick.Add(group, &GUIGroup::Hide);
  close.Add<BackButton>();
  return close;
}

}  // namespace

Window Dialog(SceneObject& parent, std::string name, const Phrase& title, float width) {
  const auto group = Veil(parent, std::move(name), kBlack.WithAlpha(0.55f));
  const auto panel = Panel(group, "Panel").Width(width).Pad({28, 18, 28, 28});
  panel.Object().Get<Image>()->color = Theme::kNight.Shaded(1.3f).WithAlpha(0.97f);
  panel.Add<PopIn>();
  const auto header = Row(panel, "Header");
  // The growing title pushes the tools and the close button to the far end of the header.
  const auto label = Label(header, "Title", title, TextStyle::Title).Grow();
  const auto tools = Row(header, "Tools");
  const auto close = CloseButton(header, Icon::Close, group);
  Divider(panel);
  // The body is created within this return, after the divider, and therefore lies below it.
  return {group, label, tools, Column(panel, "Body").Pad({0, 6, 0, 0}).Grow(), close};
}

Window Page(SceneObject& parent, std::string name, const Phrase& title, Color backdrop) {
  const auto group = Veil(parent, std::move(name), backdrop);
  const auto sheet = Column(group, "Sheet").Fill(Theme::kMargin).Gap(16);
  const auto header = Row(sheet, "Header").Gap(18);
  // Here the close button is made before the title, so it leads the header as a back arrow.
  const auto close = CloseButton(header, Icon::ChevronLeft, group);
  const auto label = Label(header, "Title", title, TextStyle::Title).Grow();
  const auto tools = Row(header, "Tools");
  return {group, label, tools, Column(sheet, "Body").Grow(), close};
}

}  // namespace tarvik
