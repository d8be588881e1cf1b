// The skeleton browsing tools: stepping through animations and skeletons with wrap-around, the skin slots
// (the classic skin first, cycling, merged into one skin), zoom and keypad moves, and the preview's sound.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Application.h"
#include "GameObject.h"
#include "Object.h"
#include "ObjectTree.h"
#include "TextAsset.h"
#include "Transform.h"
#include "audio/AudioEngine.h"
#include "view/actors/AnimationEventHandler.h"
#include "view/tools/SpinePreview.h"
#include "view/tools/SpineTestManager.h"
#include "view/tools/SpineToolRules.h"

namespace {

using namespace ProjectVantor::View;

// A skeleton with one slot, the given skins (each putting its own attachment in the slot) and animations.
rt::SkeletonDataAsset* Skeleton(const std::string& name, std::initializer_list<const char*> skins,
                                std::initializer_list<const char*> animations) {
    std::string json = R"({"name": ")" + name + R"(", "bones": [{"name": "root"}],
        "slots": [{"name": "body", "bone": "root"}], "skins": [)";
    bool first = true;
    for (const char* skin : skins) {
        json += std::string(first ? "" : ",") + R"({"name": ")" + skin + R"(", "attachments": [{"slot": "body", "name": "body", "attachment": ")" +
                skin + R"("}]})";
        first = false;
    }
    json += R"(], "animations": [)";
    first = true;
    for (const char* animation : animations) {
        json += std::string(first ? "" : ",") + R"({"name": ")" + animation + R"(", "duration": 1})";
        first = false;
    }
    json += "]}";
    auto* asset = rt::New<rt::SkeletonDataAsset>();
    asset->SetSkeletonJson(rt::New<rt::TextAsset>(json));
    return asset;
}

TEST(SpineToolRulesTest, StepsWrapAndKeysMove) {
    struct Case {
        int index;
        bool next;
        int count;
        int expected;
    };
    for (const Case& c : {Case{0, false, 3, 2}, Case{2, true, 3, 0}, Case{1, true, 3, 2}, Case{0, true, 0, 0},
                          Case{0, false, 1, 0}})
        EXPECT_EQ(SpineToolRules::Step(c.index, c.next, c.count), c.expected) << c.index << " " << c.next;
    EXPECT_EQ(SpineToolRules::Move(2), (rt::Vector3{0, -1, 0}));
    EXPECT_EQ(SpineToolRules::Move(4), (rt::Vector3{-1, 0, 0}));
    EXPECT_EQ(SpineToolRules::Move(6), (rt::Vector3{1, 0, 0}));
    EXPECT_EQ(SpineToolRules::Move(8), (rt::Vector3{0, 1, 0}));
    EXPECT_FALSE(SpineToolRules::Move(5));
    EXPECT_EQ(SpineToolRules::ClassicSkin({"default", "gold", "hero_Classic"}), 2);
    EXPECT_EQ(SpineToolRules::ClassicSkin({"default", "classic_red"}), 1);
    EXPECT_FALSE(SpineToolRules::ClassicSkin({"default", "CLASSIC"}));
}

class SpineTestManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = std::make_unique<rt::Application>();
        rt::GameObject* target = rt::GameObject::Create("Target");
        skeleton = target->AddComponent<rt::SkeletonAnimation>();
        manager = rt::GameObject::Create("Manager")->AddComponent<SpineTestManager>();
        manager->m_targetSpineObject = skeleton;
        manager->m_skeletons = {Skeleton("Bolt", {"default", "red", "blue"}, {"Idle", "Run", "Win"}),
                                Skeleton("Mara", {"default", "mara_classic", "gold", "silver"}, {"Idle"})};
        title = rt::GameObject::Create("Title")->AddComponent<rt::Text>();
        manager->m_labelTitle = title;
        for (int i = 0; i < 3; ++i)
            manager->m_skinLabels.emplace_back(rt::GameObject::Create("Skin")->AddComponent<rt::Text>());
        app->Step(0.02f);  // Start runs Init
    }
    void TearDown() override {
        app.reset();
        rt::ObjectTable::DestroyAll();
    }
    std::string Playing() const {
        const rt::TrackEntry* entry = skeleton->GetAnimationState()->GetCurrent(0).get();
        return entry ? entry->GetAnimationName() : std::string();
    }
    std::string Label(int slot) const { return manager->m_skinLabels[static_cast<size_t>(slot)]->GetText(); }

    std::unique_ptr<rt::Application> app;
    rt::SkeletonAnimation* skeleton = nullptr;
    SpineTestManager* manager = nullptr;
    rt::Text* title = nullptr;
};

