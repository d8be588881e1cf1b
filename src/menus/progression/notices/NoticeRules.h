// The standing notices' decisions as plain functions: the promotion grid's cell size and reward lines, the
// demotion's arena key, the level-up gain and new features, the loot-cap time and the ship part's chapter.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/UpgradesData.h"

namespace NoticeRules {

struct CellSize {
    float x = 0;
    float y = 0;
};
// 265 by 245, three quarters of that once more than nine rewards share the grid.
CellSize PromotionCellSize(int32_t heroCount, int32_t chestCount);

struct RewardLine {
    std::string itemIcon;
    int32_t amountMin = 0;
    int32_t amountMax = 0;
};
struct PromotionBubbleLines {
    std::optional<std::string> softCurrency;  // shown when set
    std::optional<std::string> craftMaterial;
    std::optional<std::string> cardHeroes;
};
// One line per kind; the card-and-hero line takes the last card or hero reward.
PromotionBubbleLines PromotionBubbleFor(const std::vector<RewardLine>& rewards);

// "PVP_Arena_03_title" for arena 3.
std::string ArenaNameKey(int32_t arena);

// The hero health gain from the previous level, in percent; empty when the previous multiplier is 0 (no
// meaningful ratio).
std::optional<float> HeroHealthGainPercent(float current, float previous);
// "12.5": one decimal, locale-independent.
std::string OneDecimal(float value);

// Whether feature `feature` of the current level is new: not present with the same level in the previous
// level's record (absent when the player is at level 1 or the previous record is missing).
bool IsNewFeature(const PlayerLevelUnlockableFeature& feature, const PlayerLevelData* previous);

// True when the first level, in level order, bringing the PvE feature is `currentLevel`.
bool JustUnlockedPvE(const std::vector<PlayerLevelData>& levels, int32_t currentLevel);

struct HoursMinutes {
    int64_t hours = 0;
    int64_t minutes = 0;
};
// Whole hours and the minutes beyond them; a time in the past reads as zero.
HoursMinutes LootCapTimeLeft(std::chrono::system_clock::duration remaining);

// "ChapterID_02" for level 17: the chapter holding a level id at 15 levels per chapter.
std::string ShipPartChapterKey(int32_t levelId);

}  // namespace NoticeRules
