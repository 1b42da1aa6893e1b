/*
 * Checks how JSON and XML documents are parsed, queried and written, and how assets are listed and
 * loaded from a folder. Much of it concerns failures: a message has to name the file and the field
 * or line, since that is what someone editing the data gets to see. The JSON and XML tests work on
 * text in memory; the asset test needs the engine, because the folder is one of its options.
 */
#include <gmock/gmock.h>

#include <cfloat>

#include "platform/storage/assets.h"
#include "platform/storage/json.h"
#include "platform/storage/xml.h"
#include "support/engine_test.h"

namespace tarvik {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(JsonTest, ReadsValuesAndDefaults) {
  const Json json = Json::Parse(
      R"({"tint": "#FF000033", "at": [1, 2.5, 3], "side": "right", "none": null, "ids": [4, 5]})",
      "");
  // The last two digits are the alpha: 0x33 is 51, and 51 / 255 is 0.2.
  EXPECT_EQ(json["tint"].As<Color>(), kRed.WithAlpha(0.2f));
  EXPECT_EQ(json["at"].As<Vec3>(), Vec3(1, 2.5f, 3));
  EXPECT_EQ(json["side"].OneOf<int>({{"left", -1}, {"right", 1}}), 1);
  EXPECT_THAT(json["ids"].ListOf<int>(), ElementsAre(4, 5));
  // A null counts like a missing field, so the default applies.
  EXPECT_EQ(json["none"].Or("default"), "default");
  // The lower limit applies to a value that is present, not to the default: 0 is returned although
  // it is below 1.
  EXPECT_EQ(json["absent"].AtLeast(1).Or(0), 0);
}

TEST(JsonTest, AnErrorNamesTheFileAndTheField) {
  const std::pair<const char*, const char*> cases[] = {
      {"{\n\"cars\": [}", "cars.json: parse error at line 2"},
      {"[]", "cars.json: expected an object"},
      {"{}", "cars.json: cars: is missing; expected a list"},
      {R"({"cars": [{"cost": 1}, {}]})", "cars.json: cars[1].cost: is missing"},
      {R"({"cars": [{"cost": "1"}]})", "cars[0].cost: expected a number"},
      {R"({"cars": [{"cost": 1.5}]})", "cars[0].cost: expected a whole number"},
      {R"({"cars": [{"cost": -1}]})", "cars[0].cost: must be at least 0"},
      {R"({"cars": [{"cost": 3000000000}]})", "cars[0].cost: must be at most"},
      {R"({"cars": [{"cots": 1}]})", "cars[0].cots: is not a known field"},
      {R"({"cars": [{"cost": 1, "tint": "#12345G"}]})", "cars[0].tint: expected a colour"},
  };
  for (const auto& [text, message] : cases) {
    // The read is wrapped in a lambda because the matcher has to call it to catch the error.
    const auto read = [text = text] {
      for (const Json& car : Json::Parse(text, "cars.json")["cars"].Items()) {
        // This runs before the cost is read. With {"cots": 1} the misspelt name is therefore
        // reported, and not the missing "cost".
        car.AllowOnly({"cost", "tint"});
        // 3000000000 is above the int maximum of 2147483647 and must be refused rather than
        // wrapped round.
        car["cost"].AtLeast(0).As<int>();
        // The result is dropped; the call is there because it must reject a malformed colour and
        // accept a missing one.
        car["tint"].Or(kWhite);
      }
    };
    EXPECT_THAT(read, ThrowsMessage<JsonError>(HasSubstr(message))) << text;
  }
}

TEST(JsonTest, WritesCompactTextThatReadsBackExactly) {
  const JsonValue value = JsonValue::Object{
      {"z", JsonValue::Array{1, 0.1f, true, "a\"b"}}, {"long", INT64_MIN}, {"far", FLT_MAX}};
  // Fields keep the order they were given in, and a float is written with the fewest digits that
  // give it back: 0.1, not 0.10000000149.
  EXPECT_EQ(value.Text(),
            R"({"z":[1,0.1,true,"a\"b"],"long":-9223372036854775808,"far":3.4028235e+38})");
  const Json read = Json::Parse(value.Text(), "");
  EXPECT_EQ(read["long"].As<int64_t>(), INT64_MIN);
  EXPECT_EQ(read["far"].As<float>(), FLT_MAX);
}

TEST(XmlTest, AVariableIsNeverAPartOfTheQuery) {
  const auto document =
      XmlDocument::Parse(R"(<a><b id="x">one</b><b id="it's">t<i>w</i>o &amp;</b></a>)", "");
  const auto find = [&](std::string_view id) {
    return document.Top().Select("a/b[@id = $id]", {{"id", id}});
  };
  // The apostrophe would end a quoted literal if the id were pasted into the query. The text also
  // joins nested elements: "t", "w" and "o &" give "two &".
  EXPECT_EQ(find("it's").Text(), "two &");
  // Pasted into the query, this would be a condition that is true for both elements. As a variable
  // it is compared as a whole and matches nothing.
  EXPECT_FALSE(find("' or '1' = '1"));
}

using AssetsTest = EngineTest;

TEST_F(AssetsTest, FilesAreListedInOrderAndBadOnesAreNamed) {
  const TempFolder assets;
  assets.Write("texts/b.xml", "<a>\n<b>\n</a>");
  assets.Write("texts/a.xml", "<a/>");
  assets.Write("texts/notes.txt", "");
  // The option is set before the Restart so that the new engine starts with this folder.
  options.assetsFolder = assets.Path();
  Restart();

  EXPECT_THAT(Assets::List("texts", ".xml"), ElementsAre("texts/a.xml", "texts/b.xml"));
  EXPECT_THAT([] { XmlDocument::LoadAsset("texts/b.xml"); },
              ThrowsMessage<FatalError>(HasSubstr("texts/b.xml: line 3")));
  EXPECT_THAT([] { Json::LoadAsset("cars.json"); },
              ThrowsMessage<FatalError>(HasSubstr("cars.json: this asset is missing")));
}

}  // namespace
}  // namespace tarvik
