// The engine ping over loopback (answered by the system itself) and its refusals.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "net/Ping.h"

namespace {

bool WaitDone(rt::Ping& ping) {
    // At most 2000 sleeps of a millisecond or more, so a lost answer fails the test instead of
    // hanging it.
    for (int i = 0; i < 2000 && !ping.IsDone(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return ping.IsDone();
}

TEST(PingTest, LoopbackAnswersWithARoundTrip) {
    rt::Ping ping("127.0.0.1");
    // rfind at position 0 is a prefix test. A system that grants no ICMP socket skips the test.
    if (ping.Error().rfind("no ICMP socket", 0) == 0) GTEST_SKIP() << ping.Error();
    ASSERT_TRUE(WaitDone(ping));
    EXPECT_EQ(ping.Error(), "");
    EXPECT_GE(ping.Time(), 0);
    EXPECT_EQ(ping.Ip(), "127.0.0.1");
    // Two pings at once each get their own answer.
    rt::Ping a("127.0.0.1"), b("127.0.0.1");
    EXPECT_TRUE(WaitDone(a));
    EXPECT_TRUE(WaitDone(b));
    EXPECT_GE(a.Time(), 0);
    EXPECT_GE(b.Time(), 0);
}

TEST(PingTest, NotAnAddressIsDoneAtOnceWithoutATime) {
    // Each text fails differently: empty, a host name, a part above 255, too few parts.
    for (const char* text : {"", "localhost", "256.1.1.1", "1.2.3"}) {
        rt::Ping ping(text);
        // Asked without waiting: a bad address is done on construction.
        EXPECT_TRUE(ping.IsDone()) << text;
        EXPECT_EQ(ping.Time(), -1) << text;
        EXPECT_EQ(ping.Error(), "not an IPv4 address") << text;
    }
}

TEST(PingTest, ResolveAllGivesDottedAddressesOnce) {
    std::string error;
    EXPECT_EQ(rt::Ping::ResolveAll("127.0.0.1", error), std::vector<std::string>{"127.0.0.1"});
    EXPECT_EQ(error, "");
    auto local = rt::Ping::ResolveAll("localhost", error);
    ASSERT_FALSE(local.empty()) << error;
    EXPECT_EQ(local.front().rfind("127.", 0), 0u);
    // Neighbouring entries are compared, so an address repeated in succession fails.
    for (size_t i = 1; i < local.size(); ++i) EXPECT_NE(local[i], local[i - 1]);
}

}  // namespace
