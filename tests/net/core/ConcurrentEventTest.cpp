// The registry event: order, tokens, exceptions, and subscriptions from other threads during raises.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "LogCapture.h"
#include "net/core/ConcurrentEvent.h"

namespace {

using Kyr::Mobile::Core::ConcurrentEvent;

// Raises ConcurrentEvent while its set of handlers changes, from inside a handler in the first
// test and from four other threads in the last. A subscription lives as long as its token, so the
// tests keep tokens in locals and drop them to unsubscribe. The two tests between them cover a
// handler that throws and a token that outlives its event.
TEST(ConcurrentEvent, AHandlerRemovedDuringARaiseIsNotCalledAndOneAddedWaitsForTheNext) {
    ConcurrentEvent<int> event;
    std::vector<int> calls;
    rt::Subscription second;
    rt::Subscription added;
    auto first = event.Subscribe([&](int) {
        calls.push_back(1);
        second.Reset();
        // The guard subscribes in the first raise only. That raise records just 1, as the second
        // handler is gone before its turn and the new one waits; the next raise records 1 and then
        // 3.
        if (!added.Active()) added = event.Subscribe([&](int) { calls.push_back(3); });
    });
    second = event.Subscribe([&](int) { calls.push_back(2); });
    event.Raise(0);
    EXPECT_EQ(calls, (std::vector<int>{1}));
    event.Raise(0);
    EXPECT_EQ(calls, (std::vector<int>{1, 1, 3}));
}

TEST(ConcurrentEvent, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    ConcurrentEvent<int> event;
    int after = 0;
    // Subscribed ahead of the other handler, so that one receiving 5 shows the raise went on after
    // the throw.
    auto a = event.Subscribe([](int) { throw std::runtime_error("boom"); });
    auto b = event.Subscribe([&](int v) { after = v; });
    rt::LogCapture log;
    event.Raise(5);
    EXPECT_EQ(after, 5);
    EXPECT_TRUE(log.Has("Message handler exception:\nboom"));
}

TEST(ConcurrentEvent, TokensOutliveTheEvent) {
    rt::Subscription token;
    {
        ConcurrentEvent<int> event;
        token = event.Subscribe([](int) {});
    }
    token.Reset();  // nothing left to remove; must not touch the dead event
    SUCCEED();
}

TEST(ConcurrentEvent, SubscribingFromOtherThreadsWhileRaisingLosesNoRegistration) {
    ConcurrentEvent<int> event;
    std::atomic<int> calls{0};
    std::atomic<bool> done{false};
    constexpr int kThreads = 4;
    constexpr int kPerThread = 200;
    // Sized before the threads start, and thread t touches tokens[t] alone, so the tokens need no
    // lock.
    std::vector<std::vector<rt::Subscription>> tokens(kThreads);
    std::thread raiser([&] {
        while (!done.load()) event.Raise(1);
    });
    std::vector<std::thread> subscribers;
    for (int t = 0; t < kThreads; ++t)
        subscribers.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                tokens[t].push_back(event.Subscribe([&](int) { calls.fetch_add(1); }));
                if (i % 2) tokens[t].pop_back();  // and unsubscribe every other one
            }
        });
    for (auto& s : subscribers) s.join();
    // Set only after the subscribers have finished, so raises can overlap all of their work. The
    // raiser is joined before calls is reset, which leaves the final count to a single raise: 4
    // threads times 100 kept tokens is 400.
    done = true;
    raiser.join();
    EXPECT_EQ(event.Count(), size_t{kThreads * kPerThread / 2});
    calls = 0;
    event.Raise(1);
    EXPECT_EQ(calls.load(), kThreads * kPerThread / 2);
}

}  // namespace
