#include <gtest/gtest.h>

#include "LogCapture.h"
#include "Resources.h"
#include "animation/Animator.h"
#include "animation/AnimatorController.h"
#include "skeleton/SkeletonAnimator.h"
#include "skeleton/SkeletonInstance.h"
#include "skeleton/SkeletonTypes.h"

namespace {

class SkeletonInstanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::RegisterSkeletonTypes();
        asset = rt::Resources::Load<rt::SkeletonDataAsset>("Skeletons/TinyData");
        ASSERT_NE(asset, nullptr);
    }
    void TearDown() override { rt::Resources::UnloadAll(); }
    rt::SkeletonDataAsset* asset = nullptr;
};

TEST_F(SkeletonInstanceTest, GraphicStartsWithItsSkinAndAnimationAndFollowsTheFrameClock) {
    rt::SkeletonGraphic portrait;
    portrait.SetSkeletonDataAsset(asset);
    portrait.initialSkinName = "classic";
    portrait.startingAnimation = "Idle";
    portrait.startingLoop = true;
    EXPECT_EQ(portrait.GetSkeleton(), nullptr);
    portrait.Initialize(false);
    ASSERT_NE(portrait.GetSkeleton(), nullptr);
    EXPECT_EQ(portrait.GetSkeleton()->FindSlot("head")->GetAttachment()->name, "head_classic");
    EXPECT_EQ(portrait.GetAnimationState()->GetCurrent(0)->GetAnimationName(), "Idle");

    rt::Skeleton* first = portrait.GetSkeleton();
    portrait.Initialize(false);  // already built: kept
    EXPECT_EQ(portrait.GetSkeleton(), first);

    rt::SkeletonInstance::UpdateAll(0.25f, 0);
    EXPECT_FLOAT_EQ(portrait.GetSkeleton()->FindBone("hip")->GetWorldY(), 10.5f);
    portrait.freeze = true;
    rt::SkeletonInstance::UpdateAll(0.25f, 0);
    EXPECT_FLOAT_EQ(portrait.GetSkeleton()->FindBone("hip")->GetWorldY(), 10.5f);
    portrait.freeze = false;
    portrait.useUnscaledTime = true;
    rt::SkeletonInstance::UpdateAll(0, 0.25f);
    EXPECT_FLOAT_EQ(portrait.GetSkeleton()->FindBone("hip")->GetWorldY(), 11);

    portrait.ClearState();
    EXPECT_EQ(portrait.GetAnimationState()->GetCurrent(0), nullptr);
    EXPECT_FLOAT_EQ(portrait.GetSkeleton()->FindBone("hip")->GetWorldY(), 10);
}

TEST_F(SkeletonInstanceTest, DroppedDataLeavesNoSkeletonBehind) {
    rt::SkeletonAnimation actor;
    actor.SetSkeletonDataAsset(asset);
    actor.initialSkinName = "no_such_skin";
    rt::LogCapture log;
    actor.Initialize(true);
    EXPECT_TRUE(log.Has("Skeleton Tiny: no skin \"no_such_skin\""));
    ASSERT_NE(actor.GetSkeleton(), nullptr);
    asset->Clear();
    EXPECT_EQ(actor.GetSkeleton(), nullptr);
    actor.Update(0.1f);
    actor.Initialize(false);  // rebuilt from the data read again
    EXPECT_NE(actor.GetSkeleton(), nullptr);

    rt::SkeletonAnimation empty;
    empty.Initialize(true);
    EXPECT_FALSE(empty.IsValid());
}

TEST_F(SkeletonInstanceTest, AnimatorDrivenSkeletonShowsTheStateClip) {
    auto json = rt::ParseJson(R"({
      "parameters": [{"name": "Victory", "type": 3}],
      "clips": [{"name": "Idle", "length": 1, "loop": true}, {"name": "Win", "length": 0.5}],
      "layers": [{"name": "Base", "states": [
        {"name": "Idle", "motion": "Idle",
         "transitions": [{"destination": "Victory", "conditions": [{"mode": 0, "parameter": "Victory"}]}]},
        {"name": "Victory", "motion": "Win"}]}]})");
    auto* controller = rt::New<rt::AnimatorController>();
    rt::FromJson(*json, *controller);
    rt::Animator animator;
    animator.SetRuntimeAnimatorController(controller);
    rt::SkeletonAnimator hero;
    hero.SetSkeletonDataAsset(asset);
    hero.SetAnimator(&animator);
    hero.Initialize(true);

    animator.Update(1.25f);
    hero.Update(0);
    EXPECT_FLOAT_EQ(hero.GetSkeleton()->FindBone("hip")->GetWorldY(), 10.5f);  // Idle at 0.25 of its loop
    animator.SetTrigger("Victory");
    animator.Update(0.25f);
    animator.Update(0.125f);
    hero.Update(0);
    EXPECT_FLOAT_EQ(hero.GetSkeleton()->FindBone("arm")->rotation, 22.5f);  // Win at 0.125 s
    rt::DestroyImmediate(controller);
}

}  // namespace
