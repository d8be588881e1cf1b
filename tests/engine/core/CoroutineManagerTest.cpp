/*
 * Drives coroutines through the manager by stepping an application frame by frame and checking in
 * which frame each routine advances. A started routine first runs in the next pass, then resumes
 * once per pass unless it yields something to wait for: a child routine, a timed wait, a
 * predicate, a task, a barrier or an engine operation. Handles stop routines and report whether
 * they run. Other tests cover the pool limit, exceptions, owners that disappear and routines that
 * stop themselves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Application.h"
#include "AsyncOperation.h"
#include "GameObject.h"
#include "LogCapture.h"
#include "Time.h"
#include "engine/core/BarrierObject.h"
#include "engine/core/CoroutineManager.h"
#include "engine/core/EngineCoreRegistration.h"
#include "engine/core/WaitForBarrier.h"
#include "engine/core/WaitForRealSeconds.h"
#include "engine/core/WaitForSeconds.h"
#include "engine/core/WaitForTask.h"
#include "engine/core/WaitUntil.h"
#include "engine/core/WaitWhile.h"

namespace CobbalEngine::Core {
namespace {

// The test counts this text in the log, so a change to the manager's wording has to be repeated
// here.
constexpr const char* kPoolFull =
    "[CoroutineManager] No more space in the pool. Create a pool with a higher capacity.";

class CoroutineManagerTest : public ::testing::Test {
protected:
    // Each test starts with its own application, and TearDown destroys all objects afterwards.
    // Checks on absolute frame numbers and on id 101 rely on the counts starting afresh.
    void SetUp() override {
        RegisterEngineCoreTypes();
        app_ = std::make_unique<rt::Application>();
    }
    void TearDown() override {
        app_.reset();
        rt::ObjectTable::DestroyAll();
    }
    // One Step is one frame and one pass over the routines, so n frames resume an unblocked
    // routine n times. With the default dt, ten frames make about one second.
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) app_->Step(dt);
    }
    std::unique_ptr<rt::Application> app_;
};

// Never ends by itself, so it holds its slot until it is stopped. The counter is raised before the
// yield, which makes it equal to the number of passes that reached the routine. It must outlive
// the routine's last step.
rt::Routine Forever(int* steps) {
    for (;;) {
        ++*steps;
        co_yield nullptr;
    }
}

// Records the frame of each step.
rt::Routine Child(std::vector<std::string>* log) {
    log->push_back("child@" + std::to_string(rt::Time::GetFrameCount()));
    co_return;
}

rt::Routine Parent(std::vector<std::string>* log) {
    log->push_back("parent@" + std::to_string(rt::Time::GetFrameCount()));
    // Yielding a routine makes the parent wait for it. The frame numbers logged on both sides show
    // whether the child's end costs the parent an extra frame.
    co_yield Child(log);
    log->push_back("resumed@" + std::to_string(rt::Time::GetFrameCount()));
}

TEST_F(CoroutineManagerTest, StartsInTheNextPassAndStepsOncePerFrame) {
    int steps = 0;
    auto handle = CoroutineManager::StartCoroutine(Forever(&steps));
    EXPECT_NE(handle.Id(), 0u);
    EXPECT_EQ(steps, 0);
    Frames(3);
    EXPECT_EQ(steps, 3);
    handle.StopCoroutine();
    Frames(2);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(CoroutineManager::Instance()->Count(), 0);
}

TEST_F(CoroutineManagerTest, TheHundredAndFirstRoutineIsRefusedWithTheExactLine) {
    rt::LogCapture log;
    int steps = 0;
    std::vector<CoroutineHandle> handles;
    // One hundred endless routines fill the pool exactly, with no warning so far. The next start
    // is the first to be refused.
    for (int i = 0; i < 100; ++i) handles.push_back(CoroutineManager::StartCoroutine(Forever(&steps)));
    for (auto& h : handles) EXPECT_FALSE(h.IsEmpty());
    EXPECT_EQ(log.Count(kPoolFull), 0);

    auto refused = CoroutineManager::StartCoroutine(Forever(&steps));
    EXPECT_TRUE(refused.IsEmpty());
    EXPECT_EQ(log.Count(kPoolFull), 1);
    refused.StopCoroutine();  // the empty handle does nothing
    // A single frame gives exactly 100 steps, so every accepted routine ran once and the refused
    // one did not run.
    Frames(1);
    EXPECT_EQ(steps, 100);

    // Ids only grow, and a freed slot takes the next routine.
    handles[42].StopCoroutine();
    Frames(1);
    auto next = CoroutineManager::StartCoroutine(Forever(&steps));
    EXPECT_FALSE(next.IsEmpty());
    // The hundred accepted routines took ids 1 to 100. The refused start used none up, and the new
    // routine gets a new id, not that of the routine it replaces.
    EXPECT_EQ(next.Id(), 101u);
}

TEST_F(CoroutineManagerTest, AChildThatEndsResumesItsParentInTheSameFrame) {
    std::vector<std::string> log;
    CoroutineManager::StartCoroutine(Parent(&log));
    Frames(3);
    // Started in frame 1's pass; the child starts and ends in the next frame, which resumes the parent.
    EXPECT_EQ(log, (std::vector<std::string>{"parent@1", "child@2", "resumed@2"}));
}

TEST_F(CoroutineManagerTest, ScaledWaitsStandStillAtTimeScaleZeroAndRealWaitsDoNot) {
    bool scaledDone = false, realDone = false;
    // State is passed as parameters, which are copied into the coroutine frame. Captures would
    // live in the lambda object and be reached through it after each suspension, so they would
    // depend on that object staying alive.
    auto scaled = [](bool* done) -> rt::Routine {
        co_yield WaitForSeconds(0.5f);
        *done = true;
    };
    auto real = [](bool* done) -> rt::Routine {
        co_yield WaitForRealSeconds(0.5f);
        *done = true;
    };
    rt::Time::SetTimeScale(0);
    CoroutineManager::StartCoroutine(scaled(&scaledDone));
    CoroutineManager::StartCoroutine(real(&realDone));
    // Twenty frames of 0.1 amount to 2 s of unscaled time, well past the 0.5 s wait, while scaled
    // time has not moved at all.
    Frames(20);
    EXPECT_TRUE(realDone);
    EXPECT_FALSE(scaledDone);
    rt::Time::SetTimeScale(1);
    // At scale 1, six frames add 0.6 s. Exactly five would sit on the 0.5 s limit, where float
    // rounding could decide the result.
    Frames(6);
    EXPECT_TRUE(scaledDone);
}

TEST_F(CoroutineManagerTest, AWaitMadeBeforeItIsYieldedCountsFromItsCreation) {
    float yieldedAt = 0, resumedAt = 0;
    auto routine = [](float* yielded, float* resumed) -> rt::Routine {
        // Made in the routine's first step, at time 0.5. Two yields later the time is 1.0, and the
        // wait ends at 1.5. Counted from the yield instead, it would end at 2.0.
        WaitForSeconds wait(1.0f);
        co_yield nullptr;
        co_yield nullptr;
        *yielded = rt::Time::GetTime();  // 0.5 s after the wait was made
        co_yield std::move(wait);
        *resumed = rt::Time::GetTime();
    };
    // Moves the clock off zero before the routine starts. Steps of 0.25 are exact in binary, so
    // the times add up without rounding error.
    Frames(1, 0.25f);
    CoroutineManager::StartCoroutine(routine(&yieldedAt, &resumedAt));
    Frames(10, 0.25f);
    EXPECT_FLOAT_EQ(yieldedAt, 1.0f);
    EXPECT_FLOAT_EQ(resumedAt, 1.5f);
}

TEST_F(CoroutineManagerTest, AStaleHandleLeavesTheSlotsNextRoutineAlone) {
    int steps = 0;
    auto once = []() -> rt::Routine { co_return; };
    auto old = CoroutineManager::StartCoroutine(once());
    // The first routine ends in this pass and gives up its slot. Its handle must from then on
    // count as finished, even when another routine occupies that slot.
    Frames(1);
    EXPECT_FALSE(old.IsRunning());
    auto newer = CoroutineManager::StartCoroutine(Forever(&steps));
    EXPECT_TRUE(newer.IsRunning());
    old.StopCoroutine();
    Frames(2);
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(newer.IsRunning());
}

TEST_F(CoroutineManagerTest, EngineOperationsAndEngineWaitObjects) {
    auto operation = std::make_shared<rt::AsyncOperation>();
    int resumed = 0, engineWaitResumed = 0;
    auto waitOp = [](std::shared_ptr<rt::AsyncOperation> op, int* frame) -> rt::Routine {
        co_yield op;
        *frame = rt::Time::GetFrameCount();
    };
    auto engineWait = [](int* frame) -> rt::Routine {
        co_yield rt::WaitForSeconds(10.0f);  // the engine's own wait object: next frame on this runner
        *frame = rt::Time::GetFrameCount();
    };
    CoroutineManager::StartCoroutine(waitOp(operation, &resumed));
    CoroutineManager::StartCoroutine(engineWait(&engineWaitResumed));
    // Both routines reach their yield in frame 1. The engine's ten-second wait holds for one frame
    // only and resumes in frame 2. The operation is completed after frame 4, so its routine
    // resumes in frame 5.
    Frames(4);
    EXPECT_EQ(resumed, 0);
    EXPECT_EQ(engineWaitResumed, 2);
    operation->Complete();
    Frames(1);
    EXPECT_EQ(resumed, 5);
}

TEST_F(CoroutineManagerTest, PredicateWaitsAndTaskWaits) {
    bool flag = false;
    int stage = 0;
    // Its status changes only when the test calls Init or Finish, so the test decides when the
    // wait may end. Finish reports Failure to show that success is not required.
    class ScriptedTask : public Tasks::AsyncTask {
    public:
        float progress() const override { return 0; }
        std::any result() const override { return {}; }
        void Init() override { SetStatus(Status::Initializing); }
        void OnExecute() override {}
        void Dispose() override {}
        void Finish() { SetStatus(Status::Failure); }
    };
    auto task = std::make_shared<ScriptedTask>();
    // The three waits run in sequence, and stage records how many have been passed. A value that
    // stays put means the current wait is still holding.
    auto routine = [](bool* flag, int* stage, std::shared_ptr<Tasks::AsyncTask> t) -> rt::Routine {
        co_yield WaitUntil([flag] { return *flag; });
        *stage = 1;
        co_yield WaitWhile([flag] { return *flag; });
        *stage = 2;
        co_yield WaitForTask(t);
        *stage = 3;
    };
    CoroutineManager::StartCoroutine(routine(&flag, &stage, task));
    Frames(3);
    EXPECT_EQ(stage, 0);
    flag = true;
    Frames(1);
    EXPECT_EQ(stage, 1);
    flag = false;
    Frames(1);
    EXPECT_EQ(stage, 2);
    // Initializing is not a finished status, so three more frames leave the routine where it is.
    task->Init();
    Frames(3);
    EXPECT_EQ(stage, 2);
    task->Finish();  // any finished status ends the wait
    Frames(1);
    EXPECT_EQ(stage, 3);
}

TEST_F(CoroutineManagerTest, BarriersHoldUntilEveryTextIsDisabledAndIgnoreDestroyedObjects) {
    auto barrier = std::make_shared<BarrierObject>();
    auto* holder = rt::GameObject::Create("Holder");
    // Barriers with the same text are counted, not merged: two creations need two calls to
    // DisableBarrier.
    barrier->CreateBarrier("lobby");
    barrier->CreateBarrier("lobby");
    barrier->CreateBarrier(holder);
    bool through = false;
    auto routine = [](std::shared_ptr<BarrierObject> b, bool* done) -> rt::Routine {
        co_yield WaitForBarrier(b);
        *done = true;
    };
    CoroutineManager::StartCoroutine(routine(barrier, &through));
    // Nothing disables the holder's barrier. Once the object is destroyed it no longer counts, and
    // only the two text barriers remain.
    rt::Destroy(holder);
    Frames(3);
    EXPECT_FALSE(barrier->CanResume());
    barrier->DisableBarrier("lobby");
    Frames(2);
    EXPECT_FALSE(through);  // created twice, disabled once
    barrier->DisableBarrier("lobby");
    // The barrier opens at once, but the routine notices only when the next pass asks, hence the
    // extra frame before the last check.
    EXPECT_TRUE(barrier->CanResume());
    Frames(1);
    EXPECT_TRUE(through);
}

TEST_F(CoroutineManagerTest, AnExceptionEndsOnlyItsOwnRoutine) {
    rt::LogCapture log;
    int steps = 0;
    // Throws in its second step, with an endless routine started before it and another after it.
    // Three frames for those two give 6 steps, so neither neighbour missed a pass.
    auto thrower = []() -> rt::Routine {
        co_yield nullptr;
        throw std::runtime_error("routine failed");
    };
    CoroutineManager::StartCoroutine(Forever(&steps));
    auto failing = CoroutineManager::StartCoroutine(thrower());
    CoroutineManager::StartCoroutine(Forever(&steps));
    Frames(3);
    EXPECT_EQ(steps, 6);
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_EQ(log.Count("routine failed"), 1);
    EXPECT_EQ(CoroutineManager::Instance()->Count(), 2);
}

TEST_F(CoroutineManagerTest, ARoutineStartedForAnObjectStopsWhenTheObjectIsGone) {
    int steps = 0;
    auto* owner = rt::GameObject::Create("Owner");
    // The second argument ties the routine to the object. Without it, an endless routine would go
    // on after the object is gone.
    auto handle = CoroutineManager::StartCoroutine(Forever(&steps), owner);
    Frames(2);
    EXPECT_EQ(steps, 2);
    rt::DestroyImmediate(owner);
    Frames(3);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(CoroutineManagerTest, ARoutineThatStopsItselfIsNotSteppedAgain) {
    int steps = 0;
    // The routine needs its own handle, which exists only once it has been started. A shared
    // handle is passed in empty and filled by the assignment below, in time because the first step
    // waits for the next pass.
    auto handle = std::make_shared<CoroutineHandle>();
    auto routine = [](std::shared_ptr<CoroutineHandle> self, int* n) -> rt::Routine {
        for (;;) {
            // The stop comes from inside the running second step. The code still goes on to its
            // yield, and the manager must then drop the routine instead of resuming it.
            if (++*n == 2) self->StopCoroutine();
            co_yield nullptr;
        }
    };
    *handle = CoroutineManager::StartCoroutine(routine(handle, &steps));
    Frames(5);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(CoroutineManager::Instance()->Count(), 0);
}

}  // namespace
}  // namespace CobbalEngine::Core
