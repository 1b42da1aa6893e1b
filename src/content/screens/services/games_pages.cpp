/*
 * Builds two pages whose lists are written afresh from the games service. The frame of a page is
 * made once; when the service raises the event for it, the old entries go, a writer puts in new
 * ones, and then the page is shown. The writers keep nothing between calls, so a page shows the
 * state at its opening. Medals serve both pages, for goals reached and for places on the board.
 */
#include <algorithm>

#include "content/screens/services/service_screens.h"
#include "content/templates/animal_templates.h"
#include "data/locale/lang_manager.h"
#include "platform/core/format.h"
#include "platform/core/service.h"
#include "progression/games_services/games_settings.h"
#include "progression/games_services/play_games_greetings_text.h"

namespace tarvik {
namespace {

constexpr int kScoresShown = 20;

GamesService& Games() { return Service<GamesService>(); }

/// A page with a greeting and a list, which is written anew each time that it opens.
struct ListPage {
  Ref<GUIGroup> group;
  Ref<ScrollView> view;

  ListPage(SceneObject& screen, std::string name, const Phrase& title, const Phrase& hint) {
    const Window page = Page(screen, std::move(name), title);
    auto& greeting =
        Label(page.tools, "Greeting").Tint(Theme::kAccent).Add<PlayGamesGreetingsText>();
    greeting.textFormat = "games_greeting";
    greeting.defaultName = "games_hunter";
    Label(page.body, "Hint", hint, TextStyle::Caption);
    group = page.group;
    view = ScrollList(page.body, "List").view;
  }

