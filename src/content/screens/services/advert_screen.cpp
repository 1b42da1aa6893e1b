/*
 * Keeps one advert canvas ready, hidden until it is needed. A `HouseAdvert` on the canvas runs the
 * clock and raises its start and end; the view on the cover answers the start with the next
 * poster, then reads the time left back from the advert in each late frame. The cover is hidden in
 * answer to the end event, so the close button speaks to the advert and not to the view.
 */
#include <cmath>

#include "content/art/animals/animal_model.h"
#include "content/screens/kit/motions.h"
#include "content/screens/services/service_screens.h"
#include "data/app/back_button.h"
#include "platform/core/format.h"
#include "platform/render/picture.h"
#include "platform/scene/resources.h"
#include "platform/services/house_advert.h"
#include "progression/ads/ads_settings_v2.h"

namespace tarvik {
namespace {

constexpr int kInFrontOfAll = 1000;

/// One of the things that the game has to say for itself.
struct Poster {
  std::string id;  ///< its texts are this and "_title" or "_text"
  Color sky;
  Template subject;
};

// The builder keeps the bare pointer and not the letters, so `species` must outlive the template.
// String literals, as passed below, do.
Template AnimalModelOf(const char* species) {
  return {species, [species](SceneObject& root) { BuildAnimalModel(root, species); }};
}

/// Shows the next poster for each advert, and counts its seconds down.
class AdvertView : public Component {
 public:
  Ref<HouseAdvert> advert;
  Ref<SceneObject> posters;
  Ref<Text> seconds;
  Ref<Slider> progress;
  Ref<SceneObject> rewardNote;

  void Show(HouseAdvert::Kind kind) {
    // One pass puts the new poster on and the last one off. The posters come in the order of the
    // children: 0, 1, 2, then 0 again. There must be at least one, as the remainder below is
    // undefined for 0.
    for (int i = 0; i < posters->ChildCount(); ++i) posters->Child(i).SetActive(i == next);
    next = (next + 1) % posters->ChildCount();
    rewardNote->SetActive(kind == HouseAdvert::Kind::Rewarded);
    Object().SetActive(true);
    // Fills in the seconds and the bar at once, so that the cover does not come up with the
    // figures of the advert before.
    OnLateFrame();
  }
  void Hide() { Object().SetActive(false); }

 private:
  void OnLateFrame() override {
    // Rounded up: 4.2 seconds left read as 5, and 0 shows once the time is used up.
    seconds->SetText(Format("{0:0}", std::ceil(advert->SecondsLeft())));
    // Fills as the time runs out: 15 of 20 seconds left give 1 - 0.75 = 0.25.
    progress->SetValue(1 - advert->SecondsLeft() / advert->Length());
  }

  int next = 0;
};

void AddPoster(SceneObject& parent, const Poster& poster) {
  const auto sheet = Shape(parent, poster.id, poster.sky, 0).Fill();
  sheet->bottomTint = kWhite.Shaded(0.3f);
  const auto row = Row(sheet, "Row").Size(1120, 460).Gap(30).At(Anchor::kCenter);

  const auto words = Column(row, "Words").Width(500).Align(Anchor::kLeft);
  Label(words, "Name", Verbatim("TARVIK"), TextStyle::Display).Tint(Theme::kAccent)->fontSize = 96;
  Label(words, "Title", poster.id + "_title", TextStyle::Title)->wrap = true;
  Label(words, "Text", poster.id + "_text", TextStyle::Paragraph)->fontSize = 26;

  const auto stage = Area(row, "Stage").Grow();
  Shape(stage, "Sun", kWhite.WithAlpha(0.16f)).Size(440, 440).At(Anchor::kCenter);
  Picture(stage, "Picture", PictureOf(poster.subject, {.width = 768, .height = 600}))
      .Fill()
      .Add<PopIn>();
}

}  // namespace

void BuildAdvertScreen() {
  const auto screen = ScreenCanvas("Advert", kInFrontOfAll);
  const auto cover = Area(screen, "Cover").Hidden();
  cover.Box().blocksPointers = true;
  auto& view = cover.Add<AdvertView>();
  // On the screen and not on the cover, since `Hide` switches the cover off between adverts.
  view.advert = screen.Add<HouseAdvert>();
  const auto& settings = Drumo::AdsSettingsV2::Instance();
  view.advert->interstitialLength = settings.houseInterstitialSeconds;
  view.advert->videoLength = settings.houseVideoSeconds;
  view.advert->onStarted.Add(view, &AdvertView::Show);
  view.advert->onEnded.Add(view, &AdvertView::Hide);

  view.posters = Area(cover, "Posters");
  for (const Poster& poster :
       {Poster{"advert_online", Color::Hex(0x3F7A63), AnimalModelOf("Stag")},
        {"advert_cars", Color::Hex(0x3F6F96), Resources::LoadTemplate("Models/Cars/truck")},
        {"advert_lands", Color::Hex(0xA8603A), AnimalModelOf("Elephant")}}) {
    AddPoster(view.posters, poster);
  }

  Label(Chip(cover, "Notice").Pin(Anchor::kTopLeft, {0, 10}), "Label", "advert_notice");
  const auto corner = Row(cover, "Corner").Pin(Anchor::kTopRight);
  view.seconds = Readout(corner, "Seconds", Icon::Clock);
  const auto skip = IconButton(corner, "SkipAdvert", Icon::Close);
  skip->onClick.Add(view.advert, &HouseAdvert::Close);
  skip.Add<BackButton>();

  const auto foot = Column(cover, "Foot").Width(760).Pin(Anchor::kBottom, {0, 16});
  view.rewardNote = Label(foot, "RewardNote", "advert_reward", TextStyle::Hud);
  view.progress = ProgressBar(foot, "Progress");
}

}  // namespace tarvik
