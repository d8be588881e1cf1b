// The card details panel against a scripted player-resources service: the client check, the upgrade
// request and which record change counts as its answer.
#include <gtest/gtest.h>

#include "Application.h"
#include "ClientRegistration.h"
#include "CollectionTestCards.h"
#include "LogCapture.h"
#include "Prefab.h"
#include "RectTransform.h"
#include "Reflection.h"
#include "content/assets/ResourcesAssetManager.h"
#include "gamedata/CommonCost.h"
#include "engine/core/ILocalizationManager.h"
#include "engine/core/NullPlayerResourcesManager.h"
#include "engine/core/PlayerRequestRefusals.h"
#include "engine/core/ServicesManager.h"
#include "engine/core/ServicesProvider.h"
#include "input/Input.h"
#include "menus/collection/CardDetailsPanel.h"
#include "menus/collection/DeckFiltersPopup.h"
#include "menus/collection/FlyingResource.h"
#include "menus/collection/HeroDetailsPanel.h"
#include "menus/collection/SingleCardVisual.h"
#include "menus/collection/UIStatsGauge.h"
#include "session/devtools/DeveloperBuild.h"
#include "ui/MethodRegistry.h"
#include "ui/Slider.h"
#include "ui/framework/contexts/ContextManager.h"

namespace {

using CobbalEngine::Core::IPlayerResourcesManager;
using CobbalEngine::Core::ServicesManager;

// Drives the card details panel frame by frame against a player-resources service whose answers
// are plain fields. A test sets the fields, opens the panel, presses its upgrade entry point and
// then announces a record change or a refusal itself, so the answer arrives exactly when the test
// wants it. The panel goes from waiting to animating to idle, and the tests observe those states,
// the logged messages and the parts on screen. Fields must be changed before the announcement,
// because the panel reads the service when it is told of a change.
class ScriptedResources final : public CobbalEngine::Core::NullPlayerResourcesManager {
    RT_OBJECT(ScriptedResources, NullPlayerResourcesManager, "Tests.Collection.ScriptedResources")
public:
    // These numbers do not decide the check: with 3 of 4 copies owned, CanUpgradeGadget still
    // answers None until a test sets another reason.
    int32_t level = 2, maxLevel = 10, owned = 3, required = 4, playerLevel = 5;
    StoppedUpgradeReason reason = StoppedUpgradeReason::None;
    // One id for each request sent, so the size tells how many requests reached the service.
    std::vector<int32_t> upgrades;
    StoppedUpgradeReason CanUpgradeGadget(int32_t) override { return reason; }
    int32_t GetGadgetLevel(int32_t) override { return level; }
    int32_t GetGadgetsAndHeroesMaxLevel() override { return maxLevel; }
    int32_t GetCurrentPlayerLevel() override { return playerLevel; }
    // Only records the request. The level does not rise by itself, so a test that wants a success
    // must raise it and invoke the change event.
    void UpgradeGadget(int32_t id) override { upgrades.push_back(id); }
    void GetGadgetsForUpgrade(int32_t, int32_t& current, int32_t& req) override {
        current = owned;
        req = required;
    }
    // A new object for each call, so no two callers share one cost.
    std::shared_ptr<CommonCost> GetUpgradeGadgetCost(int32_t) override {
        return std::make_shared<CommonCost>(0, 2, 0, 0, 120);
    }
    template <class V>
    void Reflect(V& v) {
        // Only the base class's members are visited; the scripted fields stay outside reflection.
        NullPlayerResourcesManager::Reflect(v);
    }
};
RT_OBJECT_JSON(ScriptedResources)

// Gauge records for three of the card's values.
class GaugeAssets final : public ResourcesAssetManager {
    RT_OBJECT(GaugeAssets, ResourcesAssetManager, "Tests.Collection.GaugeAssets")
public:
    // The order of the records decides the order of the gauges: damage takes the first one and
    // Shield the next, since Delay is skipped for its type.
    std::vector<CardStatsGaugeInfo> records = [] {
        std::vector<CardStatsGaugeInfo> list(3);
        list[0].m_taggedValueKey = "damage";  // matched without regard to case
        list[1].m_taggedValueKey = "Delay";
        list[2].m_taggedValueKey = "Shield";
        // Makes the card's values -1 to -10 appear on the gauge as 1 to 10.
        list[2].m_alwaysTreatValueAsPositive = true;
        return list;
    }();
    // The pointers lead into the records member, so they hold only while this object lives and the
    // vector is not resized.
    std::vector<CardStatsGaugeInfo*> GetAllCardStatsGaugeInfo() override {
        std::vector<CardStatsGaugeInfo*> out;
        for (auto& r : records) out.push_back(&r);
        return out;
    }
    template <class V>
    void Reflect(V& v) {
        ResourcesAssetManager::Reflect(v);
    }
};
RT_OBJECT_JSON(GaugeAssets)

// Damage grows per level, Delay is not a whole number, Range never changes (no gauge), Shield is negative.
std::unique_ptr<ProjectVantor::CardModel::Card> MakeCardWithValues() {
    // The JSON below names its types as text, so they are registered before it is read.
    ProjectVantor::CardModel::RegisterCardModelTypes();
    // Each value list has ten entries, one for each level, and level n reads entry n - 1. At level
    // 2, DAMAGE gives 12 now, 15 after the upgrade and 40 at the maximum.
    const std::string json = R"({"$type": "ProjectVantor.CardModel.Card", "_cardName": "Zapper", "nodes": [
        {"kind": "CardInfoNode", "name": "Card info", "m_uniqueID": "id_Zapper", "m_cost": 3},
        {"kind": "TaggedValuesNode", "name": "Tagged values", "m_allTaggedValues": [
            {"m_connectionPortIndex": 0, "m_tag": "Range", "m_valuesType": "Int", "m_values": ["4","4","4","4","4","4","4","4","4","4"]},
            {"m_connectionPortIndex": 1, "m_tag": "DAMAGE", "m_valuesType": "Int", "m_values": ["10","12","15","18","21","24","27","30","33","40"]},
            {"m_connectionPortIndex": 2, "m_tag": "Delay", "m_valuesType": "Float", "m_values": ["0.5","0.4","0.4","0.4","0.4","0.4","0.4","0.4","0.4","0.3"]},
            {"m_connectionPortIndex": 3, "m_tag": "Shield", "m_valuesType": "Int", "m_values": ["-1","-2","-3","-4","-5","-6","-7","-8","-9","-10"]}]}]})";
    return ProjectVantor::CardModel::CardModelAssets::ReadCard(json, "Zapper");
}

