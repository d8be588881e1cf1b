// The skeleton browsing tools: stepping through animations and skeletons with wrap-around, the skin slots
// (the classic skin first, cycling, merged into one skin), zoom and keypad moves, and the preview's sound.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Application.h"
#include "ClientRegistration.h"
#include "GameObject.h"
#include "Object.h"
#include "ObjectTree.h"
#include "Reflection.h"
#include "SceneManager.h"
#include "TextAsset.h"
#include "Transform.h"
#include "audio/AudioEngine.h"
#include "cardmodel/Hero.h"
#include "content/assets/ResourcesAssetManager.h"
#include "gamedata/ObjectConfigKinds.h"
#include "engine/core/EngineCoreRegistration.h"
#include "engine/core/NullPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"
#include "playerrecord/Player.h"
#include "skeleton/SkeletonGraphic.h"
#include "ui/Button.h"
#include "view/actors/AnimationEventHandler.h"
#include "view/tools/SpinePreview.h"
#include "view/tools/SpineTestManager.h"
#include "view/tools/SpineToolRules.h"
#include "view/tools/UiSpineAnimUtils.h"

namespace {

using namespace ProjectVantor::View;

// A skeleton with one slot, the given skins (each putting its own attachment in the slot) and animations.
rt::SkeletonDataAsset* Skeleton(const std::string& name, std::initializer_list<const char*> skins,
                                std::initializer_list<const char*> animations) {
    // The names are spliced into the JSON text unescaped, so a skin, animation or skeleton name
    // must not contain a quote or backslash.
    std::string json = R"({"name": ")" + name + R"(", "bones": [{"name": "root"}],
        "slots": [{"name": "body", "bone": "root"}], "skins": [)";
    bool first = true;
    for (const char* skin : skins) {
        // Each skin's attachment sits under the same slot and key, "body", but is called after the
        // skin. Merged skins therefore compete for one place, and the attachment's name tells
        // which skin won it: "blue" in the slot means the skin "blue" supplied it.
        json += std::string(first ? "" : ",") + R"({"name": ")" + skin +
                R"(", "attachments": [{"slot": "body", "name": "body", "attachment": ")" + skin + R"("}]})";
        first = false;
    }
    json += R"(], "animations": [)";
    // Reset for the second list; otherwise its first element would be written with a leading comma
    // and the JSON would be malformed.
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

// Checks the pure rules on their own, without an application or scene objects, so a failure here
// points at the rule and not at the manager that uses it.
TEST(SpineToolRulesTest, StepsWrapAndKeysMove) {
    struct Case {
        int index;
        bool next;
        int count;
        int expected;
    };
    // With three entries, going back from 0 gives 2 and going on from 2 gives 0. A count of 0 must
    // yield 0 and not divide by zero, and a single entry steps onto itself.
    for (const Case& c : {Case{0, false, 3, 2}, Case{2, true, 3, 0}, Case{1, true, 3, 2}, Case{0, true, 0, 0},
                          Case{0, false, 1, 0}})
        EXPECT_EQ(SpineToolRules::Step(c.index, c.next, c.count), c.expected) << c.index << " " << c.next;
    // The digits follow the keypad's layout: 2 is down, 4 left, 6 right and 8 up, one unit each. A
    // digit without a direction, such as 5, gives an empty result, not a zero vector.
    EXPECT_EQ(SpineToolRules::Move(2), (rt::Vector3{0, -1, 0}));
    EXPECT_EQ(SpineToolRules::Move(4), (rt::Vector3{-1, 0, 0}));
    EXPECT_EQ(SpineToolRules::Move(6), (rt::Vector3{1, 0, 0}));
    EXPECT_EQ(SpineToolRules::Move(8), (rt::Vector3{0, 1, 0}));
    EXPECT_FALSE(SpineToolRules::Move(5));
    // The result is an index into the list, and the word may stand anywhere in the name. "Classic"
    // and "classic" both match but "CLASSIC" does not, so the match is not fully case-insensitive.
    EXPECT_EQ(SpineToolRules::ClassicSkin({"default", "gold", "hero_Classic"}), 2);
    EXPECT_EQ(SpineToolRules::ClassicSkin({"default", "classic_red"}), 1);
    EXPECT_FALSE(SpineToolRules::ClassicSkin({"default", "CLASSIC"}));
}

