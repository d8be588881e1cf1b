/*
 * Checks helpers that work on a generator object passed in by the caller, unlike a shared static
 * one. Ranges are sampled for their bounds, shuffles are compared through the generator's own
 * state, and saved states are restored into new generators that must continue the same sequence.
 * The last test damages saved states in several ways and expects each to be refused. Every
 * generator has a fixed seed, so results repeat from run to run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/utils/SystemRandomExtensions.h"

namespace {

using CobbalEngine::RandomState;
using CobbalEngine::SystemRandom;
using CobbalEngine::SystemRandomExtensions;

TEST(SystemRandomExtensions, RangesInEitherOrder) {
    SystemRandom random(7);
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        // Reversed bounds are put in order first, so this draws from 2 up to but not including 10.
        const int v = SystemRandomExtensions::Range(random, 10, 2);
        ASSERT_GE(v, 2);
        ASSERT_LE(v, 9);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 8u);  // every value of 2 .. 9 turns up
    EXPECT_EQ(SystemRandomExtensions::Range(random, 4, 4), 4);
    // The distance between these bounds is 4294967295, which does not fit in an int, so computing
    // it as max - min in that type would overflow.
    const int wide = SystemRandomExtensions::Range(random, INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);

    for (int i = 0; i < 400; ++i) {
        // The float overload is checked with both ends allowed, because rounding can land on the
        // upper bound; NextDouble below must stay under 1.
        const float f = SystemRandomExtensions::Range(random, 3.0f, -1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 3.0f);
    }
    for (int i = 0; i < 400; ++i) {
        const double d = SystemRandomExtensions::NextDouble(random);
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
}

TEST(SystemRandomExtensions, ShuffleDrawsOnlyWhenThereIsSomethingToMove) {
    SystemRandom random(3);
    // Generators compare equal when their states match, so a copy taken now reveals whether even
    // one number is drawn later.
    const SystemRandom untouched = random;
    std::vector<int> empty;
    // A fixed-size array is used beside the vector to show that the helper does not depend on one
    // container type.
    std::array<int, 1> single{5};
    SystemRandomExtensions::Shuffle(random, empty);
    SystemRandomExtensions::Shuffle(random, single);
    EXPECT_EQ(random, untouched);
    EXPECT_EQ(single[0], 5);

    std::vector<int> values{1, 2, 3, 4, 5, 6, 7, 8};
    SystemRandomExtensions::Shuffle(random, values);
    // Sorting a copy shows that no element was lost or doubled, while values keeps the shuffled
    // order for the replay below.
    std::vector<int> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_NE(random, untouched);

    // The same seed gives the same order.
    SystemRandom replay(3);
    std::vector<int> again{1, 2, 3, 4, 5, 6, 7, 8};
    SystemRandomExtensions::Shuffle(replay, again);
    EXPECT_EQ(again, values);
}

TEST(SystemRandomExtensions, RestoreContinuesFromTheSavedMoment) {
    SystemRandom original(12345);
    for (int i = 0; i < 1000; ++i) original();  // somewhere inside the state block
    const RandomState state = SystemRandomExtensions::Save(original);
    SystemRandom restored = SystemRandomExtensions::Restore(state);

    std::vector<int> fromOriginal, fromRestored;
    // Each generator is drained in a loop of its own. The long run would expose a state that was
    // restored only in part and drifts apart later.
    for (int i = 0; i < 700; ++i) fromOriginal.push_back(SystemRandomExtensions::Range(original, 0, 1000));
    for (int i = 0; i < 700; ++i) fromRestored.push_back(SystemRandomExtensions::Range(restored, 0, 1000));
    EXPECT_EQ(fromOriginal, fromRestored);

    // Independent: drawing from one does not advance the other.
    SystemRandom a = SystemRandomExtensions::Restore(state);
    SystemRandom b = SystemRandomExtensions::Restore(state);
    // After two draws from a, b must still return the first number after the saved moment, the
    // same one a fresh restore gives.
    a();
    a();
    SystemRandom reference = SystemRandomExtensions::Restore(state);
    EXPECT_EQ(b(), reference());
}

TEST(SystemRandomExtensions, ForeignStatesAreRefused) {
    // No bytes at all is as invalid as the next case, which holds readable digits but far too few
    // for a full state.
    EXPECT_THROW(SystemRandomExtensions::Restore(RandomState({})), std::invalid_argument);
    EXPECT_THROW(SystemRandomExtensions::Restore(RandomState({'1', '2', '3'})), std::invalid_argument);
    RandomState truncated = SystemRandomExtensions::Save(SystemRandom(1));
    // Half a state begins correctly, so checking the start alone would let it through.
    truncated.m_state.resize(truncated.m_state.size() / 2);
    EXPECT_THROW(SystemRandomExtensions::Restore(truncated), std::invalid_argument);
    RandomState trailing = SystemRandomExtensions::Save(SystemRandom(1));
    // Here a complete state is followed by one more character. Restoring has to confirm that the
    // whole input was used, not merely that enough was found.
    trailing.m_state.push_back('x');
    EXPECT_THROW(SystemRandomExtensions::Restore(trailing), std::invalid_argument);
}

}  // namespace