class CardDetailsPanelTest : public ::testing::Test {
protected:
    // The services are in place before the panel exists, so the panel finds the scripted one from
    // its first frame on. The panel gets only its button, overlay and badge here; tests that watch
    // the animation add the other parts themselves.
    void SetUp() override {
        ProjectVantor::RegisterClientTypes();
        app = std::make_unique<rt::Application>();
        resources = rt::CreateInstance<ScriptedResources>();
        ServicesManager::Instance()->RegisterService<IPlayerResourcesManager>(resources);
        // The shipped context manager, as the boot scene's service list configures it.
        CobbalEngine::Core::ServicesProvider::Create(ContextManager::StaticType().hash);
        auto* go = rt::GameObject::Create("CardDetails");
        panel = go->AddComponent<CardDetailsPanel>();
        upgradeButton = rt::GameObject::Create("Upgrade");
        overlay = rt::GameObject::Create("Overlay");
        xpBadge = rt::GameObject::Create("Xp");
        panel->_upgradeButton = upgradeButton;
        panel->_upgradeButtonDisabledOverlay = overlay;
        panel->_xpBadge = xpBadge;
        // One frame lets the panel start before a test opens it.
        app->Step(0.016f);
    }
    void TearDown() override {
        app.reset();
        rt::ObjectTable::DestroyAll();
    }
    // Advances n steps of 0.05 seconds: 20 frames are one second, 200 are ten.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->Step(0.05f);
    }
    // The parts the success animation moves: the tile, gauges, flights, flash, sparkle, the badge copy.
    void AddAnimatedParts(size_t gauges) {
        // Must run before the panel is opened, since opening is what fills the gauges from these
        // records and makes the tile.
        ServicesManager::Instance()->RegisterService<CobbalEngine::Core::IAssetManager>(
            rt::CreateInstance<GaugeAssets>());
        auto ui = [](const char* name) {
            auto* go = rt::GameObject::Create(name);
            go->AddComponent<rt::RectTransform>();
            return go;
        };
        panel->_singleCardVisualPrefab = rt::Prefab::Load("Prefabs/Collection/CardTile");
        panel->_singleCardVisualParent = ui("TileParent")->GetTransform();
        panel->_singleCardVisualContainerCG = ui("TileGroup")->AddComponent<rt::CanvasGroup>();
        for (size_t i = 0; i < gauges; ++i) {
            auto* go = ui("Gauge");
            auto* gauge = go->AddComponent<UIStatsGauge>();
            gauge->_statValue = ui("Value")->AddComponent<rt::Text>();
            gauge->_statNextUpgrade = ui("Next")->AddComponent<rt::Text>();
            gauge->_statName = ui("Name")->AddComponent<rt::Text>();
            gauge->_fillGreen = ui("Green")->AddComponent<rt::Image>();
            gauge->_fillBlue = ui("Blue")->AddComponent<rt::Image>();
            // The slider sits on the gauge's own object, while the texts and fills are objects of
            // their own.
            gauge->_fillBlueSlider = go->AddComponent<rt::Slider>();
            panel->_uiStatsGauge.emplace_back(gauge);
        }
        // Twelve flights are enough for the larger of the two waves, the experience icons; the ten
        // materials leave two of them idle.
        for (int i = 0; i < 12; ++i)
            panel->_flyingResources.emplace_back(ui("Flight")->AddComponent<FlyingResource>());
        auto* container = ui("Flash");
        // Hidden at the start, so that finding it active during the run proves the panel showed
        // it. The badge copy below starts hidden for the same reason.
        container->SetActive(false);
        panel->_flashingEffectContainer = container->GetTransform();
        panel->_flashingEffectContainerCG = container->AddComponent<rt::CanvasGroup>();
        panel->_sparkleImageEffect = ui("Sparkle")->AddComponent<rt::Image>();
        panel->_xpBadgeTopMenu = ui("BadgeCopy");
        panel->_xpBadgeTopMenu->SetActive(false);
        panel->_xpTopBarBadge = ui("Badge");
        panel->_playerLevelUpContext = "Contexts/LevelUp";
    }
    CollectionTest::CardSet cards{{"Blaster", 3, 1, 0, 1}};
    std::unique_ptr<rt::Application> app;
    ScriptedResources* resources = nullptr;
    CardDetailsPanel* panel = nullptr;
    rt::GameObject *upgradeButton = nullptr, *overlay = nullptr, *xpBadge = nullptr;
};

