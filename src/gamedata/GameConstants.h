// GameConstants: the fixed numbers, texts and colours of the game.
#pragma once

#include <cstdint>
#include <string_view>

#include "Color.h"
#include "engine/maths/Vector2.h"

// Each member is static constexpr, so the struct carries no state and is never needed as an
// object. The values are compiled into each unit that uses them; changing one means rebuilding
// those units.
struct GameConstants {
    // Owner ids are single bytes. The neutral owners take 0 and 1, so player ids start at 2, and
    // code that turns an owner id into a zero-based player index has to subtract PLAYER_1_ID.
    static constexpr uint8_t NEUTRAL_ENEMY_ID = 0;  // owner of neutral objects hostile to the players
    static constexpr uint8_t NEUTRAL_ALLY_ID = 1;   // owner of neutral objects friendly to the players
    static constexpr uint8_t PLAYER_1_ID = 2;
    // The largest uint8_t, which keeps it clear of the ids counted up from 0.
    static constexpr uint8_t NO_PLAYER_ID = 255;
    // Units per second squared.
    static constexpr ProjectVantor::Mathematics::Vector2 GRAVITY{0.0f, -4.905f};
    static constexpr int32_t MAX_PVP_GAME_LENGTH = 180;      // seconds
    static constexpr int32_t DEFAULT_PVE_GAME_LENGTH = 180;  // seconds
    static constexpr int32_t MAX_PVE_GAME_LENGTH = 300;      // seconds
    // Equal to the edge margin in NoActionAreaUtils but declared separately, so a change to one
    // does not reach the other.
    static constexpr float WALLS_MARGIN_FOR_PATHFINDING = 0.0001f;
    static constexpr int32_t DEFAULT_HAND_SIZE = 4;
    static constexpr int32_t DECK_SIZE = 8;
    static constexpr int32_t STARTING_DECKS_COUNT = 5;
    // Split evenly, 15 levels over 5 sections come to 3 a section; changing one number alone can
    // leave a remainder.
    static constexpr int32_t LEVELS_PER_CHAPTER = 15;
    static constexpr int32_t SECTIONS_PER_CHAPTER = 5;
    static constexpr int32_t DAILY_QUESTS_SLOTS = 4;
    static constexpr int32_t EXTRA_DAILY_QUESTS_SLOTS = 4;
    static constexpr int32_t PVP_CHEST_AMOUNT = 3;
    static constexpr int32_t TROPHY_DIFFERENCE = 180;
    // A float, unlike FREE_CHEST_TIME, so fractions of an hour can be expressed here; 6 hours are
    // 21600 seconds.
    static constexpr float NUMBER_OF_HOURS_NEEDED_TO_REFRESH_DAILY_QUESTS = 6;
    static constexpr float NUMBER_OF_HOURS_NEEDED_TO_REFRESH_EXTRA_DAILY_QUESTS = 6;
    static constexpr int32_t FLAGS_FOR_PARTICIPANT_CHEST = 6;
    static constexpr int32_t FREE_CHEST_TIME = 4;  // hours between two free chests
    static constexpr int32_t ARENA_NUMBERS = 5;
    static constexpr int32_t REGULAR_MAX_MANA = 10;
    // At the default GameVariables rate of 0.45 mana per second, going from 3 to the maximum of 10
    // takes 7 / 0.45, about 15.6 seconds.
    static constexpr int32_t REGULAR_STARTING_MANA = 3;
    static constexpr int32_t LOOT_HOURLY_REGEN_RATE = 104;  // up to the chapter's loot cap
    static constexpr std::string_view NOCARDAREA_GENERATED_BY_PLATFORM_DICTIONARY_PREFIX =
        "NoCardAreaGeneratedByPlatform";
    static constexpr std::string_view LASER_DOOR_PREFIX = "LaserDoor";
    static constexpr std::string_view BLOCKING_TILE_PREFIX = "BlockingTile";
    static constexpr std::string_view GOAL_ZONE_PREFIX = "GoalZone";
    static constexpr int32_t DAYS_FOR_FIRST_RATE_APP = 3;
    static constexpr int32_t DAYS_FOR_DECLINED_RATE = 4;
    static constexpr int32_t THRESHOLD_GREEN_YELLOW_STAGE_ICON = 6;
    // Negative, so it cannot meet a chapter id counted from 0 or 1; chapter ids therefore have to
    // stay in a signed type.
    static constexpr int32_t TUTORIAL_CHAPTERID = -1;
    // The divisor must be a float: 149 / 255.0f gives about 0.584, while 149 / 255 in integers
    // would give 0 and turn the channel black.
    static constexpr rt::Color CAN_PLAY_COLOR{149 / 255.0f, 243 / 255.0f, 21 / 255.0f, 1};
    static constexpr rt::Color CAN_PLAY_COLOR_LIGHT{159 / 255.0f, 255 / 255.0f, 87 / 255.0f, 1};
    static constexpr rt::Color CANNOT_PLAY_COLOR{219 / 255.0f, 55 / 255.0f, 33 / 255.0f, 1};
    static constexpr int32_t LITTLE_TIME_LEFT_THRESHOLD = 30;           // seconds
    static constexpr int32_t LITTLE_TIME_LEFT_OVERTIME_THRESHOLD = 15;  // seconds
    static constexpr float FILL_IMAGE_OFFSET_ABOVE_HITBOX = 0.5f;
    // Positive although it points down: the direction is in the name, not in the sign, so the user
    // of the value has to subtract it where y grows upwards.
    static constexpr float HEALTH_IMAGE_OFFSET_BELOW_HITBOX = 0.28f;
    static constexpr float EX_MARK_IMAGE_OFFSET_ABOVE_HITBOX = 0.8f;
    static constexpr int32_t SIMULATION_MESSAGE_TIMEOUT_LENGTH_SEC = 10;
    static constexpr float LOBBY_RECONNECTION_ATTEMPT_DELAY = 5;  // seconds
    // This and the next four values are intervals in seconds, not frequencies: a larger number
    // means fewer refreshes.
    static constexpr float FREE_CHEST_REFRESH_RATE_SECONDS = 1;
    static constexpr float FOG_UNLOCK_REFRESH_RATE_SECONDS = 1;
    static constexpr float TIMELEFT_BEFORE_BUY_EXTRA_DAILY_QUESTS_REFRESH_RATE_SECONDS = 1;
    static constexpr float TIMELEFT_FOR_SPECIAL_EVENT_REFRESH_RATE_SECONDS = 1;
    static constexpr float PVP_CHEST_PRICE_UPDATE_REFRESH_RATE_SECONDS = 1;
    static constexpr std::string_view CARD_ANYCOLOR_RARITY1_ICON_KEY = "CardRarity1";
    static constexpr std::string_view CARD_ANYCOLOR_RARITY2_ICON_KEY = "CardRarity2";
    static constexpr std::string_view CARD_ANYCOLOR_RARITY3_ICON_KEY = "CardRarity3";
    static constexpr std::string_view CARD_ANYCOLOR_RARITY4_ICON_KEY = "CardRarity4";
    // The menu keys hold no "/", so LocalizationKey::ToString returns them unchanged.
    static constexpr std::string_view LOC_KEY_PVE_LOCKED_POPUP_TITLE = "menu_pvelocked_title";
    static constexpr std::string_view LOC_KEY_PVE_LOCKED_POPUP_DESCRIPTION = "menu_pvelocked_description";
    static constexpr std::string_view LOC_KEY_NEWS_COMING_SOON_TITLE = "menu_newscomingsoon_title";
    static constexpr std::string_view LOC_KEY_NEWS_COMING_SOON_DESCRIPTION =
        "menu_newscomingsoon_description";
    static constexpr std::string_view CHEST_PARTICIPANT_ID = "Chest_Particip";
    static constexpr std::string_view CHEST_FREE = "Chest_Free";
    static constexpr std::string_view CHEST_TUTORIAL = "Chest_Tuto";
    static constexpr std::string_view PLACEHOLDER_CARD_ID = "A_W_Placeholder";
    // While a card is being played no other can be, Vigilance cards excepted.
    static constexpr bool ONE_CARD_AT_A_TIME = true;
};
