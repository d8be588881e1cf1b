// One granted reward: a reward id (a reward key, a card or hero id, or a loot id) and a quantity. The shared
// form in which the player-resources services and the chest screens pass rewards around. It is the offline
// reward giver's nested record, declared here at namespace scope so that the service interface can return
// lists of it; the reward giver aliases it (`using RewardStack = RewardsManagerRewardStack;`).
#pragma once

#include <cstdint>
#include <string>
#include <utility>

struct RewardsManagerRewardStack {
    std::string m_rewardId;
    int32_t m_quantity = 0;

    RewardsManagerRewardStack() = default;
    RewardsManagerRewardStack(std::string rewardId, int32_t quantity)
        : m_rewardId(std::move(rewardId)), m_quantity(quantity) {}
    bool operator==(const RewardsManagerRewardStack&) const = default;

    template <class V>
    void Reflect(V& v) {
        v("m_rewardId", m_rewardId);
        v("m_quantity", m_quantity);
    }
};