// A refused check leaves the button visible under its overlay and marks only the missing resource
// red. Pressing it logs the reason and starts a blink instead of sending a request.
TEST_F(CardDetailsPanelTest, ARefusedCheckBlinksAndSendsNothing) {
    resources->reason = StoppedUpgradeReason::NotEnoughResTier2;
    panel->OpenPanel(cards.list[0]);
    EXPECT_TRUE(upgradeButton->IsActiveSelf());
    EXPECT_TRUE(overlay->IsActiveSelf());
    EXPECT_FALSE(xpBadge->IsActiveSelf());
    EXPECT_TRUE(panel->CostView().redTier2);
    EXPECT_FALSE(panel->CostView().redSc);
    // Capture begins after the panel has opened, so the message found can only come from the
    // press.
    rt::LogCapture log;
    panel->UpgradeBtn();
    EXPECT_TRUE(log.Has("Cannot upgrade for now. Reason: NotEnoughResTier2"));
    EXPECT_TRUE(panel->IsAnimating());
    panel->UpgradeBtn();  // ignored while blinking
    EXPECT_TRUE(resources->upgrades.empty());
    // One second is enough for the blink to end.
    Frames(20);
    EXPECT_FALSE(panel->IsAnimating());
}

// The request is sent at level 2. A change event that still finds level 2 leaves the panel
// waiting; one that finds level 3 ends the wait and starts the success animation.
TEST_F(CardDetailsPanelTest, OnlyTheCardsRaisedLevelCountsAsTheAnswer) {
    panel->OpenPanel(cards.list[0]);
    panel->UpgradeBtn();
    ASSERT_EQ(resources->upgrades.size(), 1u);
    EXPECT_TRUE(panel->IsWaitingForAnswer());
    // An unrelated change (the lobby refused, then something else changed): no false success.
    resources->onPlayerObjectChanged().Invoke();
    EXPECT_FALSE(panel->IsAnimating());
    EXPECT_TRUE(panel->IsWaitingForAnswer());
    resources->level = 3;
    resources->onPlayerObjectChanged().Invoke();
    EXPECT_TRUE(panel->IsAnimating());
    EXPECT_FALSE(panel->IsWaitingForAnswer());
    panel->UpgradeBtn();  // refused while the animation runs
    EXPECT_EQ(resources->upgrades.size(), 1u);
    // No tile, gauges or flights are attached in this test, so the animation must also reach its
    // end without them.
    Frames(200);
    EXPECT_FALSE(panel->IsAnimating());
}

