/*
 * Runs tweens on a transform through a real application, so the frame loop rather than a direct
 * engine call moves them. The fixture builds the application before the panel and drops it before
 * the remaining objects are destroyed. Each test starts tweens, steps quarter-second frames and
 * compares the transform with values worked out from linear easing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Application.h"
#include "GameObject.h"
#include "Time.h"
#include "TransformTweens.h"

namespace {

using rt::Ease;
using rt::Vector3;

// The transform shortcuts on the main tween engine, stepped by the frame loop.
class TransformTweensTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = std::make_unique<rt::Application>();
        t = rt::GameObject::Create("Panel")->GetTransform();
    }
    void TearDown() override {
        app.reset();
        rt::ObjectTable::DestroyAll();
    }
    void Step(int frames = 1, float delta = 0.25f) {
        for (int i = 0; i < frames; ++i) app->Step(delta);
    }
    // The angle between two headings, in degrees (0 to 180).
    static float Apart(float a, float b) {
        // Euler angles wrap, so a heading near 0 may read as almost 360. For 350 and 10 the raw
        // gap is 340, which the next line folds to 20.
        float d = std::fmod(std::fabs(a - b), 360.0f);
        return d > 180 ? 360 - d : d;
    }

    std::unique_ptr<rt::Application> app;
    rt::Transform* t = nullptr;
};

TEST_F(TransformTweensTest, MoveRotateAndScaleTheTransformFrameByFrame) {
    t->SetLocalPosition({10, 0, 0});
    t->SetLocalEulerAngles({0, 0, 350});
    rt::DOLocalMove(t, {0, 100, 0}, 1).SetRelative().SetEase(Ease::Linear);
    rt::DOLocalRotate(t, {0, 0, 10}, 1).SetEase(Ease::Linear);
    // The delay uses up the first two frames, so the scale is still 1 at 0.5 s. At 1 s it is
    // halfway from 1 to 3, which is 2.
    rt::DOScale(t, 3, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    Step(2);
    EXPECT_EQ(t->GetLocalPosition(), (Vector3{10, 50, 0}));
    EXPECT_NEAR(Apart(t->GetLocalEulerAngles().z, 0), 0, 1e-3);  // the short way round, through 0
    EXPECT_EQ(t->GetLocalScale(), (Vector3{1, 1, 1}));
    Step(2);
    EXPECT_EQ(t->GetLocalPosition(), (Vector3{10, 100, 0}));
    EXPECT_NEAR(Apart(t->GetLocalEulerAngles().z, 10), 0, 1e-3);
    EXPECT_EQ(t->GetLocalScale(), (Vector3{2, 2, 2}));

    // World moves and rotations go through the parent.
    rt::Transform* parent = rt::GameObject::Create("Parent")->GetTransform();
    parent->SetPosition({100, 0, 0});
    t->SetParent(parent, false);
    t->SetLocalPosition({});
    rt::DOMove(t, {100, 40, 0}, 0.5f).SetEase(Ease::Linear);
    Step(1);
    EXPECT_EQ(t->GetPosition(), (Vector3{100, 20, 0}));
    EXPECT_EQ(t->GetLocalPosition(), (Vector3{0, 20, 0}));
}

TEST_F(TransformTweensTest, PunchesEndWhereTheyStartedAndTweensStopWithTheirObject) {
    t->SetLocalScale({1, 1, 1});
    // With vibrato 0 the punch is one swing that peaks at half time: 1 + 0.5 = 1.5 on x and y.
    auto punch = rt::DOPunchScale(t, {0.5f, 0.5f, 0}, 1, 0).SetEase(Ease::Linear);
    Step(2);
    EXPECT_EQ(t->GetLocalScale(), (Vector3{1.5f, 1.5f, 1}));
    Step(2);
    EXPECT_EQ(t->GetLocalScale(), (Vector3{1, 1, 1}));
    EXPECT_FALSE(punch.IsActive());

    // A tween set independent of the time scale plays while the game is paused.
    rt::Time::SetTimeScale(0);
    rt::DOLocalMove(t, {4, 0, 0}, 1).SetEase(Ease::Linear).SetUpdate(true);
    auto frozen = rt::DOScale(t, 2, 1);
    Step(2);
    EXPECT_EQ(t->GetLocalPosition(), (Vector3{2, 0, 0}));
    EXPECT_EQ(t->GetLocalScale(), (Vector3{1, 1, 1}));

    int killed = 0;
    frozen.OnKill([&] { ++killed; });
    rt::DestroyImmediate(t->GetGameObject());
    // The kill callback is checked after one more frame, and must have run exactly once.
    Step();
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(rt::TweenManager::Main().ActiveCount(), 0);
}

}  // namespace
