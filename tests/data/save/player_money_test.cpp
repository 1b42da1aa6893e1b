/*
 * Follows a purse from its stored balance to its events and coin sound. The balance lives in the
 * preferences as Base64 text, and the default stands in when there is none or it cannot be
 * decoded. Adding and spending go through checks for zero, refusal and overflow before anything is
 * stored or announced.
 */
#include "data/save/player_money.h"

#include <gmock/gmock.h>

#include "platform/audio/audio_source.h"
#include "platform/storage/preferences.h"
#include "support/engine_test.h"

namespace tarvik {
namespace {

using testing::ElementsAre;

class PlayerMoneyTest : public EngineTest {
 protected:
  static constexpr char kKey[] = "929481820";

  PlayerMoneyTest() {
    // The purse is completed before it starts, so the handlers hear the opening balance, the "500"
    // expected first below.
    BuildWhole([this] {
      SceneObject& purse = SceneObject::Create("Money");
      coins = purse.Add<AudioSource>();
      coins->clip = std::make_shared<AudioClip>("Coins", 1);
      money = purse.Add<PlayerMoney>();
      money->defaultMoney = 500;
      money->withSound = true;
      money->onMoneyUpdate.Add([this](const std::string& text) { shown.push_back(text); });
      money->onMoneyChanged.Add([this](int amount) { changes.push_back(amount); });
    });
  }

  Ref<PlayerMoney> money;
  Ref<AudioSource> coins;
  std::vector<std::string> shown;
  std::vector<int> changes;
};

// The text encodes four bytes, lowest first: 500 is 0x1F4, bytes F4 01 00 00, hence "9AEAAA==".
TEST_F(PlayerMoneyTest, TheBalanceIsStoredAsBase64) {
  const std::pair<int, const char*> cases[] = {
      {0, "AAAAAA=="},     {1, "AQAAAA=="},    {100, "ZAAAAA=="},
      {500, "9AEAAA=="},   {1000, "6AMAAA=="}, {1250, "4gQAAA=="},
      {10000, "ECcAAA=="}, {-1, "/////w=="},   {-100, "nP///w=="}};
  for (const auto& [balance, text] : cases) {
    money->SetMoney(balance);
    EXPECT_EQ(Preferences::GetString(kKey), text);
    EXPECT_EQ(money->Money(), balance);
  }
}

TEST_F(PlayerMoneyTest, OnlyARealChangeIsStoredAnnouncedAndHeard) {
  // Adding zero and a refused purchase of 501 from 500 must not even store the default.
  money->AddMoney(0);
  EXPECT_FALSE(money->GetMoney(501));
  EXPECT_FALSE(Preferences::HasKey(kKey));
  EXPECT_FALSE(coins->IsPlaying());

  money->AddMoney(250);
  EXPECT_TRUE(money->GetMoney(50));
  EXPECT_TRUE(coins->IsPlaying());
  coins->Stop();
  // Emptying the purse is announced as a change of -700 but makes no sound.
  money->GetAll();
  EXPECT_FALSE(coins->IsPlaying());
  EXPECT_THAT(shown, ElementsAre("500", "750", "700", "0"));
  EXPECT_THAT(changes, ElementsAre(250, -50, -700));
}

TEST_F(PlayerMoneyTest, TestModeNeverRefuses) {
  money->debug = true;
  // 500 - 600 gives -100. Emptying then leaves the debt, and the display shows "INF" instead of a
  // number.
  EXPECT_TRUE(money->GetMoney(600));
  money->GetAll();
  EXPECT_EQ(money->Money(), -100);
  EXPECT_EQ(shown.back(), "INF");
}

TEST_F(PlayerMoneyTest, SumsSaturate) {
  money->AddMoney(INT32_MAX);
  EXPECT_EQ(money->Money(), INT32_MAX);
  // Starts below zero, so that adding INT32_MIN would overflow downwards. Emptying next is
  // delicate too: the negative of INT32_MIN does not fit in an int.
  money->SetMoney(-5);
  money->AddMoney(INT32_MIN);
  EXPECT_EQ(money->Money(), INT32_MIN);
  money->GetAll();
  EXPECT_EQ(money->Money(), 0);
}

TEST_F(PlayerMoneyTest, AnUndecodableBalanceIsLoggedAndReadAsTheDefault) {
  // Nothing at all, three bytes, one byte, missing padding, a foreign character and excess
  // padding.
  for (const char* text : {"", "AQAA", "AQ==", "AQAAAA", "AQ!AAA==", "AQAAA==="}) {
    Preferences::SetString(kKey, text);
    EXPECT_EQ(money->Money(), 500) << text;
    EXPECT_TRUE(TakeLog("cannot be decoded")) << text;
  }
  // Decodes to six bytes, 64 00 00 00 FF FF; the first four make 100.
  Preferences::SetString(kKey, "ZAAAAP//");
  EXPECT_EQ(money->Money(), 100) << "the first four bytes count";
}

}  // namespace
}  // namespace tarvik