TEST_F(CardDetailsPanelTest, ALobbyRefusalEndsTheWaitAndShowsWhatTheRecordNowSays) {
    using CobbalEngine::Core::PlayerRequestRefusals;
    using Refused = CobbalEngine::Core::RefusedRequest;
    panel->OpenPanel(cards.list[0]);
    panel->UpgradeBtn();
    ASSERT_TRUE(panel->IsWaitingForAnswer());
    // Refusals are broadcast with the kind of request, and the panel must pick out its own kind.
    PlayerRequestRefusals::Raise(Refused::UpgradeHero, 7);
    EXPECT_TRUE(panel->IsWaitingForAnswer()) << "a hero's refusal is not this card's answer";
    // Meanwhile the soft currency went: the refusal blinks the reason the record gives now.
    resources->reason = StoppedUpgradeReason::NotEnoughSoftCurrency;
    // The upgrade was allowed when it was sent, so the blink here cannot come from the earlier
    // check: the panel asks for the reason again when the refusal arrives.
    PlayerRequestRefusals::Raise(Refused::UpgradeGadget, 7);
    EXPECT_FALSE(panel->IsWaitingForAnswer());
    EXPECT_TRUE(panel->IsAnimating());
    Frames(20);
    EXPECT_FALSE(panel->IsAnimating());
    // A later rise of the level is no answer to the refused request.
    resources->level = 3;
    resources->onPlayerObjectChanged().Invoke();
    EXPECT_FALSE(panel->IsAnimating());
}

TEST_F(CardDetailsPanelTest, MaxLevelHidesTheUpgradeAndClosingStopsListening) {
    // Equal to the maximum level of 10, so there is no next level to offer and no cost to show.
    resources->level = 10;
    panel->OpenPanel(cards.list[0]);
    EXPECT_FALSE(upgradeButton->IsActiveSelf());
    EXPECT_FALSE(xpBadge->IsActiveSelf());
    EXPECT_FALSE(panel->CostView().showSc);
    resources->level = 4;
    // Opened again without closing first, so the button must work again after a card at its
    // maximum level.
    panel->OpenPanel(cards.list[0]);
    panel->UpgradeBtn();
    // Disabling the panel stands for closing it. It drops the wait and the listener, so the rise
    // from 4 to 5 below, which would otherwise be the answer, starts nothing.
    panel->SetEnabled(false);
    EXPECT_FALSE(panel->IsWaitingForAnswer());
    resources->level = 5;
    resources->onPlayerObjectChanged().Invoke();
    EXPECT_FALSE(panel->IsAnimating());
}

