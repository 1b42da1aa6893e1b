/*
 * Fixes the spelling of the analytics event names in one place, as string views over literals that
 * live for the whole run, so a sender may pass or keep one without owning memory. The names are
 * plain data: nothing here ties an event to its parameters, which the sending code picks.
 */
#pragma once

#include <string_view>

/// The names of the events that go to `Analytics::Send`.
namespace tarvik::AnalyticsEvent {

inline constexpr std::string_view KILL_ANIMAL = "kill_animal";
inline constexpr std::string_view ANIMAL_HIT_TRAP = "animal_hit_trap";
inline constexpr std::string_view CATCH_ANIMAL = "catch_animal";
inline constexpr std::string_view FIRE_HIT = "fire_hit";
inline constexpr std::string_view FIRE_MISS = "fire_miss";
inline constexpr std::string_view ANIMAL_HIT = "animal_hit";
inline constexpr std::string_view PLACE_TRAP = "place_trap";
// The constant and its text differ in word order here, as they do for the tutorial events, so look
// for the text and not the constant when matching received data.
inline constexpr std::string_view TRAP_REACTIVATED = "reactivate_trap";
inline constexpr std::string_view WATCH_REWARD_AD = "watch_reward_ad";
inline constexpr std::string_view PLAYER_HIT = "player_hit";
// The text ends in "drowned" though the constant does not; a name built from the constant would
// start a separate event.
inline constexpr std::string_view PLAYER_DROWN = "player_drowned";
inline constexpr std::string_view PLAYER_DEAD = "player_dead";
inline constexpr std::string_view FINISH_GARAGE_TUTORIAL = "tutorial_garage_finish";
inline constexpr std::string_view FINISH_GAME_TUTORIAL = "tutorial_game_finish";
inline constexpr std::string_view START_GAME_TUTORIAL = "tutorial_game_start";
inline constexpr std::string_view USE_CAR = "use_car";
inline constexpr std::string_view USE_GUN = "use_gun";
inline constexpr std::string_view USE_TRAILER = "use_trailer";
inline constexpr std::string_view USE_SKIN = "use_skin";
inline constexpr std::string_view QUEST_START = "quest_start";
inline constexpr std::string_view QUEST_CANCEL = "quest_cancel";
inline constexpr std::string_view QUEST_FINISH = "quest_finish";
inline constexpr std::string_view UI_OPEN_GUNS = "ui_open_guns";
inline constexpr std::string_view UI_OPEN_CARS = "ui_open_cars";
inline constexpr std::string_view UI_OPEN_QUESTS = "ui_open_quests";
inline constexpr std::string_view UI_OPEN_TRAILERS = "ui_open_trailers";
inline constexpr std::string_view UNLOCK_SKIN = "unlock_skin";
// The spelling of the constant does not reach the service; what is sent is the text
// "select_game_level".
inline constexpr std::string_view SELECE_GAME_LEVEL = "select_game_level";
inline constexpr std::string_view CHANGE_GUN = "change_gun";

}  // namespace tarvik::AnalyticsEvent
