/*
 * Tests ActionGroup, which calls its subscribers from newest to oldest and removes one that throws
 * or has nothing to call, logging the removal instead of failing. Free functions record their
 * calls in one static list that the fixture clears before each test, while Counter and the lambdas
 * cover members and closures. Results are read through Invoke, NbCallbacks and the captured log.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "engine/events/ActionGroup.h"

namespace CobbalEngine::Core::Events {
namespace {

// Shared storage is needed because First, Second and Third are plain functions and cannot capture
// a list of their own.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}
void First(int v) {
    Calls().push_back("first " + std::to_string(v));
}
void Second(int v) {
    // Recorded before the throw, so the failed call is still visible in the list.
    Calls().push_back("second " + std::to_string(v));
    throw std::runtime_error("second failed");
}
void Third(int v) {
    Calls().push_back("third " + std::to_string(v));
}

struct Counter {
    int total = 0;
    void Add(int v) { total += v; }
};

class ActionGroupTest : public ::testing::Test {
protected:
    void SetUp() override { Calls().clear(); }
};

TEST_F(ActionGroupTest, CallsNewestFirstAndDropsAFailingSubscriber) {
    ActionGroup<int> group;
    group = group + &First;
    group = group + &Second;
    group = group + &Third;
    EXPECT_EQ(group.NbCallbacks(), 3);

    rt::LogCapture log;
    // The slots hold First, Second, Third and are walked from the end. When Second fails, Third
    // takes its slot; having been called already, it is neither skipped nor called twice, and
    // First still follows.
    group.Invoke(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"third 1", "second 1", "first 1"}));
    EXPECT_EQ(log.Count("second failed"), 1);
    EXPECT_EQ(group.NbCallbacks(), 2);

    Calls().clear();
    group.Invoke(2);
    // Third moved into the failed one's place: the order is now first's slot, then third's.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"third 2", "first 2"}));
    EXPECT_EQ(log.Count("second failed"), 1);
}

TEST_F(ActionGroupTest, AnEmptyCallbackIsLoggedAndDroppedInsteadOfCalled) {
    ActionGroup<int> group;
    group = group + &First;
    group = group + ActionGroup<int>::Action();
    void (*none)(int) = nullptr;  // a callback made from a null function is as empty
    group = group + none;
    group = group + &Third;
    rt::LogCapture log;
    group.Invoke(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"third 1", "first 1"}));
    EXPECT_EQ(log.Count("[ActionGroup] An empty callback was called; it was removed."), 2);
    EXPECT_EQ(group.NbCallbacks(), 2);
    group.Invoke(2);
    // Still the two lines of the first Invoke: the empty entries are gone and cannot be reported
    // again.
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(ActionGroupTest, AMemberBoundToANullTargetIsDroppedInsteadOfCalled) {
    Counter counter;
    ActionGroup<int> group;
    group = group + ActionGroup<int>::Action::Bind<&Counter::Add>(&counter);
    group = group + ActionGroup<int>::Action::Bind<&Counter::Add>(static_cast<Counter*>(nullptr));
    rt::LogCapture log;
    group.Invoke(3);
    // The live target is called although its neighbour is dropped in the same pass.
    EXPECT_EQ(counter.total, 3);
    EXPECT_EQ(log.Count("[ActionGroup] An empty callback was called; it was removed."), 1);
    EXPECT_EQ(group.NbCallbacks(), 1);
}

TEST_F(ActionGroupTest, RemovalTakesOneEqualSubscriber) {
    Counter a, b;
    using Action = ActionGroup<int>::Action;
    ActionGroup<int> group;
    group += Action::Bind<&Counter::Add>(&a);
    group += Action::Bind<&Counter::Add>(&a);
    group += Action::Bind<&Counter::Add>(&b);
    // Both entries for a are equal, having the same function and target. One is taken, so the
    // count falls from 3 to 2 and a receives 5, not 10.
    group -= Action::Bind<&Counter::Add>(&a);
    EXPECT_EQ(group.NbCallbacks(), 2);
    group.Invoke(5);
    EXPECT_EQ(a.total, 5);
    EXPECT_EQ(b.total, 5);

    group -= Action::Bind<&Counter::Add>(&b);
    group -= &First;  // never added: nothing
    EXPECT_EQ(group.NbCallbacks(), 1);
}

TEST_F(ActionGroupTest, CallableObjectsAreEqualOnlyToTheirOwnCopies) {
    int hits = 0;
    // From gives every callable an identity of its own. Lambdas with the same body therefore
    // differ, while the copy of one stored in the group still matches it.
    auto one = ActionGroup<>::Action::From([&] { ++hits; });
    auto other = ActionGroup<>::Action::From([&] { ++hits; });
    ActionGroup<> group;
    group = group + one + other;
    group = group - ActionGroup<>::Action::From([&] { ++hits; });  // a different callable
    EXPECT_EQ(group.NbCallbacks(), 2);
    group = group - one;
    group.Invoke();
    EXPECT_EQ(hits, 1);
}

TEST_F(ActionGroupTest, CopiesShareTheirStorageButNotTheirCount) {
    ActionGroup<int, const std::string&, float, bool> group;
    std::vector<std::string> seen;
    group += ActionGroup<int, const std::string&, float, bool>::Action::From(
        [&](int a, const std::string& b, float c, bool d) {
            seen.push_back(std::to_string(a) + b + std::to_string(static_cast<int>(c)) + (d ? "y" : "n"));
        });
    auto copy = group;
    copy += ActionGroup<int, const std::string&, float, bool>::Action::From(
        [&](int, const std::string&, float, bool) { seen.push_back("copy"); });
    // Adding to the copy must not show up in the original, even though both use the same storage.
    EXPECT_EQ(group.NbCallbacks(), 1);
    EXPECT_EQ(copy.NbCallbacks(), 2);
    group.Invoke(1, "x", 2.0f, true);
    copy.Invoke(3, "z", 4.0f, false);
    // The original runs only its own subscriber. The copy runs the newest first, so "copy" comes
    // before 3, "z", 4 and false, written as "3z4n".
    EXPECT_EQ(seen, (std::vector<std::string>{"1x2y", "copy", "3z4n"}));
}

}  // namespace
}  // namespace CobbalEngine::Core::Events
