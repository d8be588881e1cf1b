/*
 * Exercises the list and collection helpers on small containers whose exact contents are compared
 * afterwards. Random helpers take their draw as a callable, so the tests pass a scripted one and
 * can predict each swap or pick and inspect the bounds requested. Several tests also confirm that
 * a refused call leaves the list as it was. No state is shared between tests.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/utils/CollectionExtensions.h"
#include "engine/utils/ListExtensions.h"

namespace {

using CobbalEngine::CollectionExtensions;
using CobbalEngine::ListExtensions;

// A scripted engine draw: returns the queued numbers and records each request.
struct ScriptedDraw {
    // One answer is consumed per request. Calling front on an empty deque is undefined, so a test
    // must queue at least as many answers as the helper will draw.
    std::deque<int> answers;
    std::vector<std::pair<int, int>> requests;
    int operator()(int min, int max) {
        // The request is recorded before the answer is taken, so the log follows the order of the
        // draws.
        requests.emplace_back(min, max);
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

TEST(ListExtensions, DuplicatesAndDictionaries) {
    const std::vector<int> list{3, 1, 3, 2, 1};
    // The first occurrence of each value stays in place, giving 3, 1, 2. The result is a new list;
    // the size check below shows that the source keeps its five elements.
    EXPECT_EQ(ListExtensions::RemoveDuplicates(list), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(ListExtensions::UniqueCount(list), 3);
    EXPECT_EQ(list.size(), 5u);

    const auto dictionary =
        ListExtensions::ToDictionary(std::vector<std::pair<int, std::string>>{{1, "a"}, {2, "b"}});
    EXPECT_EQ(dictionary.at(2), "b");
    // A repeated key is an error and does not overwrite the earlier value.
    EXPECT_THROW(ListExtensions::ToDictionary(std::vector<std::pair<int, int>>{{1, 1}, {1, 2}}),
                 std::invalid_argument);
}

TEST(ListExtensions, ShuffleDrawsFromTheTopDown) {
    std::vector<char> list{'a', 'b', 'c', 'd'};
    ScriptedDraw draw{{0, 2, 1}, {}};
    ListExtensions::Shuffle(list, draw);
    // i = 4: swap 0 and 3 -> d b c a; i = 3: swap 2 and 2; i = 2: swap 1 and 1.
    EXPECT_EQ(list, (std::vector<char>{'d', 'b', 'c', 'a'}));
    // The upper bound is exclusive: with i elements left the request is 0 to i. Four elements need
    // three draws, because the last one left has nowhere to go.
    EXPECT_EQ(draw.requests, (std::vector<std::pair<int, int>>{{0, 4}, {0, 3}, {0, 2}}));

    std::vector<char> single{'x'};
    // With no queued answers, a list of one element must be handled without drawing at all.
    ScriptedDraw none;
    ListExtensions::Shuffle(single, none);
    EXPECT_TRUE(none.requests.empty());

    // A draw outside the list would index past it: refused.
    ScriptedDraw broken{{4}, {}};
    // For four elements the valid slots are 0 to 3, so an answer of 4 is the first one out of
    // range.
    EXPECT_THROW(ListExtensions::Shuffle(list, broken), std::out_of_range);
}

TEST(ListExtensions, RandomPicks) {
    std::vector<int> list{5, 7, 5, 9};
    // The first answer picks slot 2, whose value is 5.
    ScriptedDraw draw{{2, 1}, {}};
    EXPECT_EQ(ListExtensions::GetRandom(list, draw), 5);
    // PopRandom removes the first element equal to the pick, not the picked slot.
    std::vector<int> again{7, 5, 5};
    ScriptedDraw second{{2}, {}};
    EXPECT_EQ(ListExtensions::PopRandom(again, second), 5);
    EXPECT_EQ(again, (std::vector<int>{7, 5}));

    std::vector<int> empty;
    ScriptedDraw unused;
    // The empty list has to be noticed before a number is requested, since there is no valid range
    // to ask for and this script has no answer to give.
    EXPECT_THROW(ListExtensions::GetRandom(empty, unused), std::out_of_range);
    EXPECT_THROW(ListExtensions::PopRandom(empty, unused), std::out_of_range);
    EXPECT_TRUE(unused.requests.empty());
}

TEST(ListExtensions, QueueAndLastHelpersRefuseEmptyLists) {
    std::vector<int> list;
    // An empty list gives -1 as its last index, whereas the helpers that must return an element
    // throw.
    EXPECT_EQ(ListExtensions::LastIndex(list), -1);
    EXPECT_THROW(ListExtensions::Dequeue(list), std::out_of_range);
    EXPECT_THROW(ListExtensions::GetLast(list), std::out_of_range);
    ListExtensions::Enqueue(list, 1);
    ListExtensions::Enqueue(list, 2);
    EXPECT_EQ(ListExtensions::LastIndex(list), 1);
    EXPECT_EQ(ListExtensions::GetLast(list), 2);
    EXPECT_EQ(ListExtensions::Dequeue(list), 1);
    EXPECT_EQ(list, std::vector<int>{2});

    std::vector<int> swapped{1, 2, 3};
    ListExtensions::Swap(swapped, 0, 2);
    EXPECT_EQ(swapped, (std::vector<int>{3, 2, 1}));
    // Both indices are checked before anything moves, so the list is unchanged after the
    // exception.
    EXPECT_THROW(ListExtensions::Swap(swapped, 0, 3), std::out_of_range);
    EXPECT_EQ(swapped, (std::vector<int>{3, 2, 1}));
}

TEST(ListExtensions, Resize) {
    std::vector<std::string> list{"a", "b", "c"};
    ListExtensions::Resize(list, 1, std::string("x"));
    EXPECT_EQ(list, std::vector<std::string>{"a"});
    ListExtensions::Resize(list, 3, std::string("x"));
    EXPECT_EQ(list, (std::vector<std::string>{"a", "x", "x"}));
    // Growing may reallocate the storage and leave a reference to list[0] dangling, so the fill
    // value has to survive the growth.
    ListExtensions::Resize(list, 5, list[0]);  // the fill value may be an element of the list
    EXPECT_EQ(list.back(), "a");
    // Without a fill value the new slots are default-constructed, here as empty strings.
    ListExtensions::Resize(list, 6);
    EXPECT_EQ(list.back(), "");
    EXPECT_THROW(ListExtensions::Resize(list, -1), std::out_of_range);
    EXPECT_EQ(list.size(), 6u);
}

TEST(ListExtensions, ResizeWithActionsReportsRemovalsFirst) {
    std::vector<int> list{10, 11, 12, 13, 14};
    // Recording the list size inside the callback shows when it runs: both removals, 3 and 4, are
    // reported while all five elements are still present.
    std::vector<std::pair<int, size_t>> removed;  // index, list size when told
    ListExtensions::ResizeWithActions(
        list, 3, [](int&) { FAIL(); }, [&](int i) { removed.emplace_back(i, list.size()); });
    EXPECT_EQ(removed, (std::vector<std::pair<int, size_t>>{{3, 5}, {4, 5}}));
    EXPECT_EQ(list, (std::vector<int>{10, 11, 12}));

    int next = 20;
    // New elements are handed over by reference in ascending order, so the callback can fill them
    // in place: slot 3 gets 20 and slot 4 gets 21.
    ListExtensions::ResizeWithActions(
        list, 5, [&](int& e) { e = next++; }, [](int) { FAIL(); });
    EXPECT_EQ(list, (std::vector<int>{10, 11, 12, 20, 21}));
}

TEST(ListExtensions, ContainsAnyAndAll) {
    const std::vector<int> list{1, 2, 3};
    const std::vector<int> none;
    // Contains with a second list asks for any match and ContainsAll for every one. An empty
    // second list therefore gives false for the first and true for the second.
    EXPECT_TRUE(ListExtensions::Contains(list, std::vector<int>{9, 2}));
    EXPECT_FALSE(ListExtensions::Contains(list, std::vector<int>{9, 8}));
    EXPECT_FALSE(ListExtensions::Contains(list, none));
    EXPECT_TRUE(ListExtensions::ContainsAll(list, std::vector<int>{3, 1}));
    EXPECT_FALSE(ListExtensions::ContainsAll(list, std::vector<int>{3, 9}));
    EXPECT_TRUE(ListExtensions::ContainsAll(list, none));
}

TEST(ListExtensions, CopyToAndRemoveNullRefs) {
    std::vector<int> target{9, 9, 9, 9};
    const std::vector<int> origin{1, 2};
    // The old content is replaced, not appended to, and the target itself is returned so that
    // calls can be chained.
    EXPECT_EQ(&ListExtensions::CopyTo(origin, target), &target);
    EXPECT_EQ(target, origin);
    // Clearing the target before reading the origin would empty both when they are the same
    // object.
    EXPECT_EQ(ListExtensions::CopyTo(target, target), origin);  // onto itself: nothing is lost

    std::set<int> set{5};
    CollectionExtensions::CopyTo(std::set<int>{1, 2}, set);
    EXPECT_EQ(set, (std::set<int>{1, 2}));

    auto a = std::make_shared<int>(1);
    auto b = std::make_shared<int>(2);
    std::vector<std::shared_ptr<int>> refs{nullptr, a, nullptr, b};
    ListExtensions::RemoveNullRefs(refs);
    // The remaining references keep their relative order.
    EXPECT_EQ(refs, (std::vector<std::shared_ptr<int>>{a, b}));
}

}  // namespace
