/*
 * Drives coroutines frame by frame with Step and checks what they leave behind: lines tagged with
 * the frame number, or counters. The routines are free functions that write through references
 * into locals of the test, so those locals must live for as long as a routine can still be
 * resumed. StartCoroutine runs a routine up to its first suspension before it returns, so the
 * expected values below count that first run as well as the frames stepped afterwards.
 */
#include <stdexcept>

#include "CoroutineRunner.h"
#include "RuntimeFixture.h"
#include "Time.h"

namespace rt_test {
namespace {

using Lines = std::vector<std::string>;

class CoroutineTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        host = rt::GameObject::Create("Host")->AddComponent<Quiet>();
    }
    Quiet* host = nullptr;
};

rt::Routine Steps(Lines& out, int count) {
    for (int i = 0; i < count; ++i) {
        out.push_back("step" + std::to_string(i) + "@" + std::to_string(rt::Time::GetFrameCount()));
        co_yield nullptr;
    }
    // Reached one resume after the last yield: with count 2 and a start in frame 1, the steps fall
    // in frames 1 and 2 and the end in frame 3.
    out.push_back("end@" + std::to_string(rt::Time::GetFrameCount()));
}

TEST_F(CoroutineTest, FirstStepAtOnceThenOnePerFrame) {
    Lines out;
    Step();  // frame 1
    host->StartCoroutine(Steps(out, 2));
    EXPECT_EQ(out, (Lines{"step0@1"}));
    Step(3);
    EXPECT_EQ(out, (Lines{"step0@1", "step1@2", "end@3"}));
    EXPECT_EQ(rt::CoroutineRunner::Count(), 0u);
}

rt::Routine Child(Lines& out) {
    out.push_back("child start@" + std::to_string(rt::Time::GetFrameCount()));
    // Finishes without ever suspending, which lets the yielding parent go on within the same call.
    co_return;
}

rt::Routine Parent(Lines& out) {
    co_yield Child(out);
    out.push_back("parent resumes@" + std::to_string(rt::Time::GetFrameCount()));
    // This child suspends once, so the parent waits a frame for it; both then end in the same
    // step, the child first.
    co_yield Steps(out, 1);
    out.push_back("parent end@" + std::to_string(rt::Time::GetFrameCount()));
}

TEST_F(CoroutineTest, NestedRoutinesRunInTheYieldingStep) {
    Lines out;
    host->StartCoroutine(Parent(out));
    EXPECT_EQ(out, (Lines{"child start@0", "parent resumes@0", "step0@0"}));
    Step();
    EXPECT_EQ(out, (Lines{"child start@0", "parent resumes@0", "step0@0", "end@1", "parent end@1"}));
}

rt::Routine Waits(Lines& out) {
    co_yield rt::WaitForSeconds(1.0f);
    out.push_back("scaled@" + std::to_string(rt::Time::GetFrameCount()));
    co_yield rt::WaitForSecondsRealtime(1.0f);
    out.push_back("real@" + std::to_string(rt::Time::GetFrameCount()));
    co_yield rt::WaitForEndOfFrame();
    out.push_back("endOfFrame@" + std::to_string(rt::Time::GetFrameCount()));
}

TEST_F(CoroutineTest, WaitsOnScaledAndRealTime) {
    Lines out;
    host->StartCoroutine(Waits(out));
    Step(4, 0.25f);  // game time 1.0 in frame 4
    EXPECT_EQ(out, (Lines{"scaled@4"}));
    rt::Time::SetTimeScale(0);  // real time goes on
    // Frames 5 to 7 add 0.75 real seconds, short of the 1.0 asked for. Frame 8 completes it, and
    // the end of that same frame meets the last wait.
    Step(3, 0.25f);
    EXPECT_EQ(out, (Lines{"scaled@4"}));
    Step(1, 0.25f);
    EXPECT_EQ(out, (Lines{"scaled@4", "real@8", "endOfFrame@8"}));
}

rt::Routine FrozenWait(bool& done) {
    co_yield rt::WaitForSeconds(0.5f);
    done = true;
}

TEST_F(CoroutineTest, ScaledWaitNeverEndsWhileTimeIsFrozen) {
    bool done = false;
    rt::Time::SetTimeScale(0);
    host->StartCoroutine(FrozenWait(done));
    // Fifty frames of 0.1 pass 5 real seconds but no game time, so the wait of 0.5 comes no nearer
    // its end.
    Step(50, 0.1f);
    EXPECT_FALSE(done);
    rt::Time::SetTimeScale(1);
    Step(5, 0.1f);
    EXPECT_TRUE(done);
}

// The operation is taken by value, so the coroutine's own frame holds a share in it across the
// suspension.
rt::Routine AwaitOp(std::shared_ptr<rt::AsyncOperation> op, int& resumedAt) {
    co_yield op;
    resumedAt = rt::Time::GetFrameCount();
}