// Builds a manager wired by hand to one target and two skeletons that differ in what matters to
// the tests: Bolt has three animations and no classic skin, while Mara has one animation and a
// classic skin at index 1.
class SpineTestManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = std::make_unique<rt::Application>();
        rt::GameObject* target = rt::GameObject::Create("Target");
        skeleton = target->AddComponent<rt::SkeletonAnimation>();
        manager = rt::GameObject::Create("Manager")->AddComponent<SpineTestManager>();
        // The target, skeletons and labels must be assigned before the first Step, because
        // initialisation reads them and shows the first skeleton.
        manager->m_targetSpineObject = skeleton;
        manager->m_skeletons = {Skeleton("Bolt", {"default", "red", "blue"}, {"Idle", "Run", "Win"}),
                                Skeleton("Mara", {"default", "mara_classic", "gold", "silver"}, {"Idle"})};
        title = rt::GameObject::Create("Title")->AddComponent<rt::Text>();
        manager->m_labelTitle = title;
        // One label for each of the three skin slots, in slot order, so Label(i) reads what slot i
        // shows.
        for (int i = 0; i < 3; ++i)
            manager->m_skinLabels.emplace_back(rt::GameObject::Create("Skin")->AddComponent<rt::Text>());
        app->Step(0.02f);  // Start runs Init
    }
    void TearDown() override {
        // The application goes first, then the objects left in the global table, so that the next
        // test starts from an empty one. The fixture's raw pointers must not be used after this.
        app.reset();
        rt::ObjectTable::DestroyAll();
    }
    // Reads track 0 and returns an empty string when nothing is playing, so a comparison fails
    // with a message instead of dereferencing null.
    std::string Playing() const {
        const rt::TrackEntry* entry = skeleton->GetAnimationState()->GetCurrent(0).get();
        return entry ? entry->GetAnimationName() : std::string();
    }
    // The slot must be 0 to 2, the labels that SetUp creates.
    std::string Label(int slot) const { return manager->m_skinLabels[static_cast<size_t>(slot)]->GetText(); }

    // Only the application is owned here; the pointers below refer to objects that TearDown
    // destroys through the object table.
    std::unique_ptr<rt::Application> app;
    rt::SkeletonAnimation* skeleton = nullptr;
    SpineTestManager* manager = nullptr;
    rt::Text* title = nullptr;
};

