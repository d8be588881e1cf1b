// The tutorial guide's speaker on the shipped guide skeleton: named animations, a follow-up that loops after
// one play, and the arm's constraint blending in and out at three per second.
#include <gtest/gtest.h>

#include <memory>

#include "Application.h"
#include "ClientRegistration.h"
#include "GameObject.h"
#include "Resources.h"
#include "progression/tutorial/ui/UiSkeletonPointingModel.h"
#include "skeleton/Bone.h"
#include "skeleton/IkConstraint.h"
#include "skeleton/SkeletonGraphic.h"
#include "ui/Canvas.h"

namespace {

class PointingModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectVantor::RegisterClientTypes();
        app = std::make_unique<rt::Application>();
        auto* asset = rt::Resources::Load<rt::SkeletonDataAsset>("Skeletons/GuideData");
        ASSERT_NE(asset, nullptr);
        auto* canvas = rt::GameObject::Create("Canvas")->AddComponent<rt::Canvas>();
        speaker = rt::GameObject::Create("Speaker");
        speaker->SetActive(false);
        speaker->AddComponent<rt::RectTransform>()->SetParent(canvas->GetRectTransform(), false);
        graphic = speaker->AddComponent<rt::SkeletonGraphic>();
        graphic->SetSkeletonDataAsset(asset);
        model = speaker->AddComponent<UiSkeletonPointingModel>();
        model->m_boneName = "point_target";
        model->m_constraintName = "point_arm";
        speaker->SetActive(true);
        app->Step(0.f);
    }
    void TearDown() override {
        app.reset();
        rt::ObjectTable::DestroyAll();
        rt::Resources::UnloadAll();
    }
    std::string Playing() const {
        auto entry = graphic->GetAnimationState()->GetCurrent(0);
        return entry ? entry->GetAnimationName() + (entry->GetLoop() ? " (loop)" : " (once)") : "";
    }
    // Frames of 1/60 s until the constraint's mix is `target`; -1 when 60 frames do not reach it.
    int FramesUntilMix(float target) {
        for (int frame = 1; frame <= 60; ++frame) {
            app->Step(1.f / 60);
            if (model->PointingConstraint()->mix == target) return frame;
        }
        return -1;
    }

    std::unique_ptr<rt::Application> app;
    rt::GameObject* speaker = nullptr;
    rt::SkeletonGraphic* graphic = nullptr;
    UiSkeletonPointingModel* model = nullptr;
};

TEST_F(PointingModelTest, TakesTheGraphicOnItsObjectAndFindsTheBoneAndConstraint) {
    EXPECT_EQ(model->m_skeletonAnimator.Get(), graphic);
    ASSERT_NE(model->PointingBone(), nullptr);
    EXPECT_EQ(model->PointingBone()->GetData().name, "point_target");
    ASSERT_NE(model->PointingConstraint(), nullptr);
    EXPECT_EQ(model->PointingConstraint()->mix, 0.f);
    EXPECT_EQ(model->Direction(), 0);
}

TEST_F(PointingModelTest, AnAnimationLoopsAloneOrPlaysOnceBeforeItsFollowUpLoops) {
    model->ChangeAnimation("Idle_snide", "");
    EXPECT_EQ(Playing(), "Idle_snide (loop)");
    model->ChangeAnimation("Intro_happy", "Idle_succeed");
    EXPECT_EQ(Playing(), "Intro_happy (once)");
    EXPECT_EQ(model->NextAnimation(), "Idle_succeed");
    // The guide's animations last one second.
    for (int frame = 0; frame < 30; ++frame) app->Step(1.f / 60);
    EXPECT_EQ(Playing(), "Intro_happy (once)");
    for (int frame = 0; frame < 40; ++frame) app->Step(1.f / 60);
    EXPECT_EQ(Playing(), "Idle_succeed (loop)");
    EXPECT_EQ(model->CurrentAnimation(), "Idle_succeed");
    EXPECT_EQ(model->NextAnimation(), "");

    // The one already playing is not restarted.
    const float time = graphic->GetAnimationState()->GetCurrent(0)->GetTrackTime();
    model->ChangeAnimation("Idle_succeed", "");
    EXPECT_EQ(graphic->GetAnimationState()->GetCurrent(0)->GetTrackTime(), time);
}

TEST_F(PointingModelTest, PointingBlendsTheArmInWithinAThirdOfASecondAndRevertingBlendsItOut) {
    // Straight to the right of the speaker (no camera: world and screen positions are the same).
    const rt::Vector3 center = speaker->GetTransform()->GetPosition();
    model->PointAt(rt::Vector2{center.x + 100, center.y});
    EXPECT_EQ(model->Direction(), 1);
    // The target bone sits in the pointed direction, one unit from the skeleton's origin.
    rt::Bone* bone = model->PointingBone();
    EXPECT_NEAR(bone->x, 1.f, 1e-4f);
    EXPECT_NEAR(bone->y, 0.f, 1e-4f);
    const int in = FramesUntilMix(1.f);
    EXPECT_GT(in, 15);
    EXPECT_LE(in, 21);
    model->RevertPoint();
    EXPECT_EQ(model->Direction(), -1);
    const int out = FramesUntilMix(0.f);
    EXPECT_GT(out, 15);
    EXPECT_LE(out, 21);
}

TEST_F(PointingModelTest, WithoutItsBoneAndConstraintItStillAnimatesAndPointsNothing) {
    model->m_boneName = "no_such_bone";
    model->m_constraintName = "no_such_constraint";
    speaker->SetActive(false);
    speaker->SetActive(true);
    EXPECT_EQ(model->PointingBone(), nullptr);
    EXPECT_EQ(model->PointingConstraint(), nullptr);
    model->PointAt(rt::Vector2{10, 10});
    app->Step(0.5f);
    model->ChangeAnimation("Shock", "");
    EXPECT_EQ(Playing(), "Shock (loop)");
}

}  // namespace