TEST_F(CoroutineTest, WaitsForAnOperation) {
    auto op = std::make_shared<rt::AsyncOperation>();
    int resumedAt = -1;
    host->StartCoroutine(AwaitOp(op, resumedAt));
    Step(3);
    EXPECT_EQ(resumedAt, -1);
    // Completing does not resume the routine on the spot, in frame 3; it goes on in the next step,
    // frame 4.
    op->Complete();
    Step();
    EXPECT_EQ(resumedAt, 4);
}

rt::Routine Forever(int& steps) {
    for (;;) {
        ++steps;
        co_yield nullptr;
    }
}

TEST_F(CoroutineTest, StoppingByHandleOwnerDeactivationAndDestruction) {
    int a = 0, b = 0, c = 0;
    rt::Coroutine ha = host->StartCoroutine(Forever(a));
    host->StartCoroutine(Forever(b));
    // Both counters stand at 1 from the start itself, so two frames make 3. Then a is stopped
    // there while b goes on to 5.
    Step(2);
    host->StopCoroutine(ha);
    host->StopCoroutine(rt::Coroutine{});  // the empty handle does nothing
    Step(2);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 5);
    host->SetEnabled(false);  // disabling does not stop routines
    Step();
    EXPECT_EQ(b, 6);
    host->GetGameObject()->SetActive(false);  // deactivating does
    // Activating again does not revive the stopped routine, so b stays at 6.
    host->GetGameObject()->SetActive(true);
    Step();
    EXPECT_EQ(b, 6);

    auto* other = rt::GameObject::Create("Other")->AddComponent<Quiet>();
    other->StartCoroutine(Forever(c));
    rt::Destroy(other->GetGameObject());
    Step(3);
    EXPECT_EQ(c, 2);  // one more step in the frame whose end destroys it
    EXPECT_EQ(rt::CoroutineRunner::Count(), 0u);
}

TEST_F(CoroutineTest, NothingStartsOnAnInactiveObject) {
    int steps = 0;
    host->GetGameObject()->SetActive(false);
    rt::LogCapture log;
    // The refused start gives back an empty handle, and steps stays 0 because creating a Routine
    // runs none of its body.
    EXPECT_FALSE(host->StartCoroutine(Forever(steps)));
    EXPECT_TRUE(log.Has("Coroutine couldn't be started because the game object 'Host' is inactive!"));
    EXPECT_EQ(steps, 0);
}

rt::Routine Throws(int& steps) {
    ++steps;
    co_yield nullptr;
    throw std::runtime_error("routine failed");
}

TEST_F(CoroutineTest, AnExceptionEndsOnlyThatRoutine) {
    int steps = 0, other = 0;
    host->StartCoroutine(Throws(steps));
    host->StartCoroutine(Forever(other));
    rt::LogCapture log;
    Step(3);
    EXPECT_TRUE(log.Has("routine failed"));
    // One run at the start and three frames make 4. The failed routine is no longer counted, which
    // leaves 1.
    EXPECT_EQ(other, 4);
    EXPECT_EQ(rt::CoroutineRunner::Count(), 1u);
}

rt::Routine Fixed(Lines& out) {
    co_yield rt::WaitForFixedUpdate();
    out.push_back("fixed@" + std::to_string(rt::Time::GetFrameCount()));
}

TEST_F(CoroutineTest, FixedUpdateWaitsForTheNextFixedStep) {
    Lines out;
    host->StartCoroutine(Fixed(out));
    Step(1, 0.01f);  // no fixed step yet
    EXPECT_TRUE(out.empty());
    Step(1, 0.01f);
    EXPECT_EQ(out, (Lines{"fixed@2"}));
}

}  // namespace
}  // namespace rt_test

namespace rt_test {
namespace {

rt::Routine KillsItsOwner(Quiet* owner, int& after) {
    co_yield nullptr;
    rt::DestroyImmediate(owner->GetGameObject());
    ++after;  // the routine's own frame must still be alive here
    co_yield nullptr;
    ++after;
}

rt::Routine StopsItself(Quiet* owner, rt::Coroutine* self, int& steps) {
    ++steps;
    co_yield nullptr;
    // The handle is assigned when StartCoroutine returns, but the first run happens inside that
    // call, so self may be read from the second run on.
    owner->StopCoroutine(*self);
    // Stopping itself takes effect at the next suspension: this line still brings steps to 2, and
    // the last increment is never reached.
    ++steps;
    co_yield nullptr;
    ++steps;
}

TEST_F(CoroutineTest, ARoutineMayDestroyItsOwnerOrStopItself) {
    int after = 0, steps = 0;
    auto* doomed = rt::GameObject::Create("Doomed")->AddComponent<Quiet>();
    doomed->StartCoroutine(KillsItsOwner(doomed, after));
    rt::Coroutine self;
    self = host->StartCoroutine(StopsItself(host, &self, steps));
    Step(3);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(rt::CoroutineRunner::Count(), 0u);
}

}  // namespace
}  // namespace rt_test