// The shipped tile template against the same service.
TEST_F(CardDetailsPanelTest, TilePlaceholderAndNotOwnedCardsShowNoStaleState) {
    auto* prefab = rt::Prefab::Load("Prefabs/Collection/CardTile");
    ASSERT_NE(prefab, nullptr);
    auto* tile =
        rt::Instantiate(prefab, static_cast<rt::Transform*>(nullptr))->GetComponent<SingleCardVisual>();
    ASSERT_NE(tile, nullptr);
    CollectionTest::CardSet set{{"A_W_Placeholder", 0, 0, 0, 0}};
    resources->reason = StoppedUpgradeReason::NotEnoughDuplicates;
    // The same tile is filled again and again in this test, since the point is what one card
    // leaves behind for the next.
    tile->InitCardProperties(CardSetType::CurrentDeckGadgets, false, true, true, false, cards.list[0], "");
    ASSERT_NE(tile->InfoBtn(), nullptr);
    EXPECT_TRUE(tile->InfoBtn()->IsInteractable());
    EXPECT_TRUE(tile->_cardCount->IsActiveSelf());
    EXPECT_EQ(tile->_cardCountTxt->GetText(), "3 / 4");
    // Three owned of four required fill three quarters of the bar.
    EXPECT_FLOAT_EQ(tile->_cardCountImageFill->GetFillAmount(), 0.75f);

    // The placeholder stands for an empty place: it has no details to open and no copies to count.
    tile->InitCardProperties(CardSetType::CurrentDeckGadgets, false, true, true, false, set.list[0], "");
    EXPECT_FALSE(tile->InfoBtn()->IsInteractable());
    EXPECT_FALSE(tile->_cardCount->IsActiveSelf());

    // A card not owned: no requirement, so the previous card's counter does not stay.
    tile->InitCardProperties(CardSetType::CurrentDeckGadgets, false, true, true, false, cards.list[0], "");
    resources->reason = StoppedUpgradeReason::Locked;
    // The counter was shown again just above, so finding it hidden afterwards proves that this
    // filling hid it. A requirement of 0 also leaves nothing to divide the owned count by.
    resources->required = 0;
    tile->InitCardProperties(CardSetType::AvailableGadgets, false, true, true, true, cards.list[0], "");
    EXPECT_FALSE(tile->_cardCount->IsActiveSelf());
    EXPECT_FALSE(tile->_upgradeImage->IsActiveSelf());
}

// Three gauges are offered and two are used. Range gets none, and Delay is turned away because it
// is a Float, which leaves DAMAGE and Shield.
TEST_F(CardDetailsPanelTest, GaugesShowTheCardsUpgradableWholeNumbersAtItsLevel) {
    AddAnimatedParts(3);
    auto card = MakeCardWithValues();
    ASSERT_NE(card, nullptr);
    struct Case {
        int32_t level;
        Collection::StatTriple damage, shield;
    };
    // Level 0 is a card not owned: it reads the first level's values, never the entry before it.
    for (const Case& c : std::vector<Case>{{0, {10, 10, 40}, {1, 1, 10}},
                                           {2, {12, 15, 40}, {2, 3, 10}},
                                           {10, {40, 40, 40}, {10, 10, 10}}}) {
        SCOPED_TRACE(c.level);
        // Set before opening, because the gauges take their values at that moment. At level 10
        // there is no next entry, so the value after the upgrade stays at the maximum, 40.
        resources->level = c.level;
        // A new capture for each level, so the count of one means once for each opening.
        rt::LogCapture log;
        panel->OpenPanel(card.get());
        EXPECT_EQ(log.Count("Cannot display stats of type Float. The feature is not yet implemented."), 1);
        ASSERT_EQ(panel->GaugesInUse(), 2u);
        const auto& damage = panel->_uiStatsGauge[0]->Values();
        const auto& shield = panel->_uiStatsGauge[1]->Values();
        EXPECT_EQ((Collection::StatTriple{damage.current, damage.afterUpgrade, damage.max}), c.damage);
        EXPECT_EQ((Collection::StatTriple{shield.current, shield.afterUpgrade, shield.max}), c.shield);
        // The gauge left over is hidden rather than left with old or empty values.
        EXPECT_FALSE(panel->_uiStatsGauge[2]->GetGameObject()->IsActiveSelf());
    }
    // Fewer gauges than values: the first records keep theirs, the error is told once.
    panel->_uiStatsGauge.resize(1);
    rt::LogCapture log;
    panel->OpenPanel(card.get());
    EXPECT_EQ(panel->GaugesInUse(), 1u);
    EXPECT_EQ(log.Count("Not enough stats gauges to display all stats for card Zapper"), 1);
}

