/*
 * Steps the application by chosen frame lengths and checks the clocks that result: scaled,
 * unscaled, real and fixed time. Probe reads the delta from inside the callbacks, because the same
 * call gives a different value in a fixed step than in the frame around it. The fixture makes a
 * fresh application per test, so the counts start from zero.
 */
#include "Reflection.h"
#include "RuntimeFixture.h"
#include "Time.h"

namespace rt_test {
namespace {

class TimeTest : public RuntimeTest {};

// Counts fixed steps and reads the clocks from inside the frame.
class Probe : public rt::MonoBehaviour {
    RT_OBJECT(Probe, rt::MonoBehaviour, "Tests.Probe")
public:
    int fixedSteps = 0;
    float fixedDelta = 0, updateDelta = 0;

protected:
    void FixedUpdate() override {
        ++fixedSteps;
        fixedDelta = rt::Time::GetDeltaTime();
    }
    void Update() override { updateDelta = rt::Time::GetDeltaTime(); }
};
RT_OBJECT_JSON(Probe)

TEST_F(TimeTest, ScaledUnscaledAndRealTime) {
    Step(1, 0.25f);
    EXPECT_EQ(rt::Time::GetFrameCount(), 1);
    EXPECT_FLOAT_EQ(rt::Time::GetDeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(rt::Time::GetTime(), 0.25f);
    rt::Time::SetTimeScale(0.5f);
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(rt::Time::GetDeltaTime(), 0.125f);
    EXPECT_FLOAT_EQ(rt::Time::GetUnscaledDeltaTime(), 0.25f);
    // 0.25 from the first frame and 0.125 from the second, which ran at half scale.
    EXPECT_FLOAT_EQ(rt::Time::GetTime(), 0.375f);
    EXPECT_FLOAT_EQ(rt::Time::GetUnscaledTime(), 0.5f);
    EXPECT_DOUBLE_EQ(rt::Time::GetRealtimeSinceStartup(), 0.5);
    // Real time moves with the clock alone, frames or not.
    app_->GetManualClock()->Advance(2);
    EXPECT_DOUBLE_EQ(rt::Time::GetRealtimeSinceStartup(), 2.5);
    EXPECT_FLOAT_EQ(rt::Time::GetTime(), 0.375f);
}

TEST_F(TimeTest, TimeScaleZeroFreezesScaledTimeAndFixedSteps) {
    auto* probe = rt::GameObject::Create("P")->AddComponent<Probe>();
    Step(1, 0.1f);
    int steps = probe->fixedSteps;
    // A frame of 0.1 holds five fixed steps of 0.02.
    EXPECT_EQ(steps, 5);
    EXPECT_FLOAT_EQ(probe->fixedDelta, 0.02f);  // the fixed step, inside FixedUpdate
    EXPECT_FLOAT_EQ(probe->updateDelta, 0.1f);
    rt::Time::SetTimeScale(0);
    Step(10, 0.1f);
    EXPECT_EQ(probe->fixedSteps, steps);
    EXPECT_FLOAT_EQ(rt::Time::GetTime(), 0.1f);
    EXPECT_FLOAT_EQ(probe->updateDelta, 0.0f);
    // Eleven frames of 0.1; the tolerance allows for float rounding.
    EXPECT_NEAR(rt::Time::GetUnscaledTime(), 1.1f, 1e-5f);
    rt::Time::SetTimeScale(-3);
    EXPECT_EQ(rt::Time::GetTimeScale(), 0);
}

TEST_F(TimeTest, DeltasAreBoundedAndSanitised) {
    Step(1, 5.0f);  // a hitch
    // The scaled delta is capped at a third of a second, while the unscaled one reports the full
    // 5.
    EXPECT_FLOAT_EQ(rt::Time::GetDeltaTime(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(rt::Time::GetUnscaledDeltaTime(), 5.0f);
    Step(1, -1.0f);
    EXPECT_EQ(rt::Time::GetDeltaTime(), 0);
    Step(1, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(rt::Time::GetDeltaTime(), 0);
    EXPECT_EQ(rt::Time::GetFrameCount(), 3);
}

TEST_F(TimeTest, FixedStepsAccumulateAcrossFrames) {
    auto* probe = rt::GameObject::Create("P")->AddComponent<Probe>();
    rt::Time::SetFixedDeltaTime(0.05f);
    // With a step of 0.05 the sums are 0.03, then 0.06 (one step, 0.01 left), 0.04, and 0.07 (a
    // second step, 0.02 left).
    Step(1, 0.03f);
    EXPECT_EQ(probe->fixedSteps, 0);
    Step(1, 0.03f);
    EXPECT_EQ(probe->fixedSteps, 1);
    Step(1, 0.03f);
    EXPECT_EQ(probe->fixedSteps, 1);
    Step(1, 0.03f);
    EXPECT_EQ(probe->fixedSteps, 2);
    EXPECT_NEAR(rt::Time::GetFixedTime(), 0.1f, 1e-6f);
}

TEST_F(TimeTest, ManualClockGivesUtcAndLocalOffset) {
    auto* clock = app_->GetManualClock();
    ASSERT_NE(clock, nullptr);
    auto start = clock->UtcNow();
    Step(1, 1.5f);
    // Step moves the manual clock by the frame's length, so 1.5 seconds show as 1500 milliseconds.
    EXPECT_EQ(clock->UtcNow() - start, std::chrono::milliseconds(1500));
    clock->SetLocalUtcOffset(std::chrono::minutes(120));
    EXPECT_EQ(rt::Clock::Current().LocalUtcOffset(), std::chrono::minutes(120));
}

}  // namespace
}  // namespace rt_test
