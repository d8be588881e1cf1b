#include <gtest/gtest.h>

#include "cardmodel/ActivityStateSaver.h"

namespace ProjectVantor::CardModel {
namespace {

TEST(ActivityStateSaver, SavesAndRestoresPerPlayAndObject) {
    ActivityStateSaver saver;
    auto count = MakeValue<IntValue>(0);
    auto targets = MakeValue<ObjectHandlesValue>();
    saver.RegisterValue(count, true, "count");
    saver.RegisterValue(count, true, "again");
    saver.RegisterValue(targets, false, "targets");
    EXPECT_EQ(saver.ints.registeredValues.size(), 1u);

    const ObjectHandle a(1u);
    count->SetValue(5, 2, std::nullopt);
    count->SetValue(7, 2, a);
    auto list = std::make_shared<std::vector<ObjectHandle>>(std::vector<ObjectHandle>{a});
    targets->SetValue(list, 2, std::nullopt);
    saver.SaveState(2, a);

    count->SetValue(50, 2, std::nullopt);
    count->SetValue(70, 2, a);
    list->push_back(ObjectHandle(2u));  // the snapshot holds its own copy of the list
    saver.RestoreState(2, a);
    EXPECT_EQ(count->GetValue(2, a), 7);
    EXPECT_EQ(count->GetValue(2, std::nullopt), 5);  // the play's snapshot was taken with the handle too
    EXPECT_EQ(targets->GetValue(2, a)->size(), 1u);
    EXPECT_EQ(saver.ints.registeredValues.size(), 1u);

    saver.Clear(2, a);
    EXPECT_EQ(count->GetValue(2, a), 5);                        // cleared: the object's entry only
    EXPECT_EQ(targets->GetValue(2, std::nullopt)->size(), 1u);  // not registered as clearable
}

TEST(ActivityStateSaver, RestoringWithoutASnapshotDropsTheRecords) {
    ActivityStateSaver saver;
    auto value = MakeValue<FloatValue>(1);
    saver.RegisterValue(value, false, "v");
    const ObjectHandle a(1u);
    const ObjectHandle b(2u);
    saver.SaveState(2, a);
    // Object b finds the flag through the play's fallback: the play itself was not saved.
    saver.RestoreState(2, b);
    EXPECT_TRUE(saver.floats.registeredValues.empty());

    value->SetValue(4, 3, std::nullopt);
    saver.SaveState(3, std::nullopt);  // nothing registered any more
    value->SetValue(8, 3, std::nullopt);
    saver.RestoreState(3, std::nullopt);
    EXPECT_EQ(value->GetValue(3, std::nullopt), 8);

    saver.RegisterValue(value, false, "v");
    saver.RestoreState(5, std::nullopt);
    EXPECT_TRUE(saver.floats.registeredValues.empty());
}

}  // namespace
}  // namespace ProjectVantor::CardModel
