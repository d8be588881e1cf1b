#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/collections/FastQueue.h"

namespace {

using CobbalEngine::Collections::Generic::FastQueue;

TEST(FastQueue, LinearGrowthAndResetWhenDrained) {
    FastQueue<char> queue(2);
    queue.Enqueue('a');
    queue.Enqueue('b');
    EXPECT_EQ(queue.Dequeue(), 'a');
    queue.Enqueue('c');  // _end was at the capacity: doubles, elements keep their slots
    EXPECT_EQ(queue.Length(), 4);
    EXPECT_EQ(queue.Count(), 2);
    EXPECT_EQ(queue[0], 'b');  // index 0 is the front whatever the start slot
    EXPECT_EQ(queue[1], 'c');

    EXPECT_EQ(queue.Dequeue(), 'b');
    queue.Enqueue('d');  // slot 3: still no growth
    EXPECT_EQ(queue.Length(), 4);
    EXPECT_EQ(queue.Dequeue(), 'c');
    EXPECT_EQ(queue.Dequeue(), 'd');

    // Drained: both indexes are back at 0, so four more fit without growing.
    for (char c : {'e', 'f', 'g', 'h'}) queue.Enqueue(c);
    EXPECT_EQ(queue.Length(), 4);
    EXPECT_EQ(queue.ToArray(), (std::vector<char>{'e', 'f', 'g', 'h'}));
}

TEST(FastQueue, EmptyQueueIsSafe) {
    FastQueue<std::string> queue(2);
    EXPECT_EQ(queue.Peek(), "");
    EXPECT_THROW(queue.Dequeue(), std::out_of_range);
    EXPECT_EQ(queue.Count(), 0);  // the refused Dequeue changed nothing
    EXPECT_THROW(queue[0], std::out_of_range);
    queue.Enqueue("x");
    EXPECT_EQ(queue.Peek(), "x");
    EXPECT_EQ(queue.Count(), 1);

    for (FastQueue<int> empty : {FastQueue<int>(), FastQueue<int>(0)}) {
        EXPECT_EQ(empty.Peek(), 0);
        EXPECT_THROW(empty.Dequeue(), std::out_of_range);
        empty.Enqueue(7);
        EXPECT_EQ(empty.Length(), 16);
        EXPECT_EQ(empty.Dequeue(), 7);
    }
}

TEST(FastQueue, IndexerContainsAndClear) {
    FastQueue<int> queue(8);
    for (int i = 1; i <= 4; ++i) queue.Enqueue(i);
    queue.Dequeue();
    queue[0] = 20;
    EXPECT_EQ(queue.ToArray(), (std::vector<int>{20, 3, 4}));
    EXPECT_THROW(queue[3], std::out_of_range);
    EXPECT_THROW(queue[-1], std::out_of_range);
    EXPECT_TRUE(queue.Contains(4));
    EXPECT_FALSE(queue.Contains(1));  // dequeued

    FastQueue<int> view = queue;  // shares the slots
    queue.Clear();
    EXPECT_EQ(queue.Count(), 0);
    EXPECT_EQ(view[0], 0);  // cleared slots are reset
    queue.Enqueue(9);
    EXPECT_EQ(queue.Length(), 8);
    EXPECT_EQ(queue[0], 9);
}

TEST(FastQueue, CopyMovesElementsToTheFront) {
    FastQueue<int> queue(4);
    for (int i = 1; i <= 4; ++i) queue.Enqueue(i);
    queue.Dequeue();
    queue.Dequeue();
    FastQueue<int> copy = FastQueue<int>::Copy(queue);
    EXPECT_EQ(copy.Length(), 4);
    EXPECT_EQ(copy.ToArray(), (std::vector<int>{3, 4}));
    copy.Enqueue(5);
    copy.Enqueue(6);  // room at the end, because the copy starts at slot 0
    EXPECT_EQ(copy.Length(), 4);
    EXPECT_EQ(queue.Count(), 2);

    queue.Allocate(8);
    EXPECT_EQ(queue.Length(), 8);
    EXPECT_THROW(queue.Allocate(3), std::invalid_argument);  // below the end index
}

}  // namespace