TEST_F(CardDetailsPanelTest,
       TheSuccessFliesTheMaterialsGrowsAndFlashesTheTileAndHoldsTheGaugesForTheExperience) {
    // Two gauges match the two values this card can show, so both take part in the animation.
    AddAnimatedParts(2);
    auto card = MakeCardWithValues();
    panel->OpenPanel(card.get());
    ASSERT_NE(panel->Tile(), nullptr);
    ASSERT_EQ(panel->GaugesInUse(), 2u);
    panel->UpgradeBtn();
    // Raised before the event, since the panel compares levels when the event arrives.
    resources->level = 3;
    rt::LogCapture log;
    resources->onPlayerObjectChanged().Invoke();
    ASSERT_TRUE(panel->IsAnimating());
    int flying = 0, maxFlying = 0;
    float maxScale = 1;
    bool flashed = false, badgeShown = false, heldForExperience = false, sparkled = false;
    // At most 400 steps of 0.02 seconds, eight seconds in all, so an animation that never ends
    // fails the check after the loop instead of hanging the test.
    for (int frame = 0; frame < 400 && panel->IsAnimating(); ++frame) {
        app->Step(0.02f);
        flying = 0;
        for (auto& f : panel->_flyingResources) flying += f->IsFlying() ? 1 : 0;
        // The flights start and land at different times, so the highest number seen at once is
        // kept rather than the last one.
        maxFlying = std::max(maxFlying, flying);
        maxScale = std::max(maxScale, panel->Tile()->GetTransform()->GetLocalScale().x);
        // The flash, the sparkle and the badge are each visible for only part of the run, so once
        // seen they stay noted.
        flashed = flashed || panel->_flashingEffectContainer->GetGameObject()->IsActiveSelf();
        sparkled = sparkled || panel->_sparkleImageEffect->GetColor().a > 0.5f;
        badgeShown = badgeShown || panel->_xpBadgeTopMenu->IsActiveSelf();
        // While the experience flies (phase 3) every gauge waits after its blue pop.
        if (panel->SuccessPhase() == 3)
            heldForExperience = heldForExperience ||
                                (panel->_uiStatsGauge[0]->IsPaused() && panel->_uiStatsGauge[1]->IsPaused());
    }
    EXPECT_FALSE(panel->IsAnimating());
    EXPECT_EQ(maxFlying, 12);  // the ten materials (one per flight), then twelve experience icons
    // The count from the last frame: no icon is still in the air when the panel reports that it is
    // done.
    EXPECT_EQ(flying, 0);
    // The scale is sampled once a frame and can miss the exact peak, hence the tolerance. The end
    // value below must be exactly 1.
    EXPECT_NEAR(maxScale, 1.33f, 0.05f);
    EXPECT_FLOAT_EQ(panel->Tile()->GetTransform()->GetLocalScale().x, 1.f);
    EXPECT_TRUE(flashed);
    EXPECT_TRUE(sparkled);
    EXPECT_TRUE(badgeShown);
    EXPECT_FALSE(panel->_xpBadgeTopMenu->IsActiveSelf());
    EXPECT_TRUE(heldForExperience);
    // Released at the last phase, the gauges still wait out their green delay after the panel is done.
    for (auto& gauge : panel->_uiStatsGauge) EXPECT_FALSE(gauge->IsPaused());
    // Two more seconds let the gauges finish by themselves, without the panel's animation to drive
    // them.
    Frames(40);
    for (auto& gauge : panel->_uiStatsGauge) EXPECT_FALSE(gauge->IsAnimated());
    const auto& damage = panel->_uiStatsGauge[0]->Values();
    // Level 3 reads the third entry, 15, then 18 for the next level; the maximum stays 40.
    EXPECT_EQ((Collection::StatTriple{damage.current, damage.afterUpgrade, damage.max}),
              (Collection::StatTriple{15, 18, 40}));
    EXPECT_EQ(log.Count("Requesting context: Contexts/LevelUp"), 0);  // the player level stayed
}

TEST_F(CardDetailsPanelTest, AnUpgradeThatRaisedThePlayerLevelEndsOnTheLevelUpScreen) {
    AddAnimatedParts(1);
    panel->OpenPanel(cards.list[0]);
    // Starts the success animation directly, with no request and no change of the card's level.
    panel->SimulateSuccess();
    // Raised after the animation has begun, so the panel must still know the 5 from before in
    // order to see a rise at the end.
    resources->playerLevel = 6;
    rt::LogCapture log;
    for (int frame = 0; frame < 400 && panel->IsAnimating(); ++frame) app->Step(0.02f);
    EXPECT_EQ(log.Count("Requesting context: Contexts/LevelUp"), 1);
}

