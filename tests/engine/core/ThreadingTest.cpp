/*
 * Checks that work handed to DispatchToMainThread, from a worker or from the main thread itself,
 * runs inside the application's next Step. The fixture steps once before each test body because
 * the queue outlives a single test. The tests then queue callbacks, step a frame and compare what
 * ran, where and in which order.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "Application.h"
#include "engine/core/EngineCoreRegistration.h"
#include "engine/core/Threading.h"

namespace CobbalEngine::Core {
namespace {

class ThreadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterEngineCoreTypes();
        app_ = std::make_unique<rt::Application>();
        Threading::Instance();
        app_->Step(0.1f);  // drain anything an earlier test left behind
    }
    void TearDown() override {
        app_.reset();
        rt::ObjectTable::DestroyAll();
    }
    std::unique_ptr<rt::Application> app_;
};

TEST_F(ThreadingTest, WorkFromAnotherThreadRunsOnTheMainThreadInTheNextFrame) {
    const auto mainThread = std::this_thread::get_id();
    std::thread::id ranOn;
    // The join guarantees that the callback is queued before the count is read, so the expected 1
    // is not a race.
    std::thread([&] { Threading::DispatchToMainThread([&] { ranOn = std::this_thread::get_id(); }); }).join();
    EXPECT_EQ(Threading::PendingCount(), 1u);
    app_->Step(0.1f);
    EXPECT_EQ(ranOn, mainThread);
    EXPECT_EQ(Threading::PendingCount(), 0u);
}

TEST_F(ThreadingTest, CallbacksRunWithoutTheLockSoOtherThreadsCanDispatchMeanwhile) {
    std::vector<int> order;
    Threading::DispatchToMainThread([&] {
        order.push_back(1);
        // A worker that dispatches while this callback runs, and that this callback waits for.
        auto done = std::async(std::launch::async,
                               [&] { Threading::DispatchToMainThread([&] { order.push_back(3); }); });
        // Waiting here puts 3 into the queue ahead of 4, which makes the final order 1, 2, 3, 4
        // certain.
        ASSERT_EQ(done.wait_for(std::chrono::seconds(5)), std::future_status::ready) << "dispatch blocked";
        Threading::DispatchToMainThread([&] { order.push_back(4); });
        order.push_back(2);
    });
    app_->Step(0.1f);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));  // work queued during the pass runs in it
}

TEST_F(ThreadingTest, AFailingCallbackLeavesTheRestForTheNextFrame) {
    int runs = 0;
    Threading::DispatchToMainThread([] { throw std::runtime_error("main-thread failure"); });
    Threading::DispatchToMainThread([&] { ++runs; });
    // The exception ends this pass without leaving Step, so the counter's callback stays queued
    // and runs is still 0.
    app_->Step(0.1f);
    EXPECT_EQ(runs, 0);
    app_->Step(0.1f);
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace CobbalEngine::Core
