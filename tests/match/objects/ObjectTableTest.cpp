// The object table alone: which handles are live, which lifetimes make a new object, the alive list kept to
// a prediction, and the destruction queue.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "match/controller/MatchViews.h"
#include "match/objects/ObjectTable.h"

namespace {

using namespace ProjectVantor::Match;
using ProjectVantor::DataModel::ObjectHandle;

class Stub final : public IObjectView {
public:
    rt::Vector2 Position() const override { return {}; }
    void SetPosition(rt::Vector2) override {}
    void ReturnToPool() override {}
};

TEST(ObjectTableTest, OnlyTheSlotsOwnGenerationReachesItsView) {
    ObjectTable table;
    auto view = std::make_shared<Stub>();
    table.SetGeneration(10, 3);
    table.Place(10, view, 2);
    EXPECT_EQ(table.ViewAt(10), view.get());
    EXPECT_EQ(table.OwnerAt(10), 2);
    EXPECT_TRUE(table.IsLive(ObjectHandle(10, 3)));
    EXPECT_FALSE(table.IsLive(ObjectHandle(10, 2)));  // an earlier object of the slot
    EXPECT_FALSE(table.IsLive(ObjectHandle(11, 3)));  // a slot without a view
    // Out of range: nothing, never a read past the table.
    EXPECT_EQ(table.ViewAt(ObjectTable::kObjectCount), nullptr);
    EXPECT_EQ(table.GenerationAt(ObjectTable::kObjectCount + 5), 0u);
    EXPECT_FALSE(table.IsNewObject(ObjectTable::kObjectCount, 9, true));
    table.Place(ObjectTable::kObjectCount, view, 1);
    EXPECT_EQ(table.AliveObjectsIndexes(), std::vector<uint32_t>{10});

    // Taking the view keeps the generation: the handle is no longer live, a later one makes a new object.
    EXPECT_EQ(table.Take(10), view);
    EXPECT_EQ(table.Take(10), nullptr);
    EXPECT_FALSE(table.IsLive(ObjectHandle(10, 3)));
    EXPECT_EQ(table.GenerationAt(10), 3u);
    struct Case {
        uint32_t generation;
        bool hero, isNew;
    };
    for (const Case& c : {Case{3, false, false}, Case{4, false, true}, Case{2, true, true}})
        EXPECT_EQ(table.IsNewObject(10, c.generation, c.hero), c.isNew) << c.generation << c.hero;
    table.SetGeneration(10, 3);
    table.Place(10, view, 2);
    EXPECT_FALSE(table.IsNewObject(10, 3, true));  // a hero slot with its view

    table.Reset();
    EXPECT_EQ(table.ViewAt(10), nullptr);
    EXPECT_EQ(table.GenerationAt(10), 0u);
}

TEST(ObjectTableTest, APredictionKeepsItsObjectsAndDropsTheOthersLatestFirst) {
    ObjectTable table;
    for (uint32_t i : {5u, 7u, 9u, 11u}) table.Place(i, std::make_shared<Stub>(), 0);
    ObjectTable::SlotSet kept;
    kept.set(7);
    kept.set(11);
    std::vector<uint32_t> dropped;
    table.KeepAliveOnly(kept, [&](uint32_t index) {
        dropped.push_back(index);
        // The slot has left the alive list when it is told.
        EXPECT_EQ(std::count(table.AliveObjectsIndexes().begin(), table.AliveObjectsIndexes().end(), index),
                  0);
    });
    EXPECT_EQ(dropped, (std::vector<uint32_t>{9, 5}));
    EXPECT_EQ(table.AliveObjectsIndexes(), (std::vector<uint32_t>{7, 11}));
    table.RemoveAlive(7);
    EXPECT_EQ(table.AliveObjectsIndexes(), std::vector<uint32_t>{11});
}

TEST(ObjectTableTest, TheDestructionQueueDrainsLatestFirstAndADelayedQueueingSparesALaterObject) {
    ObjectTable table;
    table.SetGeneration(3, 1);
    table.QueueForDestruction(1);
    table.QueueForDestruction(2);
    table.QueueForDestructionIfStill(3, 1);
    table.QueueForDestructionIfStill(3, 0);  // the slot has moved on to generation 1
    EXPECT_EQ(table.QueuedForDestructionCount(), 3u);
    std::vector<uint32_t> returned;
    table.DrainDestructionQueue([&](uint32_t index) { returned.push_back(index); });
    EXPECT_EQ(returned, (std::vector<uint32_t>{3, 2, 1}));
    EXPECT_EQ(table.QueuedForDestructionCount(), 0u);
}

}  // namespace