TEST_F(SpineTestManagerTest, AnimationsWrapBothWaysAndTheTitleNamesThem) {
    ASSERT_EQ(manager->Animations(), (std::vector<std::string>{"Idle", "Run", "Win"}));
    EXPECT_EQ(Playing(), "Idle");
    // The title is made of the skeleton's name, its index in m_skeletons and the animation's name.
    EXPECT_EQ(title->GetText(), "Bolt 0 Idle");
    manager->nextAnim(false);
    EXPECT_EQ(manager->CurrentAnimationId(), 2);
    EXPECT_EQ(Playing(), "Win");
    manager->nextAnim(true);
    EXPECT_EQ(Playing(), "Idle");
    // The skeleton's sound events play through an event handler on the target.
    EXPECT_NE(skeleton->GetGameObject()->GetComponent<AnimationEventHandler>(), nullptr);

    // With two skeletons, going back from 0 wraps to 1, and going on from 1 wraps to 0.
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
    // Each call moves slot 1 on by one of Bolt's three skins, starting at 0. The third call wraps
    // to "default" and the fourth ends on index 1, "red".
    for (int i = 0; i < 4; ++i) {
        manager->SetSkin(1);
        seen.push_back(manager->Skins()[1]);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(Label(1), "red");
    // The merged skin holds the slots' skins in slot order: the last one's attachment wins.
    manager->SetSkin(2);
    // The slots now hold 0, 1 and 2, that is "default", "red" and "blue". All three fill the same
    // "body" place, so the result depends on the merge order.
    manager->SetSkin(2);  // slot 2 -> "blue"
    const rt::Skin* merged = manager->GetSkeleton()->GetSkin();
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->GetName(), "combined");
    // Attachments are looked up by slot index and key; 0 is the skeleton's only slot.
    const rt::Attachment* body = merged->GetAttachment(0, "body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->name, "blue");

    manager->NextCharacter(true);  // Mara: its classic skin is the second
    // Changing the skeleton discards the earlier choice of 0, 1, 2 and puts every slot on the new
    // skeleton's classic skin.
    EXPECT_EQ(manager->Skins(), (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ(Label(2), "mara_classic");
}

TEST_F(SpineTestManagerTest, ZoomMoveAndReset) {
    rt::Transform* t = skeleton->GetTransform();
    // Both zoom directions multiply the current scale, so one of each leaves 1.1 x 0.9 = 0.99. The
    // product is rounded in float, hence the tolerance below.
    manager->Zoom(false);
    manager->Zoom(true);
    EXPECT_NEAR(t->GetLocalScale().x, 0.99f, 1e-6f);  // 1.1 x 0.9, not back to 1
    manager->move(6);
    manager->move(8);
    // 7 has no direction, so the position stays at the sum of the moves for 6 and 8.
    manager->move(7);
    EXPECT_EQ(t->GetPosition(), (rt::Vector3{1, 1, 0}));
    manager->Reset();
    EXPECT_EQ(t->GetPosition(), (rt::Vector3{0, 0, 0}));
    // Reset sets a fixed scale of 0.2 and does not return to the scale the target had before
    // zooming.
    EXPECT_FLOAT_EQ(t->GetLocalScale().y, 0.2f);
}

TEST(SpinePreviewTest, FindsItsComponentsAndPlaysTheLandingSoundWhenEnabled) {
    auto app = std::make_unique<rt::Application>();
    // The engine's list of posted events is static and outlives a test, so it is cleared first;
    // the exact comparison below would otherwise count events from earlier tests.
    rt::AudioEngine::Reset();
    rt::AudioEngine::Initialize();
    rt::GameObject* go = rt::GameObject::Create("Preview");
    // Kept inactive while the components are added, so that enabling happens once, at
    // SetActive(true), with the skeleton animation already in place.
    go->SetActive(false);
    auto* animation = go->AddComponent<rt::SkeletonAnimation>();
    auto* preview = go->AddComponent<SpinePreview>();
    // The sibling component is found even though the object has not been activated yet.
    EXPECT_EQ(preview->Animation(), animation);
    go->SetActive(true);
    EXPECT_EQ(rt::AudioEngine::GetPostedEvents(), (std::vector<std::string>{SpinePreview::kEnableSound}));
    rt::AudioEngine::Reset();
    app.reset();
    rt::ObjectTable::DestroyAll();
}

// A hero configuration whose inherited skin fields can be filled from a test, without loading an
// asset.
class PortraitHeroConfig final : public PlayerConfig {
    RT_OBJECT(PortraitHeroConfig, PlayerConfig, "Tests.PortraitHeroConfig")
public:
    void Set(rt::SkeletonDataAsset* skeleton) {
        _skeletonDataAsset = skeleton;
        m_defaultSkin = "red";
        m_defaultHelmetSkin = "helmet";
        // Both random choices are "blue", so any random pick would show a blue body. Finding "red"
        // then proves the default skin was used, with no dependence on chance.
        m_RandomSkin = {"blue", "blue"};
    }
    template <class V>
    void Reflect(V& v) {
        PlayerConfig::Reflect(v);
    }
};
RT_OBJECT_JSON(PortraitHeroConfig)

class PortraitAssets final : public ResourcesAssetManager {
    RT_OBJECT(PortraitAssets, ResourcesAssetManager, "Tests.PortraitAssets")
public:
    // Set by the test and not passed to Reflect, which forwards to the base class alone.
    ProjectVantor::CardModel::Hero* hero = nullptr;
    // Answers to the one hash that the test also stores in the deck, so the hero is found only if
    // the deck's hash is really passed on.
    ProjectVantor::CardModel::Hero* GetHeroByUniqueIDHash(int32_t h) override {
        return h == 77 ? hero : nullptr;
    }
    template <class V>
    void Reflect(V& v) {
        ResourcesAssetManager::Reflect(v);
    }
};
RT_OBJECT_JSON(PortraitAssets)

class PortraitResources final : public CobbalEngine::Core::NullPlayerResourcesManager {
    RT_OBJECT(PortraitResources, NullPlayerResourcesManager, "Tests.PortraitResources")
public:
    // Held by value; GetCurrentDeck returns a pointer into this object, valid as long as the
    // object lives.
    ProjectVantor::Persistence::Deck deck;
    // Switched off by the test to simulate a player without a deck.
    bool hasDeck = true;
    Deck* GetCurrentDeck() override { return hasDeck ? &deck : nullptr; }
    template <class V>
    void Reflect(V& v) {
        NullPlayerResourcesManager::Reflect(v);
    }
};
RT_OBJECT_JSON(PortraitResources)

// The portrait shows the deck's hero in its configured default skin (never a random one) with the helmet.
TEST(UiSpineAnimUtilsTest, PortraitShowsTheDeckHeroInItsDefaultSkinAndHelmet) {
    auto app = std::make_unique<rt::Application>();
    CobbalEngine::Core::RegisterEngineCoreTypes();
    using CobbalEngine::Core::ServicesManager;
    auto* config = rt::CreateInstance<PortraitHeroConfig>();
    // A second slot carries the helmet, so both skins show in the merged one.
    std::string json = R"({"name": "Bolt", "bones": [{"name": "root"}],
        "slots": [{"name": "body", "bone": "root"}, {"name": "helmet", "bone": "root"}],
        "skins": [{"name": "default", "attachments": []},
                  {"name": "red", "attachments": [{"slot": "body", "name": "body", "attachment": "red"}]},
                  {"name": "blue", "attachments": [{"slot": "body", "name": "body", "attachment": "blue"}]},
                  {"name": "helmet", "attachments": [{"slot": "helmet", "name": "helmet", "attachment": "cap"}]}],
        "animations": [{"name": "Win", "duration": 1}, {"name": "Lose", "duration": 1}]})";
    auto* data = rt::New<rt::SkeletonDataAsset>();
    data->SetSkeletonJson(rt::New<rt::TextAsset>(json));
    config->Set(data);
    auto* hero = rt::CreateInstance<ProjectVantor::CardModel::Hero>();
    hero->SetPlayerConfig(config);
    auto* assets = rt::CreateInstance<PortraitAssets>();
    assets->hero = hero;
    auto* resources = rt::CreateInstance<PortraitResources>();
    resources->deck.m_heroIdHashCode = 77;
    // DisplayHero receives only the graphic and an animation name, so the deck and the hero must
    // reach it through these services. Each is registered under its interface type and must be in
    // place before the call.
    ServicesManager::Instance()->RegisterService<CobbalEngine::Core::IAssetManager>(assets);
    ServicesManager::Instance()->RegisterService<CobbalEngine::Core::IPlayerResourcesManager>(resources);

    auto* portrait = rt::GameObject::Create("Portrait")->AddComponent<rt::SkeletonGraphic>();
    ASSERT_TRUE(UiSpineAnimUtils::DisplayHero(*portrait, "Win"));
    const rt::Skin* skin = portrait->GetSkeleton()->GetSkin();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->GetName(), "combined");
    ASSERT_NE(skin->GetAttachment(0, "body"), nullptr);
    // Slot 0 is "body" and slot 1 is "helmet", in the order of the JSON. The default skin and the
    // helmet fill different slots, so neither hides the other.
    EXPECT_EQ(skin->GetAttachment(0, "body")->name, "red");
    ASSERT_NE(skin->GetAttachment(1, "helmet"), nullptr);
    const rt::TrackEntry* entry = portrait->GetAnimationState()->GetCurrent(0).get();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetAnimationName(), "Win");

    // No deck: the portrait is left alone.
    resources->hasDeck = false;
    // "Lose" exists in this skeleton, so "Win" still playing afterwards shows that the missing
    // deck stopped the call, not an unknown animation.
    EXPECT_FALSE(UiSpineAnimUtils::DisplayHero(*portrait, "Lose"));
    EXPECT_EQ(portrait->GetAnimationState()->GetCurrent(0)->GetAnimationName(), "Win");
    app.reset();
    rt::ObjectTable::DestroyAll();
}

