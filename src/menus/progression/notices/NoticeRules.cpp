/*
 * Turns plain values and level records into the sizes, texts and yes-or-no answers the notices
 * display. Nothing is stored between calls and no widget is touched, so each result depends on the
 * arguments alone. The helpers in the unnamed namespace fix the range format and the zero padding
 * the public functions share.
 */
#include "menus/progression/notices/NoticeRules.h"

#include <algorithm>
#include <cstdio>

namespace NoticeRules {

namespace {
constexpr float kCellSizeX = 265;
constexpr float kCellSizeY = 245;
constexpr float kCellSizeSmallRatio = 0.75f;
constexpr int32_t kLevelsPerChapter = 15;

std::string Quantity(int32_t amountMin, int32_t amountMax) {
    // A maximum of 0 means there is no range: 5 and 0 read "5", as do 5 and 5, while 5 and 10 read
    // "5 - 10".
    if (amountMax != 0 && amountMax != amountMin)
        return std::to_string(amountMin) + " - " + std::to_string(amountMax);
    return std::to_string(amountMin);
}

std::string TwoDigits(int64_t n) {
    // Room for any 64-bit number: at most 20 characters and the terminator.
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%02lld", static_cast<long long>(n));
    return buffer;
}
}  // namespace

CellSize PromotionCellSize(int32_t heroCount, int32_t chestCount) {
    // Nine rewards keep the full size; ten get 198.75 by 183.75.
    if (heroCount + chestCount > 9)
        return {kCellSizeX * kCellSizeSmallRatio, kCellSizeY * kCellSizeSmallRatio};
    return {kCellSizeX, kCellSizeY};
}

PromotionBubbleLines PromotionBubbleFor(const std::vector<RewardLine>& rewards) {
    PromotionBubbleLines lines;
    // Overwritten by each further card or hero reward, so the last one wins.
    std::optional<RewardLine> cardOrHero;
    for (const RewardLine& r : rewards) {
        if (r.itemIcon == "SoftCurrency")
            lines.softCurrency = Quantity(r.amountMin, r.amountMax);
        else if (r.itemIcon == "ResourcesAll")
            lines.craftMaterial = Quantity(r.amountMin, r.amountMax);
        else
            cardOrHero = r;
    }
    if (cardOrHero) lines.cardHeroes = Quantity(cardOrHero->amountMin, cardOrHero->amountMax);
    return lines;
}

std::string ArenaNameKey(int32_t arena) {
    return "PVP_Arena_" + TwoDigits(arena) + "_title";
}

std::optional<float> HeroHealthGainPercent(float current, float previous) {
    // Keeps the division below from a zero divisor. A lower current value gives a negative
    // percentage.
    if (previous == 0.0f) return std::nullopt;
    return (current - previous) / previous * 100.0f;
}

std::string OneDecimal(float value) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(value));
    return buffer;
}

bool IsNewFeature(const PlayerLevelUnlockableFeature& feature, const PlayerLevelData* previous) {
    if (previous == nullptr) return true;
    return std::none_of(previous->m_unlockableFeatures.begin(), previous->m_unlockableFeatures.end(),
                        [&](const PlayerLevelUnlockableFeature& f) {
                            // Both must match: a feature known from the previous level but now at
                            // another level counts as new.
                            return f.m_feature == feature.m_feature && f.m_level == feature.m_level;
                        });
}

bool JustUnlockedPvE(const std::vector<PlayerLevelData>& levels, int32_t currentLevel) {
    for (const PlayerLevelData& level : levels)
        for (const auto& f : level.m_unlockableFeatures)
            if (f.m_feature == PlayerLevelFeature::PvE)
                return level.m_level != -1 && level.m_level == currentLevel;
    return false;
}

HoursMinutes LootCapTimeLeft(std::chrono::system_clock::duration remaining) {
    // Part minutes are dropped: 125 min 40 s gives 2 h 5 min. A span of -30 s floors to -1 minute
    // and is raised to 0.
    const int64_t totalMinutes =
        std::max<int64_t>(std::chrono::floor<std::chrono::minutes>(remaining).count(), 0);
    return {totalMinutes / 60, totalMinutes % 60};
}

std::string ShipPartChapterKey(int32_t levelId) {
    // Division rounded up: level 15 gives 29 / 15 = 1, level 16 gives 30 / 15 = 2. Ids of 0 or
    // less give chapter 0.
    const int32_t chapter = levelId > 0 ? (levelId + kLevelsPerChapter - 1) / kLevelsPerChapter : 0;
    return "ChapterID_" + TwoDigits(chapter);
}

}  // namespace NoticeRules
