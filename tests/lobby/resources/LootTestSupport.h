// Scripted draws for the loot engine, and a registry that the tests fill and empty.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "lobby/resources/loot/InventoryItemLookUpTable.h"
#include "lobby/resources/loot/LeveledList.h"
#include "lobby/resources/loot/StackDistributor.h"

// Answers each draw with the next scripted value, checking that it lies in the asked-for range.
class ScriptedRandom final : public LootRandom {
public:
    // The script is in force for exactly the lifetime of this object, so it must be created before
    // the first roll. Only one can be active, since the destructor clears the installed source
    // whichever it is.
    ScriptedRandom() { LootRandom::Install(this); }
    ~ScriptedRandom() override { LootRandom::Install(nullptr); }

    void Floats(std::initializer_list<float> values) {
        for (float v : values) draws_.emplace_back(v);
    }
    void Int(int32_t value) { draws_.emplace_back(value); }
    size_t Left() const { return draws_.size(); }

    float Range(float min, float max) override {
        EXPECT_FALSE(draws_.empty()) << "unscripted float draw";
        // EXPECT only records a failure and goes on, so this return keeps front() from being
        // called on an empty queue.
        if (draws_.empty()) return min;
        auto* value = std::get_if<float>(&draws_.front());
        EXPECT_NE(value, nullptr) << "an int was scripted where a float is drawn";
        float v = value ? *value : min;
        // The value is popped even when its kind was wrong, so one mistake in a script does not
        // hold up the draws after it.
        draws_.pop_front();
        EXPECT_GE(v, min);
        // The upper bound is included, which lets tests script a chance draw of exactly 1.
        EXPECT_LE(v, max);
        return v;
    }
    int32_t RangeInclusive(int32_t min, int32_t max) override {
        EXPECT_FALSE(draws_.empty()) << "unscripted int draw";
        if (draws_.empty()) return min;
        auto* value = std::get_if<int32_t>(&draws_.front());
        EXPECT_NE(value, nullptr) << "a float was scripted where an int is drawn";
        int32_t v = value ? *value : min;
        draws_.pop_front();
        EXPECT_GE(v, min);
        EXPECT_LE(v, max);
        return v;
    }

private:
    // Floats and ints share one queue, so the order between amount draws and chance draws is
    // checked too.
    std::deque<std::variant<float, int32_t>> draws_;
};

// A maximum of 0 leaves the amount fixed at min, and level 0 puts no level limit on the entry.
inline LeveledItem Entry(std::string id, float probability, int32_t min = 1, int32_t max = 0,
                         int32_t level = 0) {
    LeveledItem e;
    e.ItemId = std::move(id);
    e.Probability = probability;
    e.AmountMin = min;
    e.AmountMax = max;
    e.Level = level;
    return e;
}

class LootRegistryTest : public ::testing::Test {
protected:
    // The registry is static and outlives a fixture, so it is emptied on both sides of each test.
    void SetUp() override { InventoryItemLookUpTable::Reset(); }
    void TearDown() override {
        InventoryItemLookUpTable::Reset();
        LootOwnership::Install(nullptr);
    }

    static void Single(const std::string& id, const std::string& icon = "") {
        auto item = std::make_unique<SingleItem>();
        item->ItemId = id;
        item->ItemIcon = icon;
        InventoryItemLookUpTable::InventoryItems()[id] = std::move(item);
    }
    // The list type is a parameter so that tests can register a CardLeveledList with the same
    // call.
    template <class List = LeveledList>
    static List& AddList(const std::string& id, std::vector<LeveledItem> entries, bool allItems,
                         bool onlyMatching = false, const std::string& icon = "") {
        auto list = std::make_unique<List>();
        list->LeveledItems = std::move(entries);
        list->CalculateForAllItems = allItems;
        list->OnlyMatchingLevel = onlyMatching;
        list->ItemIcon = icon;
        // Taken before the move, which hands over ownership but leaves the object in place. The
        // reference is valid until the id is registered again or the registry is reset.
        List& ref = *list;
        InventoryItemLookUpTable::InventoryItems()[id] = std::move(list);
        return ref;
    }
};
