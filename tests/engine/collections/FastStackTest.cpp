/*
 * Covers a stack whose copies share a slot array but count separately, until a push that needs
 * more room gives one of them its own array. Popping and clearing reset the slots they free, and
 * these resets are visible to whoever shares the array. Reading or popping an empty stack throws
 * and leaves the count at 0.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/collections/FastStack.h"

namespace {

using CobbalEngine::Collections::Generic::FastStack;
using CobbalEngine::Collections::Generic::SharedArray;

TEST(FastStack, PushPopOrderAndGrowth) {
    FastStack<int> stack(2);
    for (int i = 1; i <= 3; ++i) stack.Push(i);
    EXPECT_EQ(stack.Length(), 4);
    EXPECT_EQ(stack.ToArray(), (std::vector<int>{1, 2, 3}));  // push order
    EXPECT_EQ(stack[0], 1);
    EXPECT_EQ(stack.Peek(), 3);
    EXPECT_EQ(stack.Pop(), 3);
    EXPECT_EQ(stack.GetData()[2], 0);  // the popped slot is reset
    EXPECT_EQ(stack.Pop(), 2);
    EXPECT_EQ(stack.Pop(), 1);
    EXPECT_EQ(stack.Count(), 0);
}

TEST(FastStack, EmptyStackIsRefused) {
    // Both ways of having no slots are tried, the default constructor and capacity 0. The first
    // push creates 16 slots in either case.
    for (FastStack<std::string> stack : {FastStack<std::string>(), FastStack<std::string>(0)}) {
        EXPECT_THROW(stack.Peek(), std::out_of_range);
        EXPECT_THROW(stack.Pop(), std::out_of_range);
        EXPECT_EQ(stack.Count(), 0);  // a refused Pop does not leave a negative count
        stack.Push("a");
        EXPECT_EQ(stack.Length(), 16);
        EXPECT_EQ(stack.Pop(), "a");
        EXPECT_THROW(stack.Pop(), std::out_of_range);
    }
}

TEST(FastStack, CopiesShareSlotsUntilGrowth) {
    FastStack<int> stack(2);
    stack.Push(1);
    FastStack<int> copy = stack;
    stack[0] = 10;
    EXPECT_EQ(copy.Peek(), 10);
    // This push takes the second shared slot. The next needs a third and moves the copy to a new
    // array, so the later write of 100 does not reach it.
    copy.Push(2);
    copy.Push(3);  // grows: detached
    stack[0] = 100;
    EXPECT_EQ(copy[0], 10);
    EXPECT_EQ(stack.Count(), 1);
    EXPECT_TRUE(copy.Contains(3));
    EXPECT_FALSE(stack.Contains(3));
    // Slot 1 of the shared array holds the 2 pushed through the copy, but this stack counts one
    // element, so the index is refused.
    EXPECT_THROW(stack[1], std::out_of_range);

    FastStack<int> independent = FastStack<int>::Copy(copy);
    copy.Clear();
    EXPECT_EQ(independent.ToArray(), (std::vector<int>{10, 2, 3}));
    EXPECT_EQ(copy.GetData()[0], 0);

    SharedArray<int> buffer(8);
    FastStack<int> into = FastStack<int>::Copy(independent, buffer);
    EXPECT_TRUE(into.GetData().SameAs(buffer));
    // Popping through the stack also clears slot 2 of the caller's buffer, because the buffer was
    // adopted, not copied.
    EXPECT_EQ(into.Pop(), 3);
    EXPECT_EQ(buffer[2], 0);
}

}  // namespace
