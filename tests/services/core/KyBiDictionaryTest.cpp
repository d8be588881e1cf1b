/*
 * Checks a dictionary that can be searched by key and by value through two maps kept in step. Each
 * change is made through one side and then looked for on the other.
 */
#include <gtest/gtest.h>

#include <string>

#include "services/core/KyBiDictionary.h"

namespace {

using Kyr::Mobile::Services::KyBiDictionary;

TEST(KyBiDictionary, BothMapsFollowEveryChangeAndDuplicatesChangeNothing) {
    KyBiDictionary<int, std::string> d;
    d.Add(2, "HARD_CURRENCY");
    d.Add(3, "SOFT_CURRENCY");
    // First a used key with a new value, then a new key with a used value. Both throw, and the
    // sizes below stay at 2.
    EXPECT_THROW(d.Add(2, "OTHER"), std::invalid_argument);
    EXPECT_THROW(d.Add(4, "SOFT_CURRENCY"), std::invalid_argument);
    EXPECT_EQ(d.size(), 2u);
    EXPECT_EQ(d.ValueKey().size(), 2u);

    int key = 0;
    ASSERT_TRUE(d.TryGetKey("SOFT_CURRENCY", key));
    EXPECT_EQ(key, 3);
    EXPECT_TRUE(d.Contains({2, "HARD_CURRENCY"}));
    EXPECT_FALSE(d.Contains({2, "SOFT_CURRENCY"}));

    // A key and a value of two different pairs: nothing is removed, both maps stay in step.
    EXPECT_FALSE(d.Remove({2, "SOFT_CURRENCY"}));
    EXPECT_TRUE(d.Contains({2, "HARD_CURRENCY"}));
    EXPECT_TRUE(d.TryGetKey("SOFT_CURRENCY", key));
    EXPECT_TRUE(d.Remove({2, "HARD_CURRENCY"}));
    EXPECT_FALSE(d.contains(2));
    EXPECT_FALSE(d.ValueKey().contains("HARD_CURRENCY"));

    d.Add(5, "GEMS");
    // Removal by key must clear the value map too.
    EXPECT_TRUE(d.Remove(5));
    EXPECT_FALSE(d.TryGetKey("GEMS", key));
    d.Add(6, "COINS");
    EXPECT_TRUE(d.RemoveByValue("COINS"));
    EXPECT_FALSE(d.contains(6));
    d.Clear();
    EXPECT_TRUE(d.empty());
    EXPECT_TRUE(d.ValueKey().empty());
}

}  // namespace
