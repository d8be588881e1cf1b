/*
 * Checks a growable list whose copies share one slot array while each keeps its own count. Writes
 * through one copy are visible in the others until an operation such as growth or Reverse gives
 * that list a new array. Many tests therefore compare three things: the elements in use (ToArray),
 * the array size (Length) and the raw slots beyond the count. Refused calls are followed by checks
 * that the contents are unchanged.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/collections/FastList.h"

namespace {

using CobbalEngine::Collections::Generic::FastList;
using CobbalEngine::Collections::Generic::SharedArray;

// The default capacity of 16 holds the short lists used here without growing, so a later copy
// still shares the array and slots past the count exist for inspection.
FastList<int> ListOf(std::initializer_list<int> values, int capacity = 16) {
    FastList<int> list(capacity);
    for (int v : values) list.Add(v);
    return list;
}

// Returns the whole array, including slots past the count, which ToArray and the indexer do not
// expose. Tests use it to see whether a removed element was reset.
std::vector<int> Slots(const FastList<int>& list) {
    const auto& data = list.GetData();
    return std::vector<int>(data.begin(), data.end());
}

TEST(FastList, GrowthSteps) {
    // A default list has no slots. The first Add makes 16, and the seventeenth element doubles
    // that to 32. A capacity given by the caller is doubled as it stands: the 21st element takes
    // 20 to 40.
    FastList<int> zero;
    EXPECT_EQ(zero.Length(), 0);
    zero.Add(1);
    EXPECT_EQ(zero.Length(), 16);
    for (int i = 2; i <= 16; ++i) zero.Add(i);
    EXPECT_EQ(zero.Length(), 16);
    zero.Add(17);
    EXPECT_EQ(zero.Length(), 32);
    EXPECT_EQ(zero.ToArray().back(), 17);
    EXPECT_EQ(zero[0], 1);

    FastList<int> twenty(20);
    for (int i = 0; i < 21; ++i) twenty.Add(i);
    EXPECT_EQ(twenty.Length(), 40);

    FastList<int> empty(0);
    empty.Insert(0, 5);
    EXPECT_EQ(empty.Length(), 16);
    EXPECT_EQ(empty.ToArray(), std::vector<int>{5});
}

TEST(FastList, CopiesShareSlotsButNotCount) {
    FastList<int> first = ListOf({1, 2, 3});
    FastList<int> copy = first;
    first[0] = 42;
    EXPECT_EQ(copy[0], 42);

    copy.Add(4);  // lands in the shared slot 3, beyond first's count
    EXPECT_EQ(first.Count(), 3);
    EXPECT_EQ(copy.Count(), 4);
    EXPECT_EQ(first.GetData()[3], 4);
    EXPECT_THROW(first[3], std::out_of_range);

    // The copy holds 4 elements and gets 13 more, 17 in all, one more than the 16 shared slots.
    for (int i = 5; i <= 17; ++i) copy.Add(i);  // grows: copy detaches
    EXPECT_EQ(copy.Length(), 32);
    first[0] = 7;
    EXPECT_EQ(copy[0], 42);
    EXPECT_EQ(first.Count(), 3);
}

TEST(FastList, GrowthCopiesElementsSoOtherCopiesKeepThem) {
    FastList<std::string> list(1);
    // If growth moved the elements instead of copying them, the string seen through the earlier
    // copy would be left in a moved-from state, typically empty.
    list.Add(std::string(40, 'a'));  // long enough to own heap memory
    FastList<std::string> before = list;
    list.Add(std::string(40, 'b'));
    EXPECT_EQ(before[0], std::string(40, 'a'));
    EXPECT_EQ(list[0], std::string(40, 'a'));
}

TEST(FastList, CopyIsIndependent) {
    FastList<int> list = ListOf({1, 2, 3}, 20);
    FastList<int> copy = FastList<int>::Copy(list);
    EXPECT_EQ(copy.Length(), 20);
    EXPECT_EQ(copy.ToArray(), (std::vector<int>{1, 2, 3}));
    list[0] = 9;
    EXPECT_EQ(copy[0], 1);

    SharedArray<int> longEnough(32);
    FastList<int> into = FastList<int>::Copy(list, longEnough);
    EXPECT_TRUE(into.GetData().SameAs(longEnough));
    EXPECT_EQ(longEnough[0], 9);
    EXPECT_EQ(into.Count(), 3);

    // Four slots would hold the three elements, yet this buffer is passed over, so room for the
    // count alone is not enough. The result gets a new array of the source's length, 20.
    SharedArray<int> tooShort(4);
    FastList<int> fresh = FastList<int>::Copy(list, tooShort);
    EXPECT_FALSE(fresh.GetData().SameAs(tooShort));
    EXPECT_EQ(fresh.Length(), 20);
    EXPECT_EQ(fresh.ToArray(), (std::vector<int>{9, 2, 3}));
}

TEST(FastList, InsertShiftsAndGrowsOnlyWhenFull) {
    FastList<int> list(16);
    for (int i = 1; i <= 15; ++i) list.Add(i);
    // The sixteenth element fits exactly, so this insert only shifts. The next one has to grow and
    // shift in a single call, which moves the value 15 from index 15 to 16.
    list.Insert(0, 0);
    EXPECT_EQ(list.Length(), 16);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(list[i], i);

    list.Insert(0, -1);
    EXPECT_EQ(list.Length(), 32);
    EXPECT_EQ(list.Count(), 17);
    EXPECT_EQ(list[0], -1);
    EXPECT_EQ(list[16], 15);

    list.Insert(list.Count(), 99);
    EXPECT_EQ(list.Last(), 99);
    EXPECT_THROW(list.Insert(list.Count() + 1, 5), std::out_of_range);
    EXPECT_THROW(list.Insert(-1, 5), std::out_of_range);
    EXPECT_EQ(list.Count(), 18);
}

TEST(FastList, RemovalsResetTheFreedSlot) {
    FastList<int> fast = ListOf({1, 2, 3});
    // The last element fills the hole, so {1, 2, 3} becomes {3, 2}: nothing is shifted, but the
    // order is lost. RemoveAt below keeps the order by moving the later elements down.
    fast.RemoveAtFast(0);
    EXPECT_EQ(fast.ToArray(), (std::vector<int>{3, 2}));
    EXPECT_EQ(Slots(fast)[2], 0);

    FastList<int> ordered = ListOf({1, 2, 3});
    ordered.RemoveAt(0);
    EXPECT_EQ(ordered.ToArray(), (std::vector<int>{2, 3}));
    EXPECT_EQ(Slots(ordered)[2], 0);

    FastList<int> last = ListOf({1, 2, 3});
    last.RemoveAtFast(2);
    EXPECT_EQ(last.ToArray(), (std::vector<int>{1, 2}));
    EXPECT_EQ(Slots(last)[2], 0);

    EXPECT_TRUE(ordered.Remove(3));
    EXPECT_FALSE(ordered.Remove(3));
    EXPECT_TRUE(fast.RemoveFast(3));
    EXPECT_EQ(fast.ToArray(), std::vector<int>{2});

    // Both lists now hold one element in 16 slots, so index 1 is a valid slot but past the count.
    // Bounds are checked against the count, not the array.
    for (auto* list : {&fast, &ordered}) {
        EXPECT_THROW(list->RemoveAt(1), std::out_of_range);
        EXPECT_THROW(list->RemoveAtFast(-1), std::out_of_range);
        EXPECT_EQ(list->Count(), 1);
    }
}

TEST(FastList, ClearFastKeepsContentsClearResetsThem) {
    FastList<int> list = ListOf({1, 2, 3});
    FastList<int> copy = list;
    // Only this list's count drops to 0. The slots stay filled, so the copy still reads its three
    // elements.
    list.ClearFast();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(Slots(list)[1], 2);
    EXPECT_EQ(copy[2], 3);

    // Clear resets the shared slots themselves, which shows through the other list's array even
    // though that list was emptied earlier.
    copy.Clear();
    EXPECT_EQ(copy.Count(), 0);
    EXPECT_EQ(Slots(list)[0], 0);
    EXPECT_EQ(Slots(list)[2], 0);
}

TEST(FastList, ReverseDetachesFromEarlierCopies) {
    FastList<int> list = ListOf({1, 2, 3});
    FastList<int> before = list;
    // The reversed elements go into a new array of the same length. Reversing in place would also
    // have reversed the earlier copy.
    list.Reverse();
    EXPECT_EQ(list.ToArray(), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(list.Length(), 16);
    EXPECT_EQ(before.ToArray(), (std::vector<int>{1, 2, 3}));

    FastList<int> zero;
    zero.Reverse();
    EXPECT_EQ(zero.Length(), 0);
}

TEST(FastList, LastOnEmptyIsRefused) {
    FastList<int> zero;
    EXPECT_THROW(zero.Last(), std::out_of_range);
    FastList<int> cleared = ListOf({5});
    cleared.ClearFast();  // the old element still sits in slot 0
    EXPECT_THROW(cleared.Last(), std::out_of_range);
    EXPECT_EQ(cleared.LastOrDefault(), 0);

    FastList<std::shared_ptr<int>> refs;
    EXPECT_EQ(refs.LastOrDefault(), nullptr);
    refs.Add(std::make_shared<int>(4));
    EXPECT_EQ(*refs.Last(), 4);
}

TEST(FastList, SearchUsesElementEquality) {
    FastList<int> list = ListOf({4, 5, 4});
    EXPECT_EQ(list.IndexOf(4), 0);
    EXPECT_EQ(list.IndexOf(7), -1);
    EXPECT_TRUE(list.Contains(5));
    list.ClearFast();
    EXPECT_FALSE(list.Contains(4));  // slots past the count are not searched

    auto a = std::make_shared<int>(1);
    auto b = std::make_shared<int>(1);
    FastList<std::shared_ptr<int>> refs;
    refs.Add(a);
    EXPECT_TRUE(refs.Contains(a));
    EXPECT_FALSE(refs.Contains(b));  // identity, not value
}

TEST(FastList, AddingOwnElementsIsSafeAcrossGrowth) {
    FastList<std::string> list(1);
    list.Add(std::string(40, 'x'));
    list.Add(list[0]);  // grows while the argument refers into the old array
    EXPECT_EQ(list[1], std::string(40, 'x'));

    FastList<int> numbers(2);
    numbers.Add(1);
    numbers.Add(2);
    // The source grows while it is being read, so the number of elements to append has to be fixed
    // before the first one is written. Otherwise the loop would chase its own end.
    numbers.AddRange(numbers);  // appends the elements as they were
    EXPECT_EQ(numbers.ToArray(), (std::vector<int>{1, 2, 1, 2}));
    // The span points into the list's own array, so source and destination are the same storage.
    // Six elements end in 16 slots, where plain doubling from 2 would have stopped at 8.
    numbers.AddRange(numbers.GetData().Span().first(2));
    EXPECT_EQ(numbers.ToArray(), (std::vector<int>{1, 2, 1, 2, 1, 2}));
    EXPECT_EQ(numbers.Length(), 16);

    FastList<int> many;
    std::vector<int> forty(40, 3);
    many.AddRange(forty);
    EXPECT_EQ(many.Length(), 64);  // the same steps as forty Adds: 16, 32, 64
    EXPECT_EQ(many.Count(), 40);
}

TEST(FastList, EnumeratorWalksTheArrayAndCountOfItsCreation) {
    FastList<int> list(2);
    list.Add(1);
    list.Add(2);
    std::vector<int> seen;
    // The body changes the list only on the first step. The reference v is read after the growth,
    // so the enumerator has to keep the old array alive until the walk ends.
    for (int& v : list) {
        if (seen.empty()) {
            list[1] = 20;  // slot write: seen
            list.Add(3);   // growth: the walk keeps the old array and count
            list[1] = 200;
        }
        seen.push_back(v);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 20}));
    EXPECT_EQ(list.ToArray(), (std::vector<int>{1, 200, 3}));
}

TEST(FastList, SortAndCopyTo) {
    FastList<int> list = ListOf({3, 1, 2});
    list.Sort([](int a, int b) { return a > b; });
    EXPECT_EQ(list.ToArray(), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(Slots(list)[3], 0);  // only the elements in use are sorted

    std::array<int, 5> target{};
    list.CopyTo(target, 2);
    EXPECT_EQ(target, (std::array<int, 5>{0, 0, 3, 2, 1}));
    // Three elements from index 3 would need slot 5 of a five-slot array. Slot 4 still holding 1
    // shows that the range is checked before anything is written; a partial copy would have put 2
    // there.
    EXPECT_THROW(list.CopyTo(target, 3), std::out_of_range);
    EXPECT_EQ(target[4], 1);
}

TEST(FastList, AllocateReplacesTheArray) {
    FastList<int> zero;
    zero.Allocate(16);
    EXPECT_EQ(zero.Length(), 16);
    EXPECT_EQ(zero.Count(), 0);

    FastList<int> list = ListOf({1, 2});
    EXPECT_THROW(list.Allocate(1), std::invalid_argument);  // would leave the count past the array
    EXPECT_EQ(list.ToArray(), (std::vector<int>{1, 2}));
    EXPECT_THROW(FastList<int>(-1), std::invalid_argument);
}

}  // namespace
