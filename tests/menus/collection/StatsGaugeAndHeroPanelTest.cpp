// The stats gauge's instant and staged values, the hero panel's upgrade request against a scripted service
// (only the hero's level rising counts as the answer), and the arena hero lists.
#include <gtest/gtest.h>

#include "Application.h"
#include "ClientRegistration.h"
#include "GameObject.h"
#include "RectTransform.h"
#include "Reflection.h"
#include "engine/core/NullPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"
#include "menus/collection/FlyingResource.h"
#include "menus/collection/HeroDetailsPanel.h"
#include "menus/collection/HeroSlot.h"
#include "menus/collection/SingleCardsContainer.h"
#include "menus/collection/UIStatsGauge.h"
#include "rendering/Sprite.h"

namespace {

using CobbalEngine::Core::ServicesManager;

// Builds the gauge, the hero panel and the arena hero list from bare objects, wiring by hand only
// the fields the checks need. The gauge tests step the gauge directly to control its phases to the
// exact time, while the hero panel runs through the application's frames. The hero fixture extends
// the gauge fixture to share its application and clean-up, and adds a player resources double
// whose fields a test changes between calls. Upgrades are a request and a later answer: the double
// only notes the request, and the test itself raises the level and fires the change event.
class GaugeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectVantor::RegisterClientTypes();
        app = std::make_unique<rt::Application>();
        auto* go = rt::GameObject::Create("Gauge");
        gauge = go->AddComponent<UIStatsGauge>();
        auto child = [&](const char* name) {
            auto* c = rt::GameObject::Create(name);
            c->GetTransform()->SetParent(go->GetTransform());
            return c;
        };
        gauge->_statValue = child("Value")->AddComponent<rt::Text>();
        gauge->_statNextUpgrade = child("Next")->AddComponent<rt::Text>();
        gauge->_statName = child("Name")->AddComponent<rt::Text>();
        // Green is added to the bar before blue, so they start at sibling indices 0 and 1. Later
        // siblings are drawn over earlier ones, which is what the tests read as green being on
        // top.
        auto* bar = rt::GameObject::Create("Bar");
        bar->GetTransform()->SetParent(go->GetTransform());
        green = rt::GameObject::Create("Green");
        green->GetTransform()->SetParent(bar->GetTransform());
        blue = rt::GameObject::Create("Blue");
        blue->GetTransform()->SetParent(bar->GetTransform());
        gauge->_fillGreen = green->AddComponent<rt::Image>();
        gauge->_fillBlue = blue->AddComponent<rt::Image>();
        gauge->_fillBlueSlider = bar->AddComponent<rt::Slider>();
        app->Step(0.016f);
    }
    // The application goes first, so nothing steps the objects while they are destroyed. The hero
    // fixture relies on this too.
    void TearDown() override {
        app.reset();
        rt::ObjectTable::DestroyAll();
    }
    std::string Value() const { return gauge->_statValue->GetText(); }
    std::string Next() const { return gauge->_statNextUpgrade->GetText(); }
    std::unique_ptr<rt::Application> app;
    UIStatsGauge* gauge = nullptr;
    rt::GameObject *green = nullptr, *blue = nullptr;
};

TEST_F(GaugeTest, InstantValuesAndTheSignOfTheGain) {
    struct Case {
        int32_t current, after, max;
        const char* value;
        const char* next;
        bool greenOnTop;
        float fill;
    };
    // The green fill is the value after the change over the maximum: 12/20 = 0.6, 7/20 = 0.35 and
    // 5/20 = 0.25. Only a loss brings green to the front, and no change leaves the gain text
    // empty.
    const std::vector<Case> cases = {
        {10, 12, 20, "10", "+2", false, 0.6f},
        {10, 7, 20, "10", "-3", true, 0.35f},
        {5, 5, 20, "5", "", false, 0.25f},
    };
    for (const Case& c : cases) {
        gauge->SetGaugeInfoAndValues(0, c.current, c.after, c.max, nullptr);
        EXPECT_EQ(Value(), c.value);
        EXPECT_EQ(Next(), c.next);
        // Compares two booleans, so a case that expects blue in front fails if green is there.
        EXPECT_EQ(green->GetTransform()->GetSiblingIndex() == 1, c.greenOnTop) << c.next;
        EXPECT_FLOAT_EQ(gauge->_fillGreen->GetFillAmount(), c.fill);
    }
    // The same three values again change nothing, the texts included.
    gauge->_statValue->SetText("kept");
    // Repeats the values of the last case. The marker text survives only if the gauge returns
    // before writing its texts.
    gauge->SetGaugeInfoAndValues(0, 5, 5, 20, nullptr);
    EXPECT_EQ(Value(), "kept");
}