// The replay shortcut (S on the card panel, D on the hero panel) works in developer builds only.
TEST_F(CardDetailsPanelTest, TheReplayShortcutIsADeveloperBuildKey) {
    panel->OpenPanel(cards.list[0]);
    auto* hero = rt::GameObject::Create("HeroDetails")->AddComponent<HeroDetailsPanel>();
    // Lets the hero panel start before the first key arrives.
    app->Step(0.016f);
    struct Case {
        bool developer;
        rt::KeyCode key;
        bool cardRuns, heroRuns;
    };
    // S is tried in both kinds of build, and each key is checked on both panels, so a key that
    // reached the wrong panel would show.
    for (const Case& c : std::vector<Case>{{false, rt::KeyCode::S, false, false},
                                           {true, rt::KeyCode::S, true, false},
                                           {true, rt::KeyCode::D, false, true}}) {
        SCOPED_TRACE(static_cast<int>(c.key));
        ProjectVantor::Session::DeveloperBuild::Set(c.developer);
        // An animation from the case before could still be running and would pass for a reaction
        // to this key.
        panel->ResetAnimation();
        hero->ResetAnimation();
        rt::Input::InjectKey(c.key, true);
        // The key is held for exactly one frame, the one in which the panels read the input.
        app->Step(0.016f);
        rt::Input::InjectKey(c.key, false);
        EXPECT_EQ(panel->IsAnimating(), c.cardRuns);
        EXPECT_EQ(hero->IsAnimating(), c.heroRuns);
        // One frame with the key up, so that the next case counts as a new press.
        app->Step(0.016f);
    }
    // The switch is shared by the whole process, not owned by the fixture, so it is put back for
    // the tests that follow.
    ProjectVantor::Session::DeveloperBuild::Set(false);
}

// Both panels offer the same entry points to their buttons; each press reaches its own panel.
TEST_F(CardDetailsPanelTest, TheSharedButtonEntryPointsReachEachPanel) {
    panel->OpenPanel(cards.list[0]);
    auto* hero = rt::GameObject::Create("HeroDetails")->AddComponent<HeroDetailsPanel>();
    // A true result means that the name was found for that component, not that the call had an
    // effect. The number of requests shows which panel acted.
    EXPECT_TRUE(rt::MethodRegistry::Invoke(panel, "UpgradeBtn"));
    EXPECT_EQ(resources->upgrades.size(), 1u);
    EXPECT_TRUE(rt::MethodRegistry::Invoke(hero, "UpgradeBtn"));  // no hero: nothing sent
    EXPECT_EQ(resources->upgrades.size(), 1u);
    // For these names only the lookup is checked, on both panels.
    for (const char* name : {"ClosePanel", "SimulateSuccess", "UseBtn"}) {
        EXPECT_TRUE(rt::MethodRegistry::Invoke(panel, name)) << name;
        EXPECT_TRUE(rt::MethodRegistry::Invoke(hero, name)) << name;
    }
}