  void Open(const std::function<void(SceneObject& list)>& write) const {
    // Switched off as well as destroyed, so that an old entry neither shows nor takes up room if
    // it lingers a while.
    for (SceneObject& old : view->content->Children()) old.SetActive(false).Destroy();
    BuildWhole([&] { write(view->content); });
    group->Show();
    // 1 is the top. Without this a page left scrolled down could open there again.
    view->SetVerticalPosition(1);
  }
};

/// A disc that is gold once it is earned.
Piece<Image> Medal(SceneObject& parent, std::string name, bool earned, float size) {
  const auto disc =
      Shape(parent, std::move(name), earned ? Theme::kAccent : Theme::kWell).Size(size, size);
  disc->outlineColor = earned ? kWhite.WithAlpha(0.5f) : Theme::kEdge;
  disc->outlineWidth = 2;
  return disc;
}

Color InkOfMedal(bool earned) { return earned ? Theme::kOnAccent : Theme::kMuted; }

void AddNumberedMedal(SceneObject& parent, std::string name, bool earned, int number) {
  const auto text = Label(Medal(parent, std::move(name), earned, 46), "Number",
                          Verbatim(std::to_string(number)), TextStyle::Caption);
  text.Fill().Align(Anchor::kCenter).Tint(InkOfMedal(earned))->font = Font::Bold;
}

void AddFeat(SceneObject& parent, const std::string& id, const std::string& textId, Icon icon) {
  const bool earned = Games().IsUnlocked(id);
  const auto card = Strip(parent, id).Gap(14);
  Symbol(Medal(card, earned ? "Earned" : "Open", earned, 64), "Icon", icon, 30)
      .Tint(InkOfMedal(earned))
      .At(Anchor::kCenter);
  const auto words = Column(card, "Words").Gap(0).Align(Anchor::kLeft).Grow();
  Label(words, "Title", textId);
  Label(words, "Task", textId + "_task", TextStyle::Caption)->wrap = true;
}

// The comma is left out while the title is still empty, so one animal gives "A" and two give "A,
// B".
std::string TitleOf(const GamesSettings::KillGroup& group) {
  std::string title;
  for (const AnimalType type : group.animals) {
    title += (title.empty() ? "" : ", ") + Localized(Format("species_{0}", NameOf(type)));
  }
  return title;
}

// Both lists of the group must have an entry: the first animal gives the picture, and the last
// counted goal gives the kills.
void AddKillGroup(SceneObject& parent, const GamesSettings::KillGroup& group) {
  const auto card = Strip(parent, group.id).Gap(16);
  Picture(card, "Picture", SpeciesPicture(std::string(NameOf(group.animals.front()))), {132, 110});
  const auto details = Column(card, "Details").Gap(8).Align(Anchor::kLeft).Grow();

  const int kills = Games().StepsDone(group.counted.back().id);
  // Finds the nearest open goal only if `counted` goes up in steps, as the search stops at the
  // first one that is larger than the kills.
  const auto next =
      std::ranges::find_if(group.counted, [&](const auto& goal) { return goal.steps > kills; });
  // With goals of 10 and 50, no kills read "0 / 1", for the medal of the first kill; 7 read "7 /
  // 10", 10 read "10 / 50", and 60 read "60 / 60" with a full bar. This also keeps a 0 out of the
  // division below.
  const int goal = kills == 0 ? 1 : next == group.counted.end() ? kills : next->steps;
  const auto heading = Row(details, "Heading");
  Label(heading, "Title", Verbatim(TitleOf(group)), TextStyle::Heading).Grow();
  Label(heading, "Count", Verbatim(Format("{0} / {1}", kills, goal)), TextStyle::Caption);
  ProgressBar(details, "Progress").Height(8)->SetValue(static_cast<float>(kills) / goal);

  const auto medals = Row(details, "Medals");
  AddNumberedMedal(medals, group.firstKill, Games().IsUnlocked(group.firstKill), 1);
  for (const auto& [id, steps] : group.counted)
    AddNumberedMedal(medals, id, Games().IsUnlocked(id), steps);
}

void WriteAchievements(SceneObject& list) {
  const GamesSettings& settings = GamesSettings::Instance();
  const auto feats = Grid(list, "Feats", 3, {kFit, 104});
  AddFeat(feats, settings.tutorialAchievement, "feat_tutorial", Icon::Study);
  AddFeat(feats, settings.findAchievement, "feat_find", Icon::Binoculars);
  AddFeat(feats, settings.yetiAchievement, "feat_yeti", Icon::Snow);
  const auto groups = Grid(list, "Groups", 2, {kFit, 132});
  for (const GamesSettings::KillGroup& group : settings.killGroups) AddKillGroup(groups, group);
}

void AddScore(SceneObject& list, int place, const GamesService::Score& score) {
  constexpr int kPodium = 3;
  const auto row = Strip(list, Format("Place{0}", place)).Gap(20);
  // The first three places count as earned, which makes their medals gold.
  AddNumberedMedal(row, "Place", place <= kPodium, place);
  const std::string player = score.player.empty() ? Localized("games_hunter") : score.player;
  // A name is the player's own text, so it is shown letter for letter, tags and all.
  Label(row, "Player", Verbatim(player), TextStyle::Heading).Grow()->markup = false;
  Label(row, "Date", Verbatim(score.date), TextStyle::Caption);
  Label(row, "Points", Verbatim(std::to_string(score.points)), TextStyle::Number)
      .Width(150)
      .Align(Anchor::kRight);
  Symbol(row, "Icon", Icon::Coins, 24).Tint(Theme::kAccent);
}

void WriteScores(SceneObject& list, const std::string& board) {
  int place = 0;
  for (const GamesService::Score& score : Games().BestScores(board, kScoresShown))
    AddScore(list, ++place, score);
  // The counter also tells whether a row was written. An empty board gets a notice in place of the
  // rows.
  if (place > 0) return;
  const auto empty = Column(list, "Empty").Height(440).Align(Anchor::kCenter);
  Symbol(empty, "Icon", Icon::Trophy, 96).Tint(Theme::kButton);
  Label(empty, "Label", "leaderboard_empty", TextStyle::Heading).Align(Anchor::kCenter);
}

}  // namespace

void AddAchievementsPage(SceneObject& screen) {
  const ListPage page(screen, "Achievements", "achievements_title", "achievements_hint");
  // Takes a copy of `page`, as the local one ends with this function while the event goes on
  // calling.
  Games().onShowAchievements.Add(page.group, [page] { page.Open(WriteAchievements); });
}

void AddLeaderboardPage(SceneObject& screen) {
  const ListPage page(screen, "Leaderboard", "leaderboard_title", "leaderboard_hint");
  // The id of the board comes with the event, so the page is not bound to one leaderboard.
  Games().onShowLeaderboard.Add(page.group, [page](const std::string& board) {
    page.Open([&](SceneObject& list) { WriteScores(list, board); });
  });
}

}  // namespace tarvik