TEST_F(GaugeTest, AStagedAnimationHeldAfterTheBluePopWaitsForRelease) {
    // Sets the starting point of the animation: the value reads "10" and the gain "+2" until the
    // first staged step.
    gauge->SetGaugeInfoAndValues(0, 10, 12, 20, nullptr);
    const UIStatsGaugeAnimInfos timings(0.25f, 0.25f, 0.5f, 0.25f, 0.f, 0.f, 0.1f, true);
    gauge->SetGaugeInfoAndValuesAnimated(12, 15, 20, nullptr, timings);
    // A step of no length enters the phase without using up any of its time, so the steps that
    // follow land on exact phase borders.
    gauge->Step(0.f);  // phase 0: the gain is hidden while the bars move
    EXPECT_EQ(Next(), "");
    EXPECT_EQ(Value(), "10");
    // Three steps make 0.75 s: 0.25 for moving back, 0.25 for the update and 0.25 of the pop's
    // 0.5. The next step completes the pop and reaches the hold.
    for (int i = 0; i < 3; ++i) gauge->Step(0.25f);  // move back, update, then half the pop
    EXPECT_EQ(gauge->AnimationPhase(), 3);
    EXPECT_EQ(Value(), "12");  // written when the pop starts
    gauge->Step(0.25f);
    EXPECT_TRUE(gauge->IsPaused());
    EXPECT_EQ(gauge->AnimationPhase(), 4);
    // Five seconds pass here, far more than all the timings together, so only the hold can keep
    // the phase at 4.
    for (int i = 0; i < 20; ++i) gauge->Step(0.25f);  // held: nothing moves
    EXPECT_EQ(gauge->AnimationPhase(), 4);
    EXPECT_EQ(Next(), "");
    gauge->UnpauseAnimation();
    gauge->Step(0.f);
    gauge->Step(0.25f);
    EXPECT_FALSE(gauge->IsAnimated());
    // -1 means that no animation is running. The gain appears only now, as 15 - 12 = +3.
    EXPECT_EQ(gauge->AnimationPhase(), -1);
    EXPECT_EQ(Next(), "+3");
}

class ScriptedHeroResources final : public CobbalEngine::Core::NullPlayerResourcesManager {
    RT_OBJECT(ScriptedHeroResources, NullPlayerResourcesManager, "Tests.Collection.ScriptedHeroResources")
public:
    // Read afresh on each call, so a test can change the player's record in the middle of an
    // upgrade.
    int32_t level = 2, owned = 3, required = 5, arena = 0;
    std::vector<Hero*> arenaHeroes;
    int32_t GetCurrentArena() override { return arena; }
    // Returns the same heroes for whichever arena is asked for; only GetCurrentArena decides
    // whether that arena counts as reached.
    std::optional<std::vector<Hero*>> GetHeroesOfArena(int32_t) override { return arenaHeroes; }
    StoppedUpgradeReason reason = StoppedUpgradeReason::None;
    std::vector<int32_t> upgrades;
    StoppedUpgradeReason CanUpgradeHero(int32_t) override { return reason; }
    int32_t GetHeroLevel(int32_t) override { return level; }
    int32_t GetGadgetsAndHeroesMaxLevel() override { return 10; }
    // Leaves `level` alone on purpose of the tests: the panel has to stay waiting until a test
    // raises it.
    void UpgradeHero(int32_t id) override { upgrades.push_back(id); }
    void GetHeroesForUpgrade(int32_t, int32_t& current, int32_t& req) override {
        current = owned;
        req = required;
    }
    template <class V>
    void Reflect(V& v) {
        NullPlayerResourcesManager::Reflect(v);
    }
};
RT_OBJECT_JSON(ScriptedHeroResources)

