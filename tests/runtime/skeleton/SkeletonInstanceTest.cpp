/*
 * Plays one small sample skeleton through the components that scene objects carry: a UI graphic, a
 * self-driven animation and one led by an Animator. Each test sets its component up on an inactive
 * object, activates it so that it builds its skeleton, then steps the application and reads bones
 * back. Fixed frame lengths make the expected poses simple proportions of the animation's keys.
 * The application, the object table and the resource cache are shared state, emptied after each
 * test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Application.h"
#include "GameObject.h"
#include "LogCapture.h"
#include "Reflection.h"
#include "Resources.h"
#include "Time.h"
#include "animation/Animator.h"
#include "animation/AnimatorController.h"
#include "skeleton/SkeletonAnimation.h"
#include "skeleton/SkeletonAnimator.h"
#include "skeleton/SkeletonGraphic.h"
#include "ui/Canvas.h"

namespace {

// Skeleton components on scene objects, stepped by the frame loop.
class SkeletonInstanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = std::make_unique<rt::Application>();
        asset = rt::Resources::Load<rt::SkeletonDataAsset>("Skeletons/TinyData");
        ASSERT_NE(asset, nullptr);
    }
    // The application goes first, then the objects, and the resources last, because the components
    // still point at the loaded asset until they are destroyed.
    void TearDown() override {
        app.reset();
        rt::ObjectTable::DestroyAll();
        rt::Resources::UnloadAll();
    }
    // An inactive object, so that its components wake only once the test has set them up.
    static rt::GameObject* Dormant(const char* name) {
        auto* go = rt::GameObject::Create(name);
        go->SetActive(false);
        return go;
    }
    // Reads the world position, which is as fresh as the last world transform update. In the
    // sample Idle the hip starts at 10 and rises 0.5 for each 0.25 s of the first half second.
    float HipY(const rt::SkeletonInstance& s) { return s.GetSkeleton()->FindBone("hip")->GetWorldY(); }

    std::unique_ptr<rt::Application> app;
    rt::SkeletonDataAsset* asset = nullptr;
};

TEST_F(SkeletonInstanceTest, GraphicWakesWithItsSkinAndAnimationAndPlaysWhileEnabledAndActive) {
    auto* canvas = rt::GameObject::Create("Canvas")->AddComponent<rt::Canvas>();
    rt::GameObject* go = Dormant("Portrait");
    go->AddComponent<rt::RectTransform>()->SetParent(canvas->GetRectTransform(), false);
    auto* portrait = go->AddComponent<rt::SkeletonGraphic>();
    portrait->SetSkeletonDataAsset(asset);
    portrait->initialSkinName = "classic";
    portrait->startingAnimation = "Idle";
    portrait->startingLoop = true;
    // Setting the fields and the asset builds nothing while the object is inactive; waking does,
    // and it reads the skin and animation names then.
    EXPECT_EQ(portrait->GetSkeleton(), nullptr);
    go->SetActive(true);
    ASSERT_NE(portrait->GetSkeleton(), nullptr);
    EXPECT_EQ(portrait->GetSkeleton()->FindSlot("head")->GetAttachment()->name, "head_classic");
    EXPECT_EQ(portrait->GetAnimationState()->GetCurrent(0)->GetAnimationName(), "Idle");
    // A UI graphic: it tints and is hit like one.
    EXPECT_EQ(portrait->GetCanvas(), canvas);
    portrait->SetColor({1, 0, 0, 1});
    EXPECT_EQ(portrait->GetDrawnColor(), (rt::Color{1, 0, 0, 1}));

    rt::Skeleton* first = portrait->GetSkeleton();
    portrait->Initialize(false);  // already built: kept
    EXPECT_EQ(portrait->GetSkeleton(), first);

    app->Step(0.25f);
    EXPECT_FLOAT_EQ(HipY(*portrait), 10.5f);
    // Three ways to stop the clock follow: frozen, disabled, and on an inactive object. None may
    // add track time, so the hip stays at its 0.25 s height.
    portrait->freeze = true;
    app->Step(0.25f);
    EXPECT_FLOAT_EQ(HipY(*portrait), 10.5f);
    portrait->freeze = false;
    portrait->SetEnabled(false);
    app->Step(0.25f);
    go->SetActive(false);
    portrait->SetEnabled(true);
    app->Step(0.25f);
    EXPECT_FLOAT_EQ(HipY(*portrait), 10.5f);
    // Waking again keeps the skeleton and its track time: the next 0.25 s that counts brings the
    // hip to 11, the height at 0.5 s, and not to 10.5 again.
    go->SetActive(true);

    // Unscaled time plays on while the game is paused.
    rt::Time::SetTimeScale(0);
    app->Step(0.25f);
    EXPECT_FLOAT_EQ(HipY(*portrait), 10.5f);
    portrait->useUnscaledTime = true;
    app->Step(0.25f);
    EXPECT_FLOAT_EQ(HipY(*portrait), 11);

    // No frame is stepped between the clear and the reads, so the track and the pose must both be
    // reset at once.
    portrait->ClearState();
    EXPECT_EQ(portrait->GetAnimationState()->GetCurrent(0), nullptr);
    EXPECT_FLOAT_EQ(HipY(*portrait), 10);
}

TEST_F(SkeletonInstanceTest, DroppedDataLeavesNoSkeletonBehind) {
    rt::GameObject* go = Dormant("Actor");
    auto* actor = go->AddComponent<rt::SkeletonAnimation>();
    actor->SetSkeletonDataAsset(asset);
    // An unknown skin is reported but does not stop the skeleton from being built.
    actor->initialSkinName = "no_such_skin";
    rt::LogCapture log;
    go->SetActive(true);
    EXPECT_TRUE(log.Has("Skeleton Tiny: no skin \"no_such_skin\""));
    ASSERT_NE(actor->GetSkeleton(), nullptr);
    // The component must notice at once that its data is gone, before another frame, and the step
    // below must cope with having no skeleton.
    asset->Clear();
    EXPECT_EQ(actor->GetSkeleton(), nullptr);
    app->Step(0.1f);
    actor->Initialize(false);  // rebuilt from the data read again
    EXPECT_NE(actor->GetSkeleton(), nullptr);

    // A component with no data asset stays invalid even when a build is forced, and the frame loop
    // has to pass over it.
    auto* empty = rt::GameObject::Create("Empty")->AddComponent<rt::SkeletonAnimation>();
    empty->Initialize(true);
    EXPECT_FALSE(empty->IsValid());
    app->Step(0.1f);
}

TEST_F(SkeletonInstanceTest, AnimatorDrivenSkeletonShowsTheStateClipOfTheAnimatorBesideIt) {
    // The state Victory plays the clip Win, so the arm check at the end shows that the skeleton
    // animation is picked by the clip's name, not the state's.
    auto json = rt::ParseJson(R"({
      "parameters": [{"name": "Victory", "type": 3}],
      "clips": [{"name": "Idle", "length": 1, "loop": true}, {"name": "Win", "length": 0.5}],
      "layers": [{"name": "Base", "states": [
        {"name": "Idle", "motion": "Idle",
         "transitions": [{"destination": "Victory", "conditions": [{"mode": 0, "parameter": "Victory"}]}]},
        {"name": "Victory", "motion": "Win"}]}]})");
    auto* controller = rt::New<rt::AnimatorController>();
    rt::FromJson(*json, *controller);
    rt::GameObject* go = Dormant("Hero");
    auto* animator = go->AddComponent<rt::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    auto* hero = go->AddComponent<rt::SkeletonAnimator>();
    hero->SetSkeletonDataAsset(asset);
    go->SetActive(true);
    EXPECT_EQ(hero->GetAnimator(), animator);

    // Five steps make 1.25 s; the 1 s loop wraps that to 0.25.
    for (int i = 0; i < 5; ++i) app->Step(0.25f);
    EXPECT_FLOAT_EQ(HipY(*hero), 10.5f);  // Idle at 0.25 of its loop
    animator->SetTrigger("Victory");
    // This step takes the transition and adds nothing to Win's time. The next one brings Win to
    // 0.125 of its 0.5 s, a quarter of the arm's turn to 90 degrees: 22.5.
    app->Step(0.25f);
    app->Step(0.125f);
    EXPECT_FLOAT_EQ(hero->GetSkeleton()->FindBone("arm")->rotation, 22.5f);  // Win at 0.125 s
}

}  // namespace
