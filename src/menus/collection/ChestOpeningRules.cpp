/*
 * Holds the decisions of the chest-opening screen apart from its visuals; ChestOpeningSequence is
 * the only part with state. Open resets that state and picks the first step, then each
 * SequenceComplete moves to the next list and lets NextAfterEndWait choose between another chest
 * and closing.
 */
#include "menus/collection/ChestOpeningRules.h"

#include <algorithm>

namespace Collection {

static bool StartsWith(const std::string& s, const char* prefix) {
    // Searching backwards from position 0 can only match at the start, so the rest of the string
    // is not scanned.
    return s.rfind(prefix, 0) == 0;
}

int32_t ChestOpeningRank(const std::string& key) {
    // The prefixes are tested before the "RESOURCE" search, so a key such as "CARD_RESOURCE" ranks
    // 0, not 3.
    if (StartsWith(key, "A_") || StartsWith(key, "B_") || StartsWith(key, "M_") || StartsWith(key, "O_") ||
        StartsWith(key, "CARD_"))
        return 0;
    if (StartsWith(key, "HERO_") || StartsWith(key, "Hero_")) return 1;
    if (key == "SOFT_CURRENCY") return 2;
    if (key.find("RESOURCE") != std::string::npos) return 3;
    if (key == "HARD_CURRENCY") return 4;
    return 5;
}

std::vector<RewardStack> ChestOpeningOrder(std::vector<RewardStack> rewards) {
    std::stable_sort(rewards.begin(), rewards.end(), [](const RewardStack& a, const RewardStack& b) {
        return ChestOpeningRank(a.m_rewardId) < ChestOpeningRank(b.m_rewardId);
    });
    return rewards;
}

float ExplosionAngleStep(int32_t count, float explosionAngle) {
    // Five rewards at an angle of 60 give 120 / 4 = 30, hence directions -60, -30, 0, 30 and 60.
    // The guard also avoids dividing by zero for a single reward.
    return count < 2 ? 0.f : 2.f * explosionAngle / static_cast<float>(count - 1);
}

std::optional<int32_t> ChestsLeftCounter(int32_t chestCount, int32_t currentIndex) {
    // The current chest is counted: of 3 chests, index 1 gives 2, and index 2 leaves 1, so no
    // counter.
    const int32_t remaining = chestCount - currentIndex;
    if (remaining > 1) return remaining;
    return std::nullopt;
}

std::optional<int32_t> SequenceEndingReward(const std::vector<bool>& hasDestination) {
    // The index is signed so that an empty list starts at -1 and skips the loop. For true, false,
    // true, false the result is 2.
    for (int32_t k = static_cast<int32_t>(hasDestination.size()) - 1; k >= 0; --k)
        if (hasDestination[static_cast<size_t>(k)]) return k;
    return std::nullopt;
}

AfterEndWait NextAfterEndWait(bool chestOpened, int32_t nextIndex, int32_t listCount) {
    // Without an opened chest the answer is Close even when lists remain.
    return chestOpened && nextIndex < listCount ? AfterEndWait::ShowNextChest : AfterEndWait::Close;
}

ChestOpeningSequence::Step ChestOpeningSequence::Open(int32_t listCount, bool chestOpened) {
    // A negative count is treated as an empty list, which closes at once.
    _count = listCount < 0 ? 0 : listCount;
    _index = 0;
    _chestOpened = chestOpened;
    _gotAnEpicOrLegendary = false;
    if (_count == 0) return Step::Close;
    return chestOpened ? Step::ShowChest : Step::Carousel;
}

ChestOpeningSequence::Step ChestOpeningSequence::SequenceComplete() {
    // Advanced before the decision, which expects the index of the next list; after the last list
    // CurrentIndex equals the count.
    ++_index;
    return NextAfterEndWait(_chestOpened, _index, _count) == AfterEndWait::ShowNextChest ? Step::ShowChest
                                                                                         : Step::Close;
}

}  // namespace Collection
