/*
 * Drives four platform services through their public calls: analytics, outgoing links and shared
 * pictures, adverts, and the games service with its achievements and score boards. Effects are
 * read back from what a player or the system would get, such as files in the data folder, callback
 * answers collected in vectors, or the game clock. Order matters in the games tests, since calls
 * made before SignIn are refused and progress is checked again after a Restart. Several tests
 * gather the answers of a whole sequence and compare them once at the end, so an extra callback
 * fails them as surely as a missing one.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/core/service.h"
#include "platform/input/input.h"
#include "platform/input/input_feed.h"
#include "platform/render/texture.h"
#include "platform/services/games_service.h"
#include "platform/services/house_advert.h"
#include "platform/services/sharing.h"
#include "support/analytics_file.h"
#include "support/engine_test.h"

namespace tarvik {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using ServicesTest = EngineTest;

TEST_F(ServicesTest, AnalyticsWriteOneLineForEachEventIntoBoundedFiles) {
  Analytics::Send("start");
  Analytics::Send("shot", {{"gun", "a \"b\"\nc"}, {"animal", "Волк"}});
  EXPECT_THAT(SentEvents(), ElementsAre("start", "shot gun=a \"b\"\nc animal=Волк"));

  // These 80 events carry 10,000 characters each, about 800,000 bytes, to push the log past its
  // limit. The event sent afterwards must still be the last one read back, so dropping old text
  // may not cost the newest line.
  for (int i = 0; i < 80; ++i) Analytics::Send("bulk", {{"text", std::string(10'000, 'x')}});
  Analytics::Send("last");
  EXPECT_EQ(SentEvents().back(), "last");
  uintmax_t total = 0;
  for (const auto& file : std::filesystem::directory_iterator(dataFolder.Path()))
    total += file.file_size();
  // The lower bound shows that reaching the limit does not throw nearly everything away; the upper
  // one leaves room for two full files.
  EXPECT_GT(total, Analytics::kMaxFileSize / 2);
  EXPECT_LE(total, 2 * Analytics::kMaxFileSize);
}

TEST_F(ServicesTest, OnlyWebAndMailAddressesAreOpened) {
  std::vector<std::string> opened;
  Links::OnOpen().Add([&](const std::string& address) { opened.push_back(address); });
  // Each entry breaks one rule: no text, a scheme with nothing behind it, a scheme other than web
  // or mail, a leading space, or a character such as a backtick, blank or line break inside.
  for (const char* address :
       {"", "https://", "file:///etc/passwd", "/bin/sh", "--help", "javascript:alert(1)",
        " https://example.com", "https://example.com/`id`", "https://example.com/a b",
        "mailto:a@example.com\nBcc: b"}) {
    EXPECT_FALSE(Links::Open(address)) << address;
  }
  const std::vector<std::string> good{"http://example.com", "https://example.com/a?b=1&c=%20#d",
                                      "mailto:a@example.com"};
  for (const std::string& address : good) EXPECT_TRUE(Links::Open(address));
  // The listener was added before the refused addresses were tried, so equality also proves that
  // none of them was announced.
  EXPECT_EQ(opened, good);

  // Where the system cannot open it, the address is not reported as opened.
  Links::SetOpener([](const std::string&) { return false; });
  EXPECT_FALSE(Links::Open(good[0]));
  // Escaping works on UTF-8 bytes: the one letter Я becomes the two escapes %D0%AF, while the full
  // stop stays as it is.
  EXPECT_EQ(Links::Escape("a b&c=1.2\nЯ"), "a%20b%26c%3D1.2%0A%D0%AF");
}

TEST_F(ServicesTest, ASharedPictureIsReadTheRightWayUp) {
  const ShareSheet::Content content{.imagePath = Application::DataPath("picture.png")};
  EXPECT_EQ(content.LoadImage(), nullptr);
  Texture picture(3, 2, kBlack);
  // One white pixel in the second of two rows gives the direction away: a flipped picture would
  // show it at (2, 0) instead of (2, 1).
  picture.SetPixel(2, 1, kWhite);
  ASSERT_TRUE(picture.SavePng(content.imagePath));
  EXPECT_EQ(content.LoadImage()->Pixel(2, 1).r, 1);
  EXPECT_EQ(content.LoadImage()->Pixel(2, 0).r, 0);
}

TEST_F(ServicesTest, AnAdvertHoldsTheGameAndCountsOnlyWhileItIsSeen) {
  auto& advert = SceneObject::Create("Advert").Add<HouseAdvert>();
  advert.videoLength = 5;
  std::vector<bool> endings;
  const auto play = [&] {
    return advert.Play(HouseAdvert::Kind::Rewarded,
                       [&](bool watched) { endings.push_back(watched); });
  };

  Input::CapturePointer(true);
  ASSERT_TRUE(play());
  // A second advert is refused while one is showing, and its callback is not kept: the final list
  // has no entry for it.
  EXPECT_FALSE(play());
  EXPECT_FALSE(Input::IsPointerCaptured());
  InputFeed::Pause(true);
  // Steps taken during the pause do not count towards the video. Of the 600 + 290 steps so far
  // only 290 count, so the advert of length 5 is still playing; it ends within the next 20.
  Step(600);
  InputFeed::Pause(false);
  Step(290);
  EXPECT_TRUE(advert.IsPlaying());
  // The game clock has not moved in all those steps, which is how the advert holds the game.
  EXPECT_EQ(Time::Now(), 0);
  Step(20);
  EXPECT_GT(Time::Now(), 0);

  // A game that is paused behind it stays paused.
  ASSERT_TRUE(play());
  // The scale is set while the advert is up. Closing must leave this 0 alone and not put back the
  // running speed.
  Time::SetScale(0);
  advert.Close();
  // Closing again does nothing: the list ends with a single false for the advert that was cut
  // short, after the true of the one watched to its end.
  advert.Close();
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_THAT(endings, ElementsAre(true, false));
}

struct GamesServiceTest : EngineTest {
  std::string name = "Ann";
  std::vector<bool> answers;
  GamesService::Answer note = [this](bool answer) { answers.push_back(answer); };

  // Fetches the service afresh and sets it up on each call, so one created by a Restart also has
  // its catalog. The name is read through the lambda when needed, so a test can change player by
  // assigning to it.
  GamesService& Games() {
    auto& games = Service<GamesService>();
    games.catalog = {{{"ten", 10}, {"once"}}, {"best", "other"}};
    games.playerName = [this] { return name; };
    return games;
  }
};

TEST_F(GamesServiceTest, AchievementsOnlyGrowAndOutlastARestart) {
  Games().Increment("ten", 1, note);
  Games().SignIn(note);
  Games().Increment("unknown", 1, note);
  Games().Increment("ten", -1, note);
  // In order: refused before sign-in, signed in, unknown achievement, negative step count.
  EXPECT_THAT(answers, ElementsAre(false, true, false, false));

  Games().Increment("ten", 3, note);
  // 10 percent of 10 steps is 1, less than the 3 already done, so the count stays at 3.
  Games().ReportProgress("ten", 10, note);
  EXPECT_EQ(Games().StepsDone("ten"), 3);
  // 95 percent of 10 steps is 9.5, rounded down to 9, so an achievement is not unlocked early. For
  // the same reason 99 percent leaves "once" locked.
  Games().ReportProgress("ten", 95, note);
  Games().ReportProgress("once", 99, note);
  Restart();
  Games().SignIn(note);
  EXPECT_EQ(Games().StepsDone("ten"), 9);
  EXPECT_FALSE(Games().IsUnlocked("ten") || Games().IsUnlocked("once") ||
               Games().IsUnlocked("unknown"));

  // Adding INT_MAX to the 9 stored steps would overflow an int; the count must stop at the 10 of
  // the catalog.
  Games().Increment("ten", INT_MAX, note);
  Games().ReportProgress("once", 100, note);
  EXPECT_EQ(Games().StepsDone("ten"), 10);
  EXPECT_TRUE(Games().IsUnlocked("ten") && Games().IsUnlocked("once"));
}

TEST_F(GamesServiceTest, ABoardKeepsEachPlayersBestOfEachDay) {
  Time::SetUtc(1'750'000'000);
  Games().SignIn(note);
  // Of three scores on one day just the 400 is kept, although a lower one follows it.
  for (const int points : {100, 400, 200}) Games().ReportScore("best", points, note);
  Games().ReportScore("other", 999, note);
  // One day later, 86,400 seconds, the same player gets a second row, even with fewer points than
  // the day before.
  Time::SetUtc(1'750'000'000 + 86'400);
  Games().ReportScore("best", 300, note);
  // A name with a quote and SQL in it must come back unchanged as plain data, with the table still
  // there.
  name = "x'); DROP TABLE scores; --";
  Games().ReportScore("best", 500, note);
  EXPECT_THAT(Games().BestScores("best", 9),
              ElementsAre(FieldsAre(name, 500, "2025-06-16"), FieldsAre("Ann", 400, "2025-06-15"),
                          FieldsAre("Ann", 300, "2025-06-16")));
  EXPECT_EQ(Games().BestScores("best", 2).size(), 2u);
}

TEST_F(GamesServiceTest, AFileThatCannotBeOpenedFailsTheSignInAndADamagedOneIsReplaced) {
  const std::string path = Application::DataPath(GamesService::kFileName);
  // A folder in the place of the file makes opening fail, which gives the first false. It must be
  // removed before the damaged file can be written under the same name.
  std::filesystem::create_directory(path);
  Games().SignIn(note);
  std::filesystem::remove(path);
  dataFolder.Write(std::string(GamesService::kFileName), std::string(5000, 'x'));
  Games().SignIn(note);
  Games().Increment("ten", 1, note);
  EXPECT_THAT(answers, ElementsAre(false, true, true));
}

}  // namespace
}  // namespace tarvik