class HeroPanelTest : public GaugeTest {
protected:
    // The base set-up must come first, as it registers the types and creates the application. The
    // service is registered before the panel exists, so the panel finds it from its first frame.
    void SetUp() override {
        GaugeTest::SetUp();
        resources = rt::CreateInstance<ScriptedHeroResources>();
        ServicesManager::Instance()->RegisterService<CobbalEngine::Core::IPlayerResourcesManager>(resources);
        panel = rt::GameObject::Create("HeroDetails")->AddComponent<HeroDetailsPanel>();
        panel->_heroDuplicates = rt::GameObject::Create("Dup")->AddComponent<rt::Text>();
        panel->_heroDuplicatesFill = rt::GameObject::Create("Fill")->AddComponent<rt::Image>();
        panel->_belowIconDuplicatesCountVisual = rt::GameObject::Create("Below");
        hero = rt::CreateInstance<ProjectVantor::CardModel::Hero>();
        // The id that the upgrade request must carry; the upgrade test looks for 77.
        hero->_uniqueIdHashCode = 77;
        app->Step(0.016f);
    }
    ScriptedHeroResources* resources = nullptr;
    HeroDetailsPanel* panel = nullptr;
    ProjectVantor::CardModel::Hero* hero = nullptr;
};

TEST_F(HeroPanelTest, AHeroThatCannotUpgradeShowsItsDuplicates) {
    struct Case {
        int32_t owned, required;
        const char* text;
        float fill;
    };
    // The fill is owned over required, held to at most 1: 3/5 gives 0.6 and 7/5 gives 1. With 0
    // required the bar is full, so the quotient must not be taken there.
    for (const Case& c : std::vector<Case>{{3, 5, "3/5", 0.6f}, {7, 5, "7/5", 1.f}, {0, 0, "0/0", 1.f}}) {
        resources->owned = c.owned;
        resources->required = c.required;
        resources->reason = StoppedUpgradeReason::NotEnoughDuplicates;
        panel->OpenPanel(hero);
        EXPECT_EQ(panel->_heroDuplicates->GetText(), c.text);
        EXPECT_FLOAT_EQ(panel->_heroDuplicatesFill->GetFillAmount(), c.fill);
        EXPECT_TRUE(panel->_belowIconDuplicatesCountVisual->IsActiveSelf());
    }
}

TEST_F(HeroPanelTest, OnlyTheRaisedLevelAnswersTheUpgrade) {
    panel->OpenPanel(hero);
    panel->UpgradeBtn();
    EXPECT_EQ(resources->upgrades, (std::vector<int32_t>{77}));
    EXPECT_TRUE(panel->IsWaitingForAnswer());
    // The level is still 2, so this event must neither start the animation nor end the wait.
    resources->onPlayerObjectChanged().Invoke();  // some other change of the record
    EXPECT_FALSE(panel->IsAnimating());
    EXPECT_TRUE(panel->IsWaitingForAnswer());
    resources->level = 3;
    resources->onPlayerObjectChanged().Invoke();
    EXPECT_TRUE(panel->IsAnimating());
    EXPECT_FALSE(panel->IsWaitingForAnswer());
    // Stops after 200 frames, or 10 s, so an animation that never ends fails the check below and
    // does not hang the test.
    for (int i = 0; i < 200 && panel->IsAnimating(); ++i) app->Step(0.05f);
    EXPECT_FALSE(panel->IsAnimating());

    // A refused client check blinks and sends nothing.
    resources->reason = StoppedUpgradeReason::NotEnoughSoftCurrency;
    panel->UpgradeBtn();
    // The one entry is the request made earlier in this test.
    EXPECT_EQ(resources->upgrades.size(), 1u);
    EXPECT_FALSE(panel->IsWaitingForAnswer());
}

