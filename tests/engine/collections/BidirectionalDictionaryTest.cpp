/*
 * Exercises a two-way map through a fixture preloaded with (1, "a") and (2, "b"), where each test
 * changes its own fresh copy. Lookups run in both directions after an operation, because the keys
 * and the values must describe the same pairs even when a call is refused. A separate test uses
 * shared_ptr keys to cover null, which an int key cannot express.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/collections/BidirectionalDictionary.h"

namespace {

using Kyr::Collections::BidirectionalDictionary;

class BidirectionalDictionaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        map.Add(1, "a");
        map.Add(2, "b");
    }
    // Returns -1 for an absent value, so no test may store -1 as a key. The ternary is needed
    // because a failed TryGetKey overwrites its output with the default key, 0 for int, and
    // returning that would look like a real key.
    int KeyOf(const std::string& value) const {
        int key = -1;
        return map.TryGetKey(value, key) ? key : -1;
    }
    BidirectionalDictionary<int, std::string> map;
};

TEST_F(BidirectionalDictionaryTest, FindsBothWays) {
    EXPECT_EQ(KeyOf("b"), 2);
    EXPECT_EQ(map[1], "a");
    EXPECT_EQ(map.Count(), 2);
    EXPECT_TRUE(map.ContainsKey(2));
    EXPECT_THROW(map[3], std::out_of_range);
    int key = 99;
    EXPECT_FALSE(map.TryGetKey("z", key));
    EXPECT_EQ(key, 0);  // the default key
}

TEST_F(BidirectionalDictionaryTest, DuplicatesAreRefusedWithoutChange) {
    // One call collides on the value, the other on the key. The checks below look for half an
    // entry left behind: "z" findable without a key, or key 3 without its value.
    EXPECT_THROW(map.Add(3, "a"), std::invalid_argument);
    EXPECT_THROW(map.Add(1, "z"), std::invalid_argument);
    EXPECT_EQ(map.Count(), 2);
    EXPECT_EQ(KeyOf("a"), 1);
    EXPECT_EQ(KeyOf("z"), -1);
    EXPECT_FALSE(map.ContainsKey(3));
}

TEST_F(BidirectionalDictionaryTest, SetReplacesThePair) {
    map.Set(1, "c");
    EXPECT_EQ(KeyOf("a"), -1);
    EXPECT_EQ(KeyOf("c"), 1);
    map.Set(1, "c");  // same pair again: nothing to do
    map.Set(3, "d");  // new key
    EXPECT_EQ(map.Count(), 3);

    // A value owned by another key: refused, and key 1 keeps its pair.
    EXPECT_THROW(map.Set(1, "b"), std::invalid_argument);
    EXPECT_EQ(map[1], "c");
    EXPECT_EQ(KeyOf("c"), 1);
    EXPECT_EQ(KeyOf("b"), 2);
}

TEST_F(BidirectionalDictionaryTest, RemoveByKeyAndByPair) {
    // Key 1 and value "b" both exist but belong to different pairs, so removal by pair has to
    // match both halves.
    EXPECT_FALSE(map.Remove(BidirectionalDictionary<int, std::string>::Pair(1, "b")));
    EXPECT_EQ(map.Count(), 2);
    EXPECT_FALSE(map.Remove(7));
    EXPECT_TRUE(map.Contains({1, "a"}));
    EXPECT_TRUE(map.Remove(BidirectionalDictionary<int, std::string>::Pair(1, "a")));
    EXPECT_EQ(KeyOf("a"), -1);
    EXPECT_TRUE(map.Remove(2));
    EXPECT_EQ(KeyOf("b"), -1);
    EXPECT_EQ(map.Count(), 0);
    map.Add(1, "a");  // both directions were emptied: the pair can return
    EXPECT_EQ(KeyOf("a"), 1);
}

TEST_F(BidirectionalDictionaryTest, EnumerationValuesAndCopyTo) {
    std::vector<std::string> values(map.Values().begin(), map.Values().end());
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (std::vector<std::string>{"a", "b"}));
    int keySum = 0;
    // Summing the keys, like sorting the values above, keeps the test independent of enumeration
    // order.
    for (const auto& [key, value] : map) keySum += key;
    EXPECT_EQ(keySum, 3);

    std::array<BidirectionalDictionary<int, std::string>::Pair, 3> target{};
    // Two pairs starting at slot 1 fill slots 1 and 2 of 3 and leave slot 0 at its default.
    // Starting at 2 would need slot 3, hence the refusal below.
    map.CopyTo(target, 1);
    EXPECT_EQ(target[0].first, 0);
    EXPECT_EQ(target[1].first + target[2].first, 3);
    EXPECT_THROW(map.CopyTo(target, 2), std::out_of_range);

    map.Clear();
    EXPECT_EQ(map.Count(), 0);
    EXPECT_EQ(KeyOf("a"), -1);
}

TEST(BidirectionalDictionary, AbsentReferencesAreRefused) {
    BidirectionalDictionary<std::shared_ptr<int>, int> map;
    EXPECT_THROW(map.Add(nullptr, 1), std::invalid_argument);
    EXPECT_EQ(map.Count(), 0);
    auto key = std::make_shared<int>(5);
    map.Add(key, 1);
    std::shared_ptr<int> found;
    EXPECT_TRUE(map.TryGetKey(1, found));
    EXPECT_EQ(found, key);
}

}  // namespace