TEST_F(SpineTestManagerTest, AnimationsWrapBothWaysAndTheTitleNamesThem) {
    ASSERT_EQ(manager->Animations(), (std::vector<std::string>{"Idle", "Run", "Win"}));
    EXPECT_EQ(Playing(), "Idle");
    EXPECT_EQ(title->GetText(), "Bolt 0 Idle");
    manager->nextAnim(false);
    EXPECT_EQ(manager->CurrentAnimationId(), 2);
    EXPECT_EQ(Playing(), "Win");
    manager->nextAnim(true);
    EXPECT_EQ(Playing(), "Idle");
    // The skeleton's sound events play through an event handler on the target.
    EXPECT_NE(skeleton->GetGameObject()->GetComponent<AnimationEventHandler>(), nullptr);

    manager->NextCharacter(false);
    EXPECT_EQ(manager->skeletonsId, 1);
    EXPECT_EQ(title->GetText(), "Mara 1 Idle");
    manager->NextCharacter(true);
    EXPECT_EQ(manager->skeletonsId, 0);
}

TEST_F(SpineTestManagerTest, SkinSlotsStartOnTheClassicSkinAndCycle) {
    // Bolt has no classic skin: every slot shows the first skin.
    EXPECT_EQ(manager->Skins(), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(Label(0), "default");
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        manager->SetSkin(1);
        seen.push_back(manager->Skins()[1]);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(Label(1), "red");
    // The merged skin holds the slots' skins in slot order: the last one's attachment wins.
    manager->SetSkin(2);
    manager->SetSkin(2);  // slot 2 -> "blue"
    const rt::Skin* merged = manager->GetSkeleton()->GetSkin();
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->GetName(), "combined");
    const rt::Attachment* body = merged->GetAttachment(0, "body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->name, "blue");

    manager->NextCharacter(true);  // Mara: its classic skin is the second
    EXPECT_EQ(manager->Skins(), (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ(Label(2), "mara_classic");
}

TEST_F(SpineTestManagerTest, ZoomMoveAndReset) {
    rt::Transform* t = skeleton->GetTransform();
    manager->Zoom(false);
    manager->Zoom(true);
    EXPECT_NEAR(t->GetLocalScale().x, 0.99f, 1e-6f);  // 1.1 x 0.9, not back to 1
    manager->move(6);
    manager->move(8);
    manager->move(7);
    EXPECT_EQ(t->GetPosition(), (rt::Vector3{1, 1, 0}));
    manager->Reset();
    EXPECT_EQ(t->GetPosition(), (rt::Vector3{0, 0, 0}));
    EXPECT_FLOAT_EQ(t->GetLocalScale().y, 0.2f);
}

TEST(SpinePreviewTest, FindsItsComponentsAndPlaysTheLandingSoundWhenEnabled) {
    auto app = std::make_unique<rt::Application>();
    rt::AudioEngine::Reset();
    rt::AudioEngine::Initialize();
    rt::GameObject* go = rt::GameObject::Create("Preview");
    go->SetActive(false);
    auto* animation = go->AddComponent<rt::SkeletonAnimation>();
    auto* preview = go->AddComponent<SpinePreview>();
    EXPECT_EQ(preview->Animation(), animation);
    go->SetActive(true);
    EXPECT_EQ(rt::AudioEngine::GetPostedEvents(), (std::vector<std::string>{SpinePreview::kEnableSound}));
    rt::AudioEngine::Reset();
    app.reset();
    rt::ObjectTable::DestroyAll();
}

}  // namespace
