/*
 * Checks the share sheet's content through a listener, store-bound objects by whether they stay
 * active when switched on, and sales by what the manager returns for an item.
 */
#include "platform/services/sharing.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "platform/render/texture.h"
#include "progression/sharing/native_share.h"
#include "progression/sharing/store_helpers.h"
#include "support/engine_test.h"

namespace tarvik {
namespace {

using SharingTest = EngineTest;

TEST_F(SharingTest, TheSheetOpensWithTheNewPictureOrWithNone) {
  // The old file is no picture, so a width of 160 can come only from the new screenshot.
  const std::string path = dataFolder.Write("screenshot.png", "an earlier one");
  std::vector<int> widths;
  ShareSheet::OnOpen().Add([&](const ShareSheet::Content& content) {
    EXPECT_EQ(content.text, "Download now! Mobile game Tarvik\nhttps://example.com/store/tarvik");
    // Zero stands for a sheet without a picture.
    widths.push_back(content.imagePath.empty() ? 0 : content.LoadImage()->Width());
  });
  Screen::Resize(160, 90);
  auto& share = SceneObject::Create("Share").Add<NativeShare>();
  share.Share();
  Step();
  std::filesystem::remove(path);
  // A folder of the same name keeps the new screenshot from being written; the sheet must still
  // open, without a picture.
  std::filesystem::create_directory(path);
  share.Share();
  Step();
  EXPECT_THAT(widths, testing::ElementsAre(160, 0));
}

TEST_F(SharingTest, AnObjectStaysOnlyInItsOwnStores) {
  using enum Drumo::Market;
  // An empty list means no store, not every store.
  for (const auto& [markets, stays] : {std::pair{std::vector<Drumo::Market>{}, false},
                                       {{Amazon}, false},
                                       {{Amazon, GooglePlay}, true}}) {
    SceneObject& object = SceneObject::Create("Button").SetActive(false);
    object.Add<PlayServiceObject>().targetMarkets = markets;
    EXPECT_EQ(object.SetActive(true).IsActive(), stays);
  }
}

TEST_F(SharingTest, AnItemKeepsItsFirstSale) {
  auto& sales = SceneObject::Create("Sales").Add<SaleManager>();
  EXPECT_TRUE(sales.AddSale("truck", 0.25f));
  EXPECT_FALSE(sales.AddSale("truck", 0.5f));
  EXPECT_EQ(sales.GetSale("truck"), 0.25f);
  EXPECT_EQ(sales.GetSale("suv"), 0);
}

}  // namespace
}  // namespace tarvik
