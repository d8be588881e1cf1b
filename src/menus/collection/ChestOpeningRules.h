// Rules of the chest-opening screen: the order rewards come out in, the burst angles, the chest counter,
// which landing ends a chest's sequence (always one, so a sequence with no flying reward still ends), and
// what follows the end wait.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/RewardsManagerRewardStack.h"

namespace Collection {

using RewardStack = RewardsManagerRewardStack;

// Card 0, hero 1, "SOFT_CURRENCY" 2, any "RESOURCE" key 3, "HARD_CURRENCY" 4, anything else 5.
int32_t ChestOpeningRank(const std::string& rewardKey);
// Stable: rewards of equal rank keep their order.
std::vector<RewardStack> ChestOpeningOrder(std::vector<RewardStack> rewards);

// 2 x angle / (count - 1); 0 for fewer than two rewards.
float ExplosionAngleStep(int32_t count, float explosionAngle);
// Burst direction of reward k before the random spread, in degrees counter-clockwise from up: the rewards
// fan out from -angle to +angle, and a lone reward flies straight up.
inline float ExplosionDirection(int32_t k, int32_t count, float explosionAngle) {
    if (count < 2) return 0.f;
    return ExplosionAngleStep(count, explosionAngle) * static_cast<float>(k) - explosionAngle;
}

// The "chests left" counter: shown with the number when more than one chest remains.
std::optional<int32_t> ChestsLeftCounter(int32_t chestCount, int32_t currentIndex);

// The index of the reward whose landing ends the sequence: the last one that has a destination. None when
// no reward flies (an empty list included): the sequence then ends at once.
std::optional<int32_t> SequenceEndingReward(const std::vector<bool>& hasDestination);

enum class AfterEndWait { ShowNextChest, Close };
AfterEndWait NextAfterEndWait(bool chestOpened, int32_t nextIndex, int32_t listCount);

// The rating prompt after closing: outside the result screen, after an epic or legendary reward of this
// opening, when the service wants it.
inline bool ShouldAskForRating(bool inResultScreen, bool gotEpicOrLegendary, bool serviceWantsIt) {
    return !inResultScreen && gotEpicOrLegendary && serviceWantsIt;
}

// The screen's progress through its reward lists. Opening starts afresh: the epic-or-legendary flag belongs
// to one opening, so a later opening without such a reward never asks for a rating.
class ChestOpeningSequence {
public:
    enum class Step { ShowChest, Carousel, Close };
    // The first step of an opening.
    Step Open(int32_t listCount, bool chestOpened);
    // A reward of the current list came out.
    void NoteReward(bool epicOrLegendary) {
        _gotAnEpicOrLegendary = _gotAnEpicOrLegendary || epicOrLegendary;
    }
    // The current list's last landing (or, with nothing flying, its carousel end) and the end wait passed.
    Step SequenceComplete();
    int32_t CurrentIndex() const { return _index; }
    std::optional<int32_t> Counter() const { return ChestsLeftCounter(_count, _index); }
    bool GotAnEpicOrLegendary() const { return _gotAnEpicOrLegendary; }

private:
    int32_t _count = 0, _index = 0;
    bool _chestOpened = false, _gotAnEpicOrLegendary = false;
};

}  // namespace Collection