// All tiles draw their level at one size: "Level 10" auto-sized in the first tile measured, one size smaller,
// measured again for the new words after a language change.
TEST_F(CardDetailsPanelTest, EveryTileDrawsItsLevelAtTheSizeMeasuredForTheLanguage) {
    auto* localization = ServicesManager::Get<CobbalEngine::Core::ILocalizationManager>();
    localization->LoadLanguage(rt::SystemLanguage::English);
    auto* prefab = rt::Prefab::Load("Prefabs/Collection/CardTile");
    ASSERT_NE(prefab, nullptr);
    // Makes a tile whose level text has the given width and a fixed height of 40, so that width
    // alone decides which size would fit.
    auto tile = [&](float width) {
        auto* t =
            rt::Instantiate(prefab, static_cast<rt::Transform*>(nullptr))->GetComponent<SingleCardVisual>();
        dynamic_cast<rt::RectTransform*>(t->_cardLevel->GetTransform())->SetSizeDelta({width, 40});
        return t;
    };
    // The narrow tile is filled first and sets the size; the wide one has room for larger text and
    // must still take the same size.
    SingleCardVisual *narrow = tile(90), *wide = tile(400);
    resources->reason = StoppedUpgradeReason::NotEnoughDuplicates;
    app->Step(0.016f);  // the panel starts: not measured
    // The value -1 means that nothing has been measured yet. It is static, shared by all tiles.
    EXPECT_EQ(SingleCardVisual::StoredMaxCardLevelFontSize(), -1.f);
    narrow->InitCardProperties(CardSetType::AvailableGadgets, false, true, true, false, cards.list[0], "");
    const float english = SingleCardVisual::StoredMaxCardLevelFontSize();
    EXPECT_GT(english, 0.f);
    wide->InitCardProperties(CardSetType::AvailableGadgets, false, true, true, false, cards.list[0], "");
    for (SingleCardVisual* t : {narrow, wide}) {
        EXPECT_EQ(t->_cardLevel->GetText(), "Level 2");
        // Automatic sizing is off once the size is known; otherwise each tile would again choose
        // its own.
        EXPECT_FALSE(t->_cardLevel->GetResizeTextForBestFit());
        EXPECT_EQ(t->_cardLevel->GetFontSize(), static_cast<int>(english));
    }
    localization->LoadLanguage(rt::SystemLanguage::French);
    // Loading a language throws the stored size away at once; the next refresh of a tile measures
    // it again.
    EXPECT_EQ(SingleCardVisual::StoredMaxCardLevelFontSize(), -1.f);
    narrow->RefreshUpgradeVisual();
    EXPECT_EQ(narrow->_cardLevel->GetText(), "Niveau 2");
    EXPECT_LT(SingleCardVisual::StoredMaxCardLevelFontSize(), english);  // the longer word fits smaller
    localization->LoadLanguage(rt::SystemLanguage::English);
}

TEST_F(CardDetailsPanelTest, FilterPopupDrawsOnlyTheArrowOfTheCurrentSorting) {
    auto* popup = rt::GameObject::Create("Filters")->AddComponent<DeckFiltersPopup>();
    ASSERT_EQ(DeckFiltersPopup::Instance(), popup);
    popup->_arrowSortingArrowDown = rt::Sprite::CreatePlaceholder("down", 8, 8);
    popup->_arrowSortingArrowUp = rt::Sprite::CreatePlaceholder("up", 8, 8);
    std::vector<rt::Image*> arrows;
    // The loop walks the popup's own fields and fills each with a button it builds. Positions in
    // arrows follow this order: 0 new, 1 level, 2 cost, 3 rarity, 4 alphabet, 5 arena.
    for (auto* slot : {&popup->_buttonNew, &popup->_buttonLevel, &popup->_buttonCost, &popup->_buttonRarity,
                       &popup->_buttonAlphabet, &popup->_buttonArena}) {
        auto* button = rt::GameObject::Create("Sort" + std::to_string(arrows.size()));
        for (int c = 0; c < 3; ++c) {
            auto* child = rt::GameObject::Create("Part" + std::to_string(c));
            child->GetTransform()->SetParent(button->GetTransform(), false);
            // The arrow image goes on the third child, the place where the popup looks for it.
            if (c == 2) arrows.push_back(child->AddComponent<rt::Image>());
        }
        *slot = button;
    }
    // Returns the positions of the visible arrows, so a second arrow left on by mistake would show
    // in the comparison.
    auto shown = [&] {
        std::vector<int> out;
        for (size_t i = 0; i < arrows.size(); ++i)
            if (arrows[i]->GetGameObject()->IsActiveSelf()) out.push_back(static_cast<int>(i));
        return out;
    };
    // Choosing cost after level must clear the level arrow. Further presses on cost go from the
    // down arrow to the up arrow and then to no sorting.
    popup->ActivateSortingLevel();
    popup->ActivateSortingCost();
    EXPECT_EQ(shown(), std::vector<int>{2});
    EXPECT_EQ(arrows[2]->GetSprite(), popup->_arrowSortingArrowDown.Get());
    popup->ActivateSortingCost();
    EXPECT_EQ(arrows[2]->GetSprite(), popup->_arrowSortingArrowUp.Get());
    popup->ActivateSortingCost();
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(popup->CurrentSorting(), Collection::SortingActivated::NoSorting);
    popup->ActivateSortingAlphabet();
    EXPECT_EQ(shown(), std::vector<int>{4});
    EXPECT_EQ(arrows[4]->GetSprite(), popup->_arrowSortingArrowDown.Get());  // A before Z first
}

}  // namespace