// The shipped developer scene: its buttons drive the browsing manager on the sample skeleton.
TEST(SpineTestSceneTest, ButtonsBrowseTheSampleSkeleton) {
    auto app = std::make_unique<rt::Application>();
    // The client types must be registered before the scene loads, since the scene contains
    // components such as SpineTestManager.
    ProjectVantor::RegisterClientTypes();
    ASSERT_TRUE(rt::SceneManager::LoadScene("SpineTest"));
    // One frame lets the manager initialise and fill the labels before they are read.
    app->Step(0.02f);
    auto* manager = rt::FindObjectOfType<SpineTestManager>();
    ASSERT_NE(manager, nullptr);
    auto* title = rt::GameObject::Find("Title")->GetComponent<rt::Text>();
    EXPECT_EQ(title->GetText(), "Tiny 0 Idle");
    EXPECT_EQ(rt::GameObject::Find("SkinLabel0")->GetComponent<rt::Text>()->GetText(), "classic");
    // Looks the button up by object name on each press; the name must belong to an object that has
    // a Button.
    auto press = [](const char* name) { rt::GameObject::Find(name)->GetComponent<rt::Button>()->Press(); };
    press("NextAnimation");
    EXPECT_EQ(title->GetText(), "Tiny 0 Win");
    press("PreviousAnimation");
    // The first press goes from "Win" back to "Idle", the second wraps from the first animation to
    // the last, "Lose".
    press("PreviousAnimation");
    EXPECT_EQ(title->GetText(), "Tiny 0 Lose");
    press("MoveRight");
    press("MoveUp");
    EXPECT_EQ(rt::GameObject::Find("Target")->GetTransform()->GetPosition(), (rt::Vector3{1, 1, 0}));
    // Moves only slot 1 on, from "classic" to the skin after it, "gold".
    press("Skin1");
    EXPECT_EQ(rt::GameObject::Find("SkinLabel1")->GetComponent<rt::Text>()->GetText(), "gold");
    press("Reset");
    EXPECT_EQ(rt::GameObject::Find("Target")->GetTransform()->GetPosition(), (rt::Vector3{0, 0, 0}));
    app.reset();
    rt::ObjectTable::DestroyAll();
}

}  // namespace
