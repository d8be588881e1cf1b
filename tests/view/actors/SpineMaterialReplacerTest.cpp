// The opponent's material swap on a hero skeleton: the renderer's override map follows the switch, a
// material already in the map takes its new replacement, and lists of different lengths swap nothing.
#include <gtest/gtest.h>

#include <memory>

#include "Application.h"
#include "GameObject.h"
#include "Object.h"
#include "ObjectTree.h"
#include "skeleton/SkeletonAnimator.h"
#include "view/actors/SpineMaterialReplacer.h"

namespace {

using ProjectVantor::View::SpineMaterialReplacer;

class SpineMaterialReplacerTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = std::make_unique<rt::Application>();
        rt::GameObject* go = rt::GameObject::Create("Skeleton");
        skeleton = go->AddComponent<rt::SkeletonAnimator>();
        replacer = go->AddComponent<SpineMaterialReplacer>();
        for (rt::Material*& m : materials) m = rt::New<rt::Material>();
    }
    void TearDown() override {
        app.reset();
        rt::ObjectTable::DestroyAll();
    }
    std::unique_ptr<rt::Application> app;
    rt::SkeletonAnimator* skeleton = nullptr;
    SpineMaterialReplacer* replacer = nullptr;
    rt::Material* materials[4] = {};
};

TEST_F(SpineMaterialReplacerTest, OverrideMapFollowsTheSwitch) {
    rt::Material *body = materials[0], *head = materials[1], *redBody = materials[2], *redHead = materials[3];
    replacer->_materialsToOverride = {body, head};
    replacer->_overrideMaterials = {redBody, redHead};
    replacer->SetIsUsingOverrideMaterials(true);
    EXPECT_TRUE(replacer->IsUsingOverrideMaterials());
    EXPECT_EQ(skeleton->GetDrawnMaterial(body), redBody);
    EXPECT_EQ(skeleton->GetDrawnMaterial(head), redHead);
    EXPECT_EQ(skeleton->GetDrawnMaterial(redBody), redBody);

    // Turning it on again with a new pairing replaces, never duplicates.
    replacer->_overrideMaterials = {redHead, redBody};
    replacer->SetIsUsingOverrideMaterials(true);
    EXPECT_EQ(skeleton->GetCustomMaterialOverride().size(), 2u);
    EXPECT_EQ(skeleton->GetDrawnMaterial(body), redHead);

    replacer->SetIsUsingOverrideMaterials(false);
    EXPECT_FALSE(replacer->IsUsingOverrideMaterials());
    EXPECT_TRUE(skeleton->GetCustomMaterialOverride().empty());
    EXPECT_EQ(skeleton->GetDrawnMaterial(body), body);

    replacer->_overrideMaterials = {redBody};
    replacer->SetIsUsingOverrideMaterials(true);
    EXPECT_TRUE(replacer->IsUsingOverrideMaterials());
    EXPECT_TRUE(skeleton->GetCustomMaterialOverride().empty());
}

}  // namespace
