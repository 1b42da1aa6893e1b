/*
 * Reads the list of daily gifts from the "DailyBonus" settings resource, refusing unknown fields
 * and an empty list.
 */
#include "progression/bonus/daily_bonus_settings.h"

#include "data/catalogs/common_settings.h"

namespace tarvik {

DailyBonusSettings::Day DailyBonusSettings::Day::FromJson(const Json& json) {
  json.AllowOnly({"gift", "money", "id"});
  Day day;
  // The position in this list becomes the enum value, so both must keep the same order: "gun" is
  // at 2, which is `Gift::Gun`.
  day.gift = Gift(json["gift"].IndexAmong({"money", "car", "gun", "trailer"}));
  if (day.gift == Gift::Money) {
    // Just the field that suits the gift is read; the other keeps its default.
    day.money = json["money"].AtLeast(0).As<int>();
  } else {
    day.id = json["id"].As<std::string>();
  }
  return day;
}

const DailyBonusSettings& DailyBonusSettings::Instance() {
  return SettingsAsset<DailyBonusSettings>(CommonSettings::GenerateResourcePath("DailyBonus"));
}

DailyBonusSettings DailyBonusSettings::FromJson(const Json& json) {
  json.AllowOnly({"days"});
  return {json["days"].NotEmpty().List(Day::FromJson)};
}

}  // namespace tarvik
