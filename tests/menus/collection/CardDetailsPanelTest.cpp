// The card details panel against a scripted player-resources service: the client check, the upgrade
// request and which record change counts as its answer.
#include <gtest/gtest.h>

#include "Application.h"
#include "ClientRegistration.h"
#include "CollectionTestCards.h"
#include "LogCapture.h"
#include "Prefab.h"
#include "content/data/CommonCost.h"
#include "engine/core/NullPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"
#include "menus/collection/CardDetailsPanel.h"
#include "menus/collection/DeckFiltersPopup.h"
#include "menus/collection/SingleCardVisual.h"

namespace {

using CobbalEngine::Core::IPlayerResourcesManager;
using CobbalEngine::Core::ServicesManager;

class ScriptedResources final : public CobbalEngine::Core::NullPlayerResourcesManager {
    RT_OBJECT(ScriptedResources, NullPlayerResourcesManager, "Tests.Collection.ScriptedResources")
public:
    int32_t level = 2, maxLevel = 10, owned = 3, required = 4, playerLevel = 5;
    StoppedUpgradeReason reason = StoppedUpgradeReason::None;
    std::vector<int32_t> upgrades;
    StoppedUpgradeReason CanUpgradeGadget(int32_t) override { return reason; }
    int32_t GetGadgetLevel(int32_t) override { return level; }
    int32_t GetGadgetsAndHeroesMaxLevel() override { return maxLevel; }
    int32_t GetCurrentPlayerLevel() override { return playerLevel; }
    void UpgradeGadget(int32_t id) override { upgrades.push_back(id); }
    void GetGadgetsForUpgrade(int32_t, int32_t& current, int32_t& req) override {
        current = owned;
        req = required;
    }
    std::shared_ptr<CommonCost> GetUpgradeGadgetCost(int32_t) override {
        return std::make_shared<CommonCost>(0, 2, 0, 0, 120);
    }
    template <class V>
    void Reflect(V& v) {
        NullPlayerResourcesManager::Reflect(v);
    }
};

class CardDetailsPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectVantor::RegisterClientTypes();
        app = std::make_unique<rt::Application>();
        resources = rt::CreateInstance<ScriptedResources>();
        ServicesManager::Instance()->RegisterService<IPlayerResourcesManager>(resources);
        auto* go = rt::GameObject::Create("CardDetails");
        panel = go->AddComponent<CardDetailsPanel>();
        upgradeButton = rt::GameObject::Create("Upgrade");
        overlay = rt::GameObject::Create("Overlay");
        xpBadge = rt::GameObject::Create("Xp");
        panel->_upgradeButton = upgradeButton;
        panel->_upgradeButtonDisabledOverlay = overlay;
        panel->_xpBadge = xpBadge;
        app->Step(0.016f);
    }
    void TearDown() override {
        app.reset();
        rt::ObjectTable::DestroyAll();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->Step(0.05f);
    }
    CollectionTest::CardSet cards{{"Blaster", 3, 1, 0, 1}};
    std::unique_ptr<rt::Application> app;
    ScriptedResources* resources = nullptr;
    CardDetailsPanel* panel = nullptr;
    rt::GameObject *upgradeButton = nullptr, *overlay = nullptr, *xpBadge = nullptr;
};

TEST_F(CardDetailsPanelTest, ARefusedCheckBlinksAndSendsNothing) {
    resources->reason = StoppedUpgradeReason::NotEnoughResTier2;
    panel->OpenPanel(cards.list[0]);
    EXPECT_TRUE(upgradeButton->IsActiveSelf());
    EXPECT_TRUE(overlay->IsActiveSelf());
    EXPECT_FALSE(xpBadge->IsActiveSelf());
    EXPECT_TRUE(panel->CostView().redTier2);
    EXPECT_FALSE(panel->CostView().redSc);
    rt::LogCapture log;
    panel->UpgradeBtn();
    EXPECT_TRUE(log.Has("Cannot upgrade for now. Reason: NotEnoughResTier2"));
    EXPECT_TRUE(panel->IsAnimating());
    panel->UpgradeBtn();  // ignored while blinking
    EXPECT_TRUE(resources->upgrades.empty());
    Frames(20);
    EXPECT_FALSE(panel->IsAnimating());
}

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
    Frames(200);
    EXPECT_FALSE(panel->IsAnimating());
}

TEST_F(CardDetailsPanelTest, MaxLevelHidesTheUpgradeAndClosingStopsListening) {
    resources->level = 10;
    panel->OpenPanel(cards.list[0]);
    EXPECT_FALSE(upgradeButton->IsActiveSelf());
    EXPECT_FALSE(xpBadge->IsActiveSelf());
    EXPECT_FALSE(panel->CostView().showSc);
    resources->level = 4;
    panel->OpenPanel(cards.list[0]);
    panel->UpgradeBtn();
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
    tile->InitCardProperties(CardSetType::CurrentDeckGadgets, false, true, true, false, cards.list[0], "");
    ASSERT_NE(tile->InfoBtn(), nullptr);
    EXPECT_TRUE(tile->InfoBtn()->IsInteractable());
    EXPECT_TRUE(tile->_cardCount->IsActiveSelf());
    EXPECT_EQ(tile->_cardCountTxt->GetText(), "3 / 4");
    EXPECT_FLOAT_EQ(tile->_cardCountImageFill->GetFillAmount(), 0.75f);

    tile->InitCardProperties(CardSetType::CurrentDeckGadgets, false, true, true, false, set.list[0], "");
    EXPECT_FALSE(tile->InfoBtn()->IsInteractable());
    EXPECT_FALSE(tile->_cardCount->IsActiveSelf());

    // A card not owned: no requirement, so the previous card's counter does not stay.
    tile->InitCardProperties(CardSetType::CurrentDeckGadgets, false, true, true, false, cards.list[0], "");
    resources->reason = StoppedUpgradeReason::Locked;
    resources->required = 0;
    tile->InitCardProperties(CardSetType::AvailableGadgets, false, true, true, true, cards.list[0], "");
    EXPECT_FALSE(tile->_cardCount->IsActiveSelf());
    EXPECT_FALSE(tile->_upgradeImage->IsActiveSelf());
}

TEST_F(CardDetailsPanelTest, FilterPopupDrawsOnlyTheArrowOfTheCurrentSorting) {
    auto* popup = rt::GameObject::Create("Filters")->AddComponent<DeckFiltersPopup>();
    ASSERT_EQ(DeckFiltersPopup::Instance(), popup);
    popup->_arrowSortingArrowDown = rt::Sprite::CreatePlaceholder("down", 8, 8);
    popup->_arrowSortingArrowUp = rt::Sprite::CreatePlaceholder("up", 8, 8);
    std::vector<rt::Image*> arrows;
    for (int b = 0; b < 6; ++b) {
        auto* button = rt::GameObject::Create("Sort" + std::to_string(b));
        for (int c = 0; c < 3; ++c) {
            auto* child = rt::GameObject::Create("Part" + std::to_string(c));
            child->GetTransform()->SetParent(button->GetTransform(), false);
            if (c == 2) arrows.push_back(child->AddComponent<rt::Image>());
        }
        popup->_sortButtons.emplace_back(button);
    }
    auto shown = [&] {
        std::vector<int> out;
        for (size_t i = 0; i < arrows.size(); ++i)
            if (arrows[i]->GetGameObject()->IsActiveSelf()) out.push_back(static_cast<int>(i));
        return out;
    };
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
