/*
 * Builds the sheet for sharing and the dialog for rating. The sheet is filled from the content
 * that the open event brings, and is shown after that, so nothing is left from the time before. In
 * the rating dialog an `AppRater` holds the threads: the entry button opens it, the row of stars
 * reports to it, and it is given the window and both answer buttons.
 */
#include "content/screens/services/service_screens.h"
#include "platform/core/format.h"
#include "platform/services/sharing.h"
#include "progression/ads/ads_manager_v2.h"
#include "progression/sharing/app_rater.h"

namespace tarvik {
namespace {

constexpr int kStars = 5;

/// Shows what there is to pass on, and where the picture was put.
class ShareView : public Component {
 public:
  Ref<GUIGroup> group;
  Ref<Text> title;
  Ref<Image> picture;
  Ref<Text> message;
  Ref<SceneObject> file;
  Ref<Text> path;

  void Show(const ShareSheet::Content& content) {
    title->SetText(content.title);
    message->SetText(content.text);
    path->SetText(content.imagePath);
    picture->sprite = content.LoadImage();
    // The picture and the path to it come and go together, by whether a sprite was loaded. Both
    // are set each time, so that they return after content without a picture.
    for (SceneObject* part : {&picture->Object(), file.Get()})
      part->SetActive(static_cast<bool>(picture->sprite));
    group->Show();
  }
};

void AddStar(SceneObject& bar, int number) {
  const auto star = IconToggle(bar, Format("Star{0}", number), Icon::Star, 88);
  // The pale star is there whether the toggle is on or off; the gold one belongs to the mark for
  // on.
  IconOf(star).color = Theme::kMuted.WithAlpha(0.45f);
  Symbol(star->onMark, "Icon", Icon::Star, 50).Tint(Theme::kAccent).At(Anchor::kCenter);
  star->onMark->SetSiblingIndex(1);
}

}  // namespace

void AddShareSheet(SceneObject& screen) {
  // The title stays empty here, as `Show` takes it from the content.
  const Window dialog = Dialog(screen, "ShareSheet", {}, 720);
  auto& view = screen.Add<ShareView>();
  view.group = dialog.group;
  view.title = dialog.title;
  view.picture = Picture(dialog.body, "Picture").Height(290);
  view.message = Label(Card(dialog.body, "Message"), "Text", {}, TextStyle::Paragraph);
  view.file = Column(dialog.body, "File").Gap(0);
  Label(view.file, "Label", "share_saved", TextStyle::Caption);
  view.path = Label(view.file, "Path", {}, TextStyle::Caption).Tint(Theme::kText);
  // A path is plain text: a tag in a folder name must not be read as markup.
  view.path->markup = false;
  ShareSheet::OnOpen().Add(view, &ShareView::Show);
}

void AddRatingDialog(SceneObject& screen, Button& entry) {
  const Window dialog = Dialog(screen, "Rating", "rate_title");
  auto& rater = screen.Add<AppRater>();
  rater.mainUI = dialog.group;
  rater.email = Drumo::AdsSettingsV2::Instance().supportEmail;
  entry.onClick.Add(rater, &AppRater::Show);

  Label(dialog.body, "Question", "rate_question", TextStyle::Paragraph).Align(Anchor::kCenter);
  const auto stars = Row(dialog.body, "Stars").Align(Anchor::kCenter).Pad({0, 8});
  for (int number = 1; number <= kStars; ++number) AddStar(stars, number);
  stars.Add<RatingBar>().onRatingChanged.Add(rater, &AppRater::OnRatingChanged);

  // Of a set height, so that the stars stay under the finger when an answer appears.
  const auto answers = Row(dialog.body, "Answers").Height(Theme::kTouch);
  // Has no `Hide`, unlike the two answers below, so this click leaves the dialog open.
  TextButton(answers, "MoreGames", "rate_more", Look::Plain, Icon::Gamepad)
      .Grow()
      ->onClick.Add(screen.Add<Drumo::AdsV2Helper>(), &Drumo::AdsV2Helper::OpenDeveloperPage);
  const auto answer = [&](std::string name, const Phrase& phrase, Icon icon,
                          void (AppRater::*act)()) {
    const auto button = TextButton(answers, std::move(name), phrase, Look::Primary, icon).Grow();
    // Two listeners on one click: the act of the answer, and the closing of the dialog.
    button->onClick.Add(rater, act);
    button->onClick.Add(rater, &AppRater::Hide);
    return button;
  };
  rater.emailButton = answer("Write", "rate_write", Icon::Mail, &AppRater::SendEmail);
  rater.rateButton = answer("Rate", "rate_store", Icon::ThumbsUp, &AppRater::OpenMarketPage);
}

}  // namespace tarvik
