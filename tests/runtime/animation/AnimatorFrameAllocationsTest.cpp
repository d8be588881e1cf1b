// A steady animator frame allocates nothing: condition and speed look-ups and clip events delivered to
// receivers and to components' methods (names past the short-string length included) reuse what earlier
// frames made. Counts the main thread's heap allocations (support/AllocationCount.h).
#include <gtest/gtest.h>

#include <string>

#include "Application.h"
#include "GameObject.h"
#include "MonoBehaviour.h"
#include "Reflection.h"
#include "animation/Animator.h"
#include "animation/AnimatorController.h"
#include "support/AllocationCount.h"
#include "ui/MethodRegistry.h"

namespace {

// Receives two of the three clip events through registered methods, one taking the event's int and
// one its float. It keeps only a count and the last value, so that the receiving side allocates
// nothing itself while the frames are measured.
class Stepper : public rt::MonoBehaviour {
    RT_OBJECT(Stepper, rt::MonoBehaviour, "Tests.Stepper")
public:
    int steps = 0;
    float lastLength = 0;
    void OnRightFootStepTaken(int) { ++steps; }
    void OnStepWithTheStrideLength(float length) { lastLength = length; }
};
RT_OBJECT_JSON(Stepper)

constexpr const char* kWalker = R"({
  "parameters": [{"name": "IsWalkingAlongThePlatform", "type": 2, "defaultBool": true},
                 {"name": "WalkingSpeedMultiplier", "type": 0, "defaultFloat": 1}],
  "clips": [{"name": "walk_forward_on_platform", "length": 0.5, "loop": true,
             "events": [{"time": 0.1, "functionName": "OnRightFootStepTaken", "intParameter": 1},
                        {"time": 0.3, "functionName": "OnStepWithTheStrideLength", "floatParameter": 2},
                        {"time": 0.4, "functionName": "OnLeftFootStepHeardByTheDriver",
                         "stringParameter": "a parameter text longer than a short string"}]},
            {"name": "idle_standing_on_platform", "length": 1, "loop": true}],
  "layers": [{"name": "Base Layer of the walker", "defaultState": "Walking along the platform",
    "states": [
      {"name": "Walking along the platform", "motion": "walk_forward_on_platform",
       "speedParameter": "WalkingSpeedMultiplier",
       "transitions": [{"destination": "Standing on the platform",
                        "conditions": [{"mode": 1, "parameter": "IsWalkingAlongThePlatform"}]}]},
      {"name": "Standing on the platform", "motion": "idle_standing_on_platform"}]}]
})";

// Runs the walker until its buffers have grown, then counts allocations over 120 more frames. The
// bool parameter defaults to true and the only transition waits for it to be false, so the
// animator stays in one looping state and evaluates that condition, the speed parameter and the
// events throughout.
TEST(AnimatorFrames, ASteadyFrameWithClipEventsAllocatesNothing) {
    if (!VANTOR_COUNTS_ALLOCATIONS) GTEST_SKIP() << "allocations are not counted under the address sanitizer";
    rt::TypeRegistry::Register(Stepper::StaticType());
    rt::MethodRegistry::Register("OnRightFootStepTaken", &Stepper::OnRightFootStepTaken);
    rt::MethodRegistry::Register("OnStepWithTheStrideLength", &Stepper::OnStepWithTheStrideLength);
    rt::Application app;
    auto json = rt::ParseJson(kWalker);
    ASSERT_TRUE(json);
    auto* controller = rt::New<rt::AnimatorController>();
    ASSERT_TRUE(rt::FromJson(*json, *controller).empty());
    controller->OnEnable();
    rt::GameObject* walker = rt::GameObject::Create("Walker");
    auto* stepper = walker->AddComponent<Stepper>();
    auto* animator = walker->AddComponent<rt::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    int heard = 0;
    // The third event goes to a receiver instead of a component method. It counts only if the long
    // string parameter arrives, and the returned handle is kept because resetting it would end the
    // delivery.
    auto left = animator->AddEventReceiver("OnLeftFootStepHeardByTheDriver",
                                           [&](const rt::AnimationEvent& e) { heard += !e.stringParameter.empty(); });
    for (int i = 0; i < 60; ++i) app.Step(1.0f / 30);  // two seconds: every scratch list has grown
    // The warm-up frames have already fired events, so the later checks compare against these
    // starting counts.
    const int stepsBefore = stepper->steps, heardBefore = heard;

    const long before = TestSupport::ThreadAllocations();
    for (int i = 0; i < 120; ++i) app.Step(1.0f / 30);
    // Compared before the checks below, so nothing that they allocate can enter the count.
    EXPECT_EQ(TestSupport::ThreadAllocations() - before, 0);
    // Four seconds of a half-second loop: eight of each event.
    EXPECT_EQ(stepper->steps - stepsBefore, 8);
    EXPECT_EQ(heard - heardBefore, 8);
    EXPECT_FLOAT_EQ(stepper->lastLength, 2);
    EXPECT_TRUE(
        animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer of the walker.Walking along the platform"));

    // Clearing the bool satisfies the transition, which has no duration, so a single step
    // completes it. This shows that the condition was really being evaluated during the measured
    // frames and that the state did not merely stand still.
    animator->SetBool("IsWalkingAlongThePlatform", false);
    app.Step(1.0f / 30);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Standing on the platform"));
    rt::ObjectTable::DestroyAll();
}

}  // namespace
