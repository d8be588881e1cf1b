// The bounded idle list that both message and event pools keep: what does not fit stays with the giver,
// and things cycled between threads are neither lost nor handed out twice.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "net/core/IdleList.h"

namespace {

using Kyr::Mobile::Core::IdleList;

TEST(IdleList, KeepsUpToItsCapAndHandsBackTheLastGivenFirst) {
    IdleList<std::unique_ptr<int>, 2> idle;
    std::unique_ptr<int> out;
    EXPECT_FALSE(idle.TryTake(out));
    EXPECT_EQ(out, nullptr);

    auto a = std::make_unique<int>(1), b = std::make_unique<int>(2), c = std::make_unique<int>(3);
    EXPECT_TRUE(idle.TryKeep(a));
    EXPECT_TRUE(idle.TryKeep(b));
    EXPECT_EQ(a, nullptr);  // kept: moved into the list
    // Full: the third stays with its giver, whole.
    EXPECT_FALSE(idle.TryKeep(c));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(*c, 3);
    EXPECT_EQ(idle.Size(), 2u);

    ASSERT_TRUE(idle.TryTake(out));
    EXPECT_EQ(*out, 2);
    ASSERT_TRUE(idle.TryTake(out));
    EXPECT_EQ(*out, 1);
    EXPECT_FALSE(idle.TryTake(out));
    EXPECT_EQ(*out, 1);  // a failed take leaves the target as it was
}

TEST(IdleList, ThingsCycledBetweenThreadsAreNeitherLostNorSharedTwice) {
    constexpr int kItems = 64, kRounds = 20000;
    IdleList<std::atomic<int>*, 128> idle;
    std::vector<std::atomic<int>> owners(kItems);
    for (auto& owner : owners) {
        std::atomic<int>* p = &owner;
        ASSERT_TRUE(idle.TryKeep(p));
    }
    // Each thread claims what it takes and frees it before giving it back: a thing handed to both threads
    // at once finds the other's claim.
    std::atomic<int> clashes{0};
    auto cycle = [&](int mark) {
        for (int i = 0; i < kRounds; ++i) {
            std::atomic<int>* p = nullptr;
            if (!idle.TryTake(p)) continue;
            if (p->exchange(mark) != 0) clashes.fetch_add(1);
            p->store(0);
            if (!idle.TryKeep(p)) clashes.fetch_add(1);
        }
    };
    std::thread first(cycle, 1), second(cycle, 2);
    first.join();
    second.join();
    EXPECT_EQ(clashes.load(), 0);
    // Every thing is back, once.
    std::vector<std::atomic<int>*> back;
    for (std::atomic<int>* p = nullptr; idle.TryTake(p);) back.push_back(p);
    EXPECT_EQ(back.size(), static_cast<size_t>(kItems));
    EXPECT_EQ(std::set<std::atomic<int>*>(back.begin(), back.end()).size(), static_cast<size_t>(kItems));
}

}  // namespace
