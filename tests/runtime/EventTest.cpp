#include <gtest/gtest.h>

#include <vector>

#include "Event.h"

namespace {

TEST(Event, SubscriptionTokensUnsubscribeWhenDropped) {
    rt::Event<int> e;
    std::vector<int> seen;
    {
        auto sub = e.Subscribe([&](int v) { seen.push_back(v); });
        e.Invoke(1);
    }
    e.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{1}));
    EXPECT_TRUE(e.Empty());
}

TEST(Event, ChangesDuringDispatch) {
    rt::Event<> e;
    std::vector<char> seen;
    rt::Subscription a, b, c, late;
    a = e.Subscribe([&] {
        seen.push_back('a');
        a.Reset();  // removing itself must not skip the next handler
        late = e.Subscribe([&] { seen.push_back('l'); });
    });
    b = e.Subscribe([&] {
        seen.push_back('b');
        c.Reset();  // a later handler removed during dispatch is not called
    });
    c = e.Subscribe([&] { seen.push_back('c'); });
    e.Invoke();
    EXPECT_EQ(seen, (std::vector<char>{'a', 'b'}));
    seen.clear();
    e.Invoke();
    EXPECT_EQ(seen, (std::vector<char>{'b', 'l'}));
}

TEST(Event, NestedDispatchAndEventDestroyedByItsHandler) {
    auto e = std::make_unique<rt::Event<int>>();
    std::vector<int> seen;
    rt::Subscription s1 = e->Subscribe([&](int v) {
        seen.push_back(v);
        if (v == 1) e->Invoke(2);
    });
    e->Invoke(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    rt::Subscription s2 = e->Subscribe([&](int) { e.reset(); });
    e->Invoke(3);  // the owner is gone after the call; nothing may touch freed memory
    EXPECT_EQ(e, nullptr);
}

}  // namespace