// The portrait takes the card tile's place: it shakes and grows under the materials, then fades back in
// under a white copy of itself.
TEST_F(HeroPanelTest, TheSuccessGrowsAndFlashesThePortrait) {
    auto ui = [](const char* name) {
        auto* go = rt::GameObject::Create(name);
        go->AddComponent<rt::RectTransform>();
        return go;
    };
    panel->_heroIllustration = ui("Portrait")->AddComponent<rt::Image>();
    panel->_imageFlashingEffect = ui("Flash")->AddComponent<rt::Image>();
    auto* art = rt::Sprite::CreatePlaceholder("portrait", 8, 8);
    panel->_heroIllustration->SetSprite(art);
    for (int i = 0; i < 12; ++i)
        panel->_flyingResources.emplace_back(ui("Flight")->AddComponent<FlyingResource>());
    panel->OpenPanel(hero);
    panel->_heroIllustration->SetSprite(art);  // no asset service draws it here
    // Starts the success animation without sending a request, so no level has to change here.
    panel->SimulateSuccess();
    float maxScale = 1, maxFlash = 0;
    int maxFlying = 0;
    // The peaks last only a few frames, so each frame is sampled and the largest values kept. A
    // sample can miss the exact top, hence the tolerance of 0.05 on the scale.
    for (int frame = 0; frame < 400 && panel->IsAnimating(); ++frame) {
        app->Step(0.02f);
        maxScale = std::max(maxScale, panel->_heroIllustration->GetTransform()->GetLocalScale().x);
        maxFlash = std::max(maxFlash, panel->_imageFlashingEffect->GetColor().a);
        int flying = 0;
        for (auto& f : panel->_flyingResources) flying += f->IsFlying() ? 1 : 0;
        maxFlying = std::max(maxFlying, flying);
    }
    EXPECT_FALSE(panel->IsAnimating());
    EXPECT_NEAR(maxScale, 1.33f, 0.05f);
    EXPECT_FLOAT_EQ(panel->_heroIllustration->GetTransform()->GetLocalScale().x, 1.f);
    EXPECT_GT(maxFlash, 0.5f);  // shown white, then fading
    EXPECT_EQ(panel->_imageFlashingEffect->GetSprite(), art);
    EXPECT_FLOAT_EQ(panel->_imageFlashingEffect->GetColor().a, 0.f);
    EXPECT_FLOAT_EQ(panel->_heroIllustration->GetColor().a, 1.f);
    // All twelve flights must be in the air in the same frame, not merely each at some time.
    EXPECT_EQ(maxFlying, 12);
}

TEST_F(HeroPanelTest, AnArenaHeroListGreysItsSlotsUntilTheArenaIsReached) {
    auto* other = rt::CreateInstance<ProjectVantor::CardModel::Hero>();
    resources->arenaHeroes = {hero, other};
    auto* grey = rt::New<rt::Material>();
    auto* slotTemplate = rt::GameObject::Create("SlotTemplate");
    auto* templateSlot = slotTemplate->AddComponent<HeroSlot>();
    templateSlot->_heroVisual = slotTemplate->AddComponent<rt::Image>();
    templateSlot->_grayscaleMaterial = grey;
    slotTemplate->SetActive(false);
    auto* listObject = rt::GameObject::Create("ArenaHeroes");
    // The list stays inactive until its type, arena and template are set, so it cannot start with
    // half its fields filled.
    listObject->SetActive(false);
    auto* title = rt::GameObject::Create("Title");  // a child that is no slot takes no item
    title->GetTransform()->SetParent(listObject->GetTransform());
    auto* list = listObject->AddComponent<SingleCardsContainer>();
    list->m_cardsType = CardSetType::ArenaHeroes;
    list->m_arena = 3;
    list->m_heroSlotPrefab = slotTemplate;
    list->_refreshManually = true;
    listObject->SetActive(true);
    // The list belongs to arena 3, so its slots are grey at arena 2 and normal at arena 3. The
    // second refresh works on the same list and must still leave two slots, not four.
    for (int32_t arena : {2, 3}) {
        resources->arena = arena;
        list->RefreshContainerVisual();
        std::vector<HeroSlot*> slots;
        for (int c = 0; c < listObject->GetTransform()->GetChildCount(); ++c)
            if (auto* slot =
                    listObject->GetTransform()->GetChild(c)->GetGameObject()->GetComponent<HeroSlot>())
                slots.push_back(slot);
        ASSERT_EQ(slots.size(), 2u) << arena;
        EXPECT_EQ(slots[0]->ShownHero(), hero);
        EXPECT_EQ(slots[1]->ShownHero(), other);
        for (HeroSlot* slot : slots) EXPECT_EQ(slot->_heroVisual->GetMaterial() == grey, arena < 3) << arena;
    }
}

}  // namespace
