/*
 * Drives the delayed-action pool through a running application: tests schedule callbacks with the
 * pool's static calls, advance frames with Step, then check which callbacks ran, in which frame,
 * and what the handles and the pool's count report. The fixture gives each test a new application
 * and empties the object table afterwards, so frame numbers start over. Callbacks capture the
 * test's locals by reference, so no Step may follow once those locals are gone while an action is
 * still pending.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Application.h"
#include "GameObject.h"
#include "LogCapture.h"
#include "Time.h"
#include "engine/core/DelayedActionPool.h"
#include "engine/core/EngineCoreRegistration.h"

namespace CobbalEngine::Core {
namespace {

// The refusal test counts log entries against this text, so a change of wording in the pool needs
// the same change here.
constexpr const char* kDelayedPoolFull =
    "[DelayedActionPool] No more space in the pool. Create a pool with a higher capacity.";

class DelayedActionPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterEngineCoreTypes();
        app_ = std::make_unique<rt::Application>();
        // The result is dropped: the call only makes sure the pool has been looked up, with the
        // application in place, before a test schedules anything.
        DelayedActionPool::Instance();
    }
    void TearDown() override {
        // The application is released before the object table is emptied, so the remaining objects
        // are destroyed with no application alive.
        app_.reset();
        rt::ObjectTable::DestroyAll();
    }
    // The number of the frame in which the action ran, 0 when it did not run within `frames` frames.
    int RunFrame(DelayedActionHandle (*schedule)(std::function<void()>), int frames, float dt = 0.1f) {
        int ranAt = 0;
        // The action writes to a local of this function, so `frames` must cover the delay: an
        // action still pending on return would write to a dead variable in a later Step. Five
        // frames of 0.1 s are enough for the longest delay used, 0.25 s.
        schedule([&ranAt] { ranAt = rt::Time::GetFrameCount(); });
        for (int i = 0; i < frames; ++i) app_->Step(dt);
        return ranAt;
    }
    std::unique_ptr<rt::Application> app_;
};

TEST_F(DelayedActionPoolTest, DelaysInFramesAndSecondsFireInTheExpectedPass) {
    struct Case {
        const char* name;
        DelayedActionHandle (*schedule)(std::function<void()>);
        int expectedFrame;  // counted from the first frame after scheduling
    };
    // At 0.1 s per frame a 0.25 s delay has seen 0.1, 0.2 and then 0.3 s, so it fires in the third
    // frame. A delay of zero does not run at once but waits for the next pass, which makes 0
    // frames and 1 frame equal.
    const Case cases[] = {
        {"0 frames", [](std::function<void()> a) { return DelayedActionPool::AddFrames(std::move(a), 0); },
         1},
        {"1 frame", [](std::function<void()> a) { return DelayedActionPool::AddFrames(std::move(a), 1); }, 1},
        {"2 frames", [](std::function<void()> a) { return DelayedActionPool::AddFrames(std::move(a), 2); },
         2},
        {"0 s", [](std::function<void()> a) { return DelayedActionPool::Add(std::move(a), 0); }, 1},
        {"0.25 s", [](std::function<void()> a) { return DelayedActionPool::Add(std::move(a), 0.25f); }, 3},
        {"0.25 s unscaled",
         [](std::function<void()> a) { return DelayedActionPool::AddUnscaled(std::move(a), 0.25f); }, 3},
    };
    for (const auto& c : cases) {
        // The cases share one application and each uses up five frames, so the expectation is
        // relative: the third case starts at frame 10 and expects 12.
        const int before = rt::Time::GetFrameCount();
        EXPECT_EQ(RunFrame(c.schedule, 5), before + c.expectedFrame) << c.name;
    }
}

TEST_F(DelayedActionPoolTest, ScaledDelaysStopAtTimeScaleZeroAndUnscaledOnesDoNot) {
    bool scaled = false, unscaled = false;
    rt::Time::SetTimeScale(0);
    DelayedActionPool::Add([&] { scaled = true; }, 0.3f);
    DelayedActionPool::AddUnscaled([&] { unscaled = true; }, 0.3f);
    // Ten steps give 1 s of unscaled time, well past 0.3 s, while scaled time gains nothing.
    for (int i = 0; i < 10; ++i) app_->Step(0.1f);
    EXPECT_TRUE(unscaled);
    EXPECT_FALSE(scaled);
    rt::Time::SetTimeScale(1);
    // The scaled delay was held, not dropped. Four steps rather than three, so that rounding in
    // the sum of 0.1 s steps cannot decide the result.
    for (int i = 0; i < 4; ++i) app_->Step(0.1f);
    EXPECT_TRUE(scaled);
}

TEST_F(DelayedActionPoolTest, HandlesNameOnlyTheirOwnScheduling) {
    // The callbacks add 1, 10 and 100, so the total tells which of them ran: 11 means the first
    // two once each and the cancelled one not at all.
    int runs = 0;
    auto first = DelayedActionPool::AddFrames([&] { ++runs; }, 1);
    EXPECT_TRUE(first.IsActive());
    app_->Step(0.1f);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(first.IsActive());
    first.Cancel();  // after it ran: nothing

    // The same entry, scheduled again: the old handle neither sees nor cancels the new scheduling.
    auto second = DelayedActionPool::AddFrames([&] { runs += 10; }, 1);
    // Both handles lead to the same pool entry, so neither equality nor IsActive can rest on the
    // entry alone.
    EXPECT_EQ(first._delayedAction.lock(), second._delayedAction.lock());
    EXPECT_FALSE(first.IsActive());
    first.Cancel();
    EXPECT_TRUE(second.IsActive());
    EXPECT_FALSE(first == second);
    app_->Step(0.1f);
    EXPECT_EQ(runs, 11);

    auto cancelled = DelayedActionPool::AddFrames([&] { runs += 100; }, 1);
    cancelled.Cancel();
    EXPECT_FALSE(cancelled.IsActive());
    app_->Step(0.1f);
    EXPECT_EQ(runs, 11);
    EXPECT_EQ(DelayedActionPool::Instance()->Count(), 0);
}

TEST_F(DelayedActionPoolTest, TheHundredAndFirstActionIsRefusedWithTheExactLine) {
    rt::LogCapture log;
    int runs = 0;
    // No Step happens while the pool fills, so all hundred entries are still taken when the next
    // action is added.
    for (int i = 0; i < 100; ++i) EXPECT_TRUE(DelayedActionPool::Add([&] { ++runs; }, 1.0f).IsActive());
    auto refused = DelayedActionPool::Add([&] { ++runs; }, 1.0f);
    // A refused scheduling still returns a handle: its id is 0, it is inactive, and Cancel on it
    // does nothing.
    EXPECT_EQ(refused.Id(), 0u);
    EXPECT_FALSE(refused.IsActive());
    refused.Cancel();
    EXPECT_EQ(log.Count(kDelayedPoolFull), 1);
    // Twelve steps make 1.2 s, past the 1 s delay. A total of 100 shows that the refused callback
    // was not queued for later.
    for (int i = 0; i < 12; ++i) app_->Step(0.1f);
    EXPECT_EQ(runs, 100);
}

TEST_F(DelayedActionPoolTest, AFailingCallbackIsLoggedAndTheOthersOfThePassStillRun) {
    rt::LogCapture log;
    std::vector<int> ran;
    DelayedActionPool::AddFrames([&] { ran.push_back(1); }, 1);
    // The throwing action sits between two others: 1 shows that the pass had begun, 3 that it went
    // on after the exception.
    auto failing = DelayedActionPool::AddFrames([] { throw std::runtime_error("boom"); }, 1);
    DelayedActionPool::AddFrames([&] { ran.push_back(3); }, 1);
    app_->Step(0.1f);
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_EQ(log.Count("DelayedActionPool-error: boom"), 1);
    // The throw still ends the action: its entry is given back and it is not tried again.
    EXPECT_FALSE(failing.IsActive());
    EXPECT_EQ(DelayedActionPool::Instance()->Count(), 0);
}

TEST_F(DelayedActionPoolTest, ActionsScheduledByACallbackAreSteppedInTheSamePass) {
    std::vector<std::string> ran;
    DelayedActionPool::AddFrames(
        [&] {
            ran.push_back("outer@" + std::to_string(rt::Time::GetFrameCount()));
            // Both actions are added while the pass of frame 1 is under way, and that pass still
            // reaches them. The one-frame action is therefore due at once. The 0.15 s action has
            // 0.1 s after frame 1 and 0.2 s after frame 2; had it missed frame 1, it would fire in
            // frame 3.
            DelayedActionPool::AddFrames(
                [&] { ran.push_back("inner@" + std::to_string(rt::Time::GetFrameCount())); }, 1);
            DelayedActionPool::Add(
                [&] { ran.push_back("later@" + std::to_string(rt::Time::GetFrameCount())); }, 0.15f);
        },
        1);
    for (int i = 0; i < 3; ++i) app_->Step(0.1f);
    EXPECT_EQ(ran, (std::vector<std::string>{"outer@1", "inner@1", "later@2"}));
}

TEST_F(DelayedActionPoolTest, CancellingEverythingFromACallbackEndsThePass) {
    int runs = 0;
    DelayedActionPool::AddFrames(
        [&] {
            ++runs;
            DelayedActionPool::CancelAllActions();
        },
        1);
    // Due in the same pass as the cancelling callback, so it would add 10 if the pass went on
    // after the cancellation.
    auto after = DelayedActionPool::AddFrames([&] { runs += 10; }, 1);
    DelayedActionPool::AddFrames([&] { runs += 100; }, 5);
    app_->Step(0.1f);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(after.IsActive());
    EXPECT_EQ(DelayedActionPool::Instance()->Count(), 0);
    // Six more steps go past the five-frame delay, which shows that the later action was dropped
    // and not merely postponed.
    for (int i = 0; i < 6; ++i) app_->Step(0.1f);
    EXPECT_EQ(runs, 1);
}

TEST_F(DelayedActionPoolTest, AnActionForAnObjectNeverRunsOnceTheObjectIsGone) {
    int runs = 0;
    auto* owner = rt::GameObject::Create("Owner");
    auto handle = DelayedActionPool::AddFrames([&] { ++runs; }, 3, owner);
    app_->Step(0.1f);
    // The owner goes after one of the three frames. The four steps that follow pass the due frame,
    // and the count of 0 shows that the entry was given back as well.
    rt::DestroyImmediate(owner);
    for (int i = 0; i < 4; ++i) app_->Step(0.1f);
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(handle.IsActive());
    EXPECT_EQ(DelayedActionPool::Instance()->Count(), 0);
}

TEST_F(DelayedActionPoolTest, AnActionWithoutCallbackIsATimerThatEnds) {
    // A null callback is accepted, and the handle alone serves as the timer: active after the
    // first of two frames, inactive after the second.
    auto timer = DelayedActionPool::AddFrames(nullptr, 2);
    app_->Step(0.1f);
    EXPECT_TRUE(timer.IsActive());
    app_->Step(0.1f);
    EXPECT_FALSE(timer.IsActive());
    EXPECT_EQ(DelayedActionPool::Instance()->Count(), 0);
}

}  // namespace
}  // namespace CobbalEngine::Core
