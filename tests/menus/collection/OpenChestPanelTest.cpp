// The chest-opening screen built from the shipped prefab, driven frame by frame against scripted services:
// every path ends (several chests, empty lists, rewards with no counter), rewards come out in their order,
// known and new rewards are revealed differently, and the rating prompt follows only this opening's epics.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "Application.h"
#include "LogCapture.h"
#include "ClientRegistration.h"
#include "Prefab.h"
#include "RectTransform.h"
#include "Reflection.h"
#include "StringHash.h"
#include "content/assets/ResourcesAssetManager.h"
#include "gamedata/UIEditableDataManager.h"
#include "content/levels/GameOptionsManager.h"
#include "engine/core/NullContextManager.h"
#include "engine/core/NullPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"
#include "lobby/resources/loot/InventoryItemLookUpTable.h"
#include "lobby/resources/loot/LeveledList.h"
#include "menus/collection/OpenChestPanel.h"

namespace {

using CobbalEngine::Core::ServicesManager;

// Drives the chest-opening screen in fixed time steps, with the context, player resource and asset
// services replaced by doubles that record calls or give set answers. A test hands its reward
// lists to the panel through the GameOptionsManager singleton, then taps, swipes and steps frames
// until the panel moves on to the next list or asks for a context back. That back request is how
// the tests tell that a whole opening has ended. The singleton and the loot table outlive a test,
// so the fixture empties what it used of them before the next one.
class RecordingContexts final : public CobbalEngine::Core::NullContextManager {
    RT_OBJECT(RecordingContexts, NullContextManager, "Tests.Collection.RecordingContexts")
public:
    int backs = 0;
    std::vector<std::string> changes;
    void RequestContextBack() override { ++backs; }
    void RequestContextChange(std::string_view tag) override { changes.emplace_back(tag); }
    template <class V>
    void Reflect(V& v) {
        NullContextManager::Reflect(v);
    }
};
RT_OBJECT_JSON(RecordingContexts)

class ChestResources final : public CobbalEngine::Core::NullPlayerResourcesManager {
    RT_OBJECT(ChestResources, NullPlayerResourcesManager, "Tests.Collection.ChestResources")
public:
    // No test changes this, so when the rating prompt stays away the reason lies in the panel's
    // own conditions and not in the service's answer.
    bool wantsRating = true;
    // Keeps the indices in call order, so a missing, repeated or misplaced call shows up in the
    // comparison.
    std::vector<int32_t> chestCurrency;
    bool ShouldDisplayRateAppPopup() override { return wantsRating; }
    void AddChestCurrency(int32_t index) override { chestCurrency.push_back(index); }
    template <class V>
    void Reflect(V& v) {
        NullPlayerResourcesManager::Reflect(v);
    }
};
RT_OBJECT_JSON(ChestResources)

class KeyedAssets final : public ResourcesAssetManager {
    RT_OBJECT(KeyedAssets, ResourcesAssetManager, "Tests.Collection.KeyedAssets")
public:
    // Gives a predictable id, so a test can mark a reward as already owned: "A_Known" becomes
    // "id_A_Known", and the hash of that string goes into AllUnlockedCardsBeforeChest.
    std::string GetUniqueIdByLocalizationKey(std::string_view key) override {
        return "id_" + std::string(key);
    }
    // Card and hero lookups both miss, so the reveal has to work with no card data behind rewards
    // such as "A_New" or "HERO_New".
    Card* GetCardByUniqueID(std::string_view) override { return nullptr; }
    Hero* GetHeroByUniqueID(std::string_view) override { return nullptr; }
    // Gives the same look whatever the chest id. The pointer leads into this object, so it is
    // valid only as long as the service itself lives.
    UIEditableDataManagerChestOpeningData* GetChestOpeningData(std::string_view) override { return &chest; }
    UIEditableDataManagerChestOpeningData chest;
    template <class V>
    void Reflect(V& v) {
        ResourcesAssetManager::Reflect(v);
    }
};
RT_OBJECT_JSON(KeyedAssets)

using Rewards = std::vector<RewardsManagerRewardStack>;

class OpenChestPanelTest : public ::testing::Test {
protected:
    // The order matters: client types are registered before any object is created, and the doubles
    // are in place before the prefab is instantiated, so the panel's components never run without
    // them. A failed ASSERT here makes gtest skip the test body but still run TearDown, which
    // therefore doesn't touch the panel.
    void SetUp() override {
        ProjectVantor::RegisterClientTypes();
        app = std::make_unique<rt::Application>();
        contexts = rt::CreateInstance<RecordingContexts>();
        resources = rt::CreateInstance<ChestResources>();
        ServicesManager::Instance()->RegisterService<CobbalEngine::Core::IContextManager>(contexts);
        ServicesManager::Instance()->RegisterService<CobbalEngine::Core::IPlayerResourcesManager>(resources);
        ServicesManager::Instance()->RegisterService<CobbalEngine::Core::IAssetManager>(
            rt::CreateInstance<KeyedAssets>());
        auto epic = std::make_unique<LeveledList>();
        LeveledItem entry;
        entry.ItemId = "A_Epic";
        epic->LeveledItems.push_back(entry);
        // The table takes ownership of a list whose one entry is "A_Epic", which makes that the
        // only reward id the rating test can use as an epic card.
        InventoryItemLookUpTable::InventoryItems()[OpenChestPanel::EPIC_CARD_LIST_NAME] = std::move(epic);
        rt::GameObject* prefab = rt::Prefab::Load("Prefabs/Collection/OpenChest");
        ASSERT_NE(prefab, nullptr);
        panel = rt::Instantiate(prefab)->GetComponent<OpenChestPanel>();
        ASSERT_NE(panel, nullptr);
        Frames(1);
    }
    // The loot table entry and the options are static state and would leak into the next test. The
    // application goes before the objects it steps are destroyed.
    void TearDown() override {
        InventoryItemLookUpTable::InventoryItems().erase(OpenChestPanel::EPIC_CARD_LIST_NAME);
        auto* options = GameOptionsManager::Instance();
        options->ChestsOpened.clear();
        options->RewardsStacks.clear();
        options->ChestTypeOpened.reset();
        options->AllUnlockedCardsBeforeChest.clear();
        app.reset();
        rt::ObjectTable::DestroyAll();
    }
    // Each frame is 0.05 s of simulated time, so 20 frames make a second and Frames(30) makes 1.5
    // s.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->Step(0.05f);
    }
    // Fills the screen's inputs and opens it; a chest per list when `chests`.
    void Open(const std::vector<Rewards>& lists, bool chests) {
        auto* options = GameOptionsManager::Instance();
        options->RewardsStacks = lists;
        options->ChestsOpened.clear();
        // Without `chests` the loop never runs and the chest list stays empty, which together with
        // the unset chest type makes the opening a plain batch. With two lists it yields "Chest0"
        // and "Chest1", one name per list.
        for (size_t i = 0; chests && i < lists.size(); ++i)
            options->ChestsOpened.push_back("Chest" + std::to_string(i));
        options->ChestTypeOpened = chests ? std::optional<ChestType>(ChestType::PVP) : std::nullopt;
        ASSERT_TRUE(panel->Open());
    }
    CarousselScroll* Caroussel() const { return panel->_caroussel.Get(); }
    // Sends one begin and one drag of 40 along y, with no end event; the tests count on this alone
    // to set the carousel sliding.
    void Swipe() {
        rt::PointerEventData drag;
        drag.delta = {0, 40};
        Caroussel()->OnBeginDrag(drag);
        Caroussel()->OnDrag(drag);
    }
    // Taps the chest when one is shown, then swipes until this list is done; false when it never ends.
    bool PlayList() {
        // Both values are read before the tap, so the end is judged against the state this list
        // began in and the helper can be called again for each following list.
        const int index = panel->CurrentRewardIndex();
        const int backs = contexts->backs;
        if (panel->ChestIsOpened()) panel->OpenChest();
        // The limit of 2000 frames, or 100 simulated seconds, turns a list that hangs into a false
        // result instead of an endless test.
        for (int frame = 0; frame < 2000; ++frame) {
            // A changed index is not enough: the wait at the end of the list must be over too, or
            // the caller would act on a screen still busy with the old list. The last list has no
            // successor and ends by the back request below.
            if (panel->CurrentRewardIndex() != index && !panel->IsEndWaiting()) return true;
            if (contexts->backs != backs) return true;
            // An empty carousel is never swiped, so a list with nothing to show has to finish by
            // itself.
            if (Caroussel()->Count() > 0 && !Caroussel()->IsSliding()) Swipe();
            Frames(1);
        }
        return false;
    }
    std::unique_ptr<rt::Application> app;
    // The fixture never deletes this or the two pointers below; they must not be used once
    // TearDown has run.
    RecordingContexts* contexts = nullptr;
    ChestResources* resources = nullptr;
    OpenChestPanel* panel = nullptr;
};

TEST_F(OpenChestPanelTest, ThreeChestsCountDownAndCloseAfterTheThird) {
    Open({{{"SOFT_CURRENCY", 5}}, {{"HARD_CURRENCY", 2}}, {{"RESOURCE_CARD_TIER1", 3}}}, true);
    std::vector<std::string> counters;
    for (int chest = 0; chest < 3; ++chest) {
        ASSERT_TRUE(panel->IsChestTappable()) << chest;
        // Records the count as the player sees it: the text while the icon is shown, otherwise
        // "-". Three chests give "3", then "2", and the last chest shows no number at all.
        counters.push_back(panel->_chestNotificationIcon->IsActiveSelf() ? panel->_chestCountText->GetText()
                                                                         : "-");
        ASSERT_TRUE(PlayList()) << chest;
        Frames(3);
    }
    EXPECT_EQ(counters, (std::vector<std::string>{"3", "2", "-"}));
    EXPECT_EQ(contexts->backs, 1);
    // Three chests make only two calls, with 0 and 1; the last chest makes none.
    EXPECT_EQ(resources->chestCurrency, (std::vector<int32_t>{0, 1}));
    EXPECT_TRUE(GameOptionsManager::Instance()->ChestsToOpen.empty());
}

TEST_F(OpenChestPanelTest, EveryListEndsEvenWithNothingToFly) {
    struct Case {
        const char* name;
        Rewards rewards;
        bool chest;
    };
    const std::vector<Case> cases = {
        {"empty chest", {}, true},
        {"empty batch", {}, false},
        {"no counter", {{"MYSTERY_BOX", 1}}, true},
        {"last has no counter", {{"SOFT_CURRENCY", 5}, {"MYSTERY_BOX", 1}}, true},
        {"batch, last has no counter", {{"SOFT_CURRENCY", 5}, {"MYSTERY_BOX", 1}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One panel serves all five cases, so the back requests are counted from here. The extra
        // frames after the list would also bring out a second request, since exactly one is
        // allowed.
        const int backs = contexts->backs;
        Open({c.rewards}, c.chest);
        ASSERT_TRUE(PlayList());
        Frames(5);
        EXPECT_EQ(contexts->backs, backs + 1);
        // The panel must be closed again before the next case can open it.
        EXPECT_TRUE(panel->Close());
        Frames(5);
    }
}

TEST_F(OpenChestPanelTest, RewardsComeOutInOrderAndNewOnesPauseTheCarousel) {
    // Only "A_Known" is marked as owned. "HERO_New" has no entry here and so counts as new.
    GameOptionsManager::Instance()->AllUnlockedCardsBeforeChest = {rt::StringHash("id_A_Known")};
    Open({{{"HARD_CURRENCY", 1},
           {"RESOURCE_CARD_TIER1", 2},
           {"A_Known", 1},
           {"SOFT_CURRENCY", 3},
           {"HERO_New", 1}}},
         true);
    panel->OpenChest();
    // The empty carousel has to be part of the condition: before the rewards arrive nothing
    // slides, and a check for sliding alone would end the wait on its first pass.
    for (int frame = 0; frame < 200 && (Caroussel()->Count() == 0 || Caroussel()->IsSliding()); ++frame)
        Frames(1);
    std::vector<std::string> order;
    for (auto& container : panel->DisplayedRewards()) order.push_back(container->RewardId);
    // The rewards go in as hard currency, resource, card, soft currency, hero, so this result can
    // only come from sorting by kind and not from keeping the input order.
    EXPECT_EQ(order, (std::vector<std::string>{"A_Known", "HERO_New", "SOFT_CURRENCY", "RESOURCE_CARD_TIER1",
                                               "HARD_CURRENCY"}));
    auto* blackCanvas = panel->_blackBackground->GetGameObject()->GetComponent<rt::Canvas>();
    bool sawKnown = false, sawNewPaused = false;
    for (int frame = 0; frame < 400 && !(sawKnown && sawNewPaused); ++frame) {
        ChestRewardContainer* centred = Caroussel()->CenteredElement();
        if (centred && centred->RewardId == "A_Known") {
            sawKnown = true;
            EXPECT_FALSE(panel->_newLabel->IsActiveSelf());
            EXPECT_EQ(blackCanvas->GetSortingOrder(), OpenChestPanel::SORTING_ORDER_BLACK_NORMAL);
        }
        // A disabled carousel is the sign that the reveal of a new reward is running; the hero may
        // also be centred without it.
        if (centred && centred->RewardId == "HERO_New" && !Caroussel()->IsEnabled()) {
            sawNewPaused = true;
            EXPECT_TRUE(panel->_newLabel->IsActiveSelf());
            EXPECT_EQ(blackCanvas->GetSortingOrder(), OpenChestPanel::SORTING_ORDER_BLACK_NEW);
            // No frame is stepped between the two readings, so the exact comparison is sound: a
            // swipe during the reveal must not move the reward at all.
            const float before = centred->GetTransform()->GetPosition().y;
            Swipe();
            EXPECT_EQ(centred->GetTransform()->GetPosition().y, before);
            Frames(30);  // the reveal ends and the carousel takes drags again
            EXPECT_TRUE(Caroussel()->IsEnabled());
            EXPECT_TRUE(centred->_heroSlot->IsActiveSelf());
        }
        if (Caroussel()->IsEnabled() && !Caroussel()->IsSliding()) Swipe();
        Frames(1);
    }
    // The checks above sit inside conditions that might never hold. These two flags make the test
    // fail if either reward was never met in the expected state.
    EXPECT_TRUE(sawKnown);
    EXPECT_TRUE(sawNewPaused);
}

TEST_F(OpenChestPanelTest, EachTapBringsTheNextRewardToTheCentreAndTheLastTapEndsTheChest) {
    Open({{{"SOFT_CURRENCY", 3}, {"A_New", 1}, {"HARD_CURRENCY", 1}}}, true);
    panel->OpenChest();
    for (int frame = 0; frame < 200 && (Caroussel()->Count() == 0 || Caroussel()->IsSliding()); ++frame)
        Frames(1);
    ASSERT_EQ(Caroussel()->Count(), 3);
    auto tap = [&] {
        rt::PointerEventData click;
        Caroussel()->OnPointerClick(click);
        // Waits for the movement and also for the carousel to be enabled again, because a new card
        // disables it for its reveal and the next tap would come too early.
        for (int frame = 0; frame < 200 && (Caroussel()->IsMovingOn() || !Caroussel()->IsEnabled()); ++frame)
            Frames(1);
    };
    auto centred = [&] {
        ChestRewardContainer* c = Caroussel()->CenteredElement();
        return c ? c->RewardId : std::string("none");
    };
    // The slide-in brings the first reward up; each tap then the next, a new card revealed on its way.
    EXPECT_EQ(centred(), "A_New");
    tap();
    EXPECT_EQ(centred(), "SOFT_CURRENCY");
    tap();
    EXPECT_EQ(centred(), "HARD_CURRENCY");
    // Index 0 is "A_New", since cards sort ahead of currencies.
    EXPECT_TRUE(panel->DisplayedRewards()[0]->IsRevealed) << "the new card was shown as it passed";
    // Read before the final tap, so a back request made during the tap's own wait is counted as
    // well.
    const int backs = contexts->backs;
    tap();
    for (int frame = 0; frame < 400 && contexts->backs == backs; ++frame) Frames(1);
    EXPECT_EQ(contexts->backs, backs + 1) << "after the last reward the screen closes";
}

TEST_F(OpenChestPanelTest, TheRatingPromptFollowsOnlyThisOpeningsEpicReward) {
    struct Case {
        const char* name;
        const char* reward;
        bool inResultScreen;
        bool rateAsked;
    };
    // In order: the second opening runs on the same screen after an epic one.
    const std::vector<Case> cases = {
        {"epic", "A_Epic", false, true},
        {"plain after epic", "SOFT_CURRENCY", false, false},
        {"epic in the result screen", "A_Epic", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before Open, so the whole opening runs with this value. The third case has the same
        // epic reward as the first and differs only in this flag.
        panel->_isInResultScreen = c.inResultScreen;
        // Drops the requests of the case before. Otherwise the prompt of the first opening would
        // be found again in the second, which must not ask.
        contexts->changes.clear();
        Open({{{c.reward, 1}}}, true);
        ASSERT_TRUE(PlayList());
        Frames(5);
        const bool asked =
            std::count(contexts->changes.begin(), contexts->changes.end(), "Contexts/RateApp") > 0;
        EXPECT_EQ(asked, c.rateAsked);
        EXPECT_TRUE(panel->Close());
        Frames(5);
    }
}

}  // namespace

// The resources panel's outside-tap area is the panel itself: it starts without complaint when the rewards
// first show it and is taking taps again once the list's end wait is over.
TEST_F(OpenChestPanelTest, TheResourcesPanelsTapAreaIsThePanel) {
    auto* click = panel->_resourcesPanelObject->GetComponent<OnClickOutside>();
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->m_targetRectTransform.Get(), panel->_resourcesPanelObject->GetTransform());
    rt::LogCapture log;
    // Two chests keep the screen open after the first list, so the tap area can be checked between
    // lists and not on a closing screen.
    Open({{{"SOFT_CURRENCY", 5}}, {{"HARD_CURRENCY", 2}}}, true);
    ASSERT_TRUE(PlayList());
    Frames(3);
    EXPECT_FALSE(log.HasFragment("Missing target Rect Transform"));
    EXPECT_TRUE(click->IsEnabled());
}

// Taps as fast as a player makes them (every 150 ms at 60 frames a second): whenever a reward is in the
// centre, the one that went before it is clear of it (the carousel moves both together, so their distance is
// the distance from the stack to the centre, which must exceed the two rewards' half heights at the centre).
TEST_F(OpenChestPanelTest, FastTapsNeverDrawTheCentredRewardOverTheOneBeforeIt) {
    Open({{{"SOFT_CURRENCY", 100}, {"A_New", 5}, {"HARD_CURRENCY", 3}, {"RESOURCE_CARD_TIER1", 4}}}, true);
    panel->OpenChest();
    // World corners start at the bottom left and go on to the top left, so the first two give the
    // vertical extent.
    auto span = [](ChestRewardContainer* c) {
        std::array<rt::Vector3, 4> corners{};
        dynamic_cast<rt::RectTransform*>(c->GetTransform())->GetWorldCorners(corners);
        return std::pair<float, float>{corners[0].y, corners[1].y};  // bottom, top
    };
    int checked = 0;
    for (int frame = 0; frame < 600 && contexts->backs == 0; ++frame) {
        if (frame % 9 == 0) {
            rt::PointerEventData click;
            // Taps due while the carousel is not shown are left out, not saved up for later.
            if (Caroussel()->IsActiveAndEnabled()) Caroussel()->OnPointerClick(click);
        }
        // Steps the application directly because one call of Frames(1) covers three frames at this
        // rate, too coarse for taps nine frames apart.
        app->Step(1.f / 60);
        ChestRewardContainer* centred = Caroussel()->CenteredElement();
        if (!centred || Caroussel()->Count() == 0) continue;
        // Starts at 1 because the first element has none before it. The earlier reward lies
        // higher, so its bottom edge may touch the centred one's top but not go below it.
        for (int i = 1; i < Caroussel()->Count(); ++i) {
            if (Caroussel()->Element(i) != centred) continue;
            const auto [bottom, top] = span(Caroussel()->Element(i - 1));
            const auto [centredBottom, centredTop] = span(centred);
            EXPECT_GE(bottom, centredTop) << "frame " << frame << ": reward " << i - 1 << " over " << i;
            ++checked;
        }
    }
    // Without this the test would pass even if no reward had ever been centred after another.
    EXPECT_GT(checked, 0);
    EXPECT_EQ(contexts->backs, 1) << "the taps took the chest to its end";
}

// The centred reward's name and kind and the dim layer are drawn over the screen's own background and
// chest, each in its nested canvas's order, also for a reward the player knew (the lighter dim, drawn
// lowest): under the background they were never seen.
TEST_F(OpenChestPanelTest, TheRewardsWordsAndTheDimLayerAreDrawnOverTheScreensBackground) {
    GameOptionsManager::Instance()->AllUnlockedCardsBeforeChest = {rt::StringHash("id_A_Known")};
    Open({{{"SOFT_CURRENCY", 3}, {"A_Known", 1}}}, true);
    panel->OpenChest();
    for (int frame = 0; frame < 200 && (Caroussel()->Count() == 0 || Caroussel()->IsSliding()); ++frame)
        Frames(1);
    Frames(20);
    ASSERT_NE(Caroussel()->CenteredElement(), nullptr);
    // Takes the nearest canvas at or above the part, as that one decides its drawing order. A part
    // with no canvas gets the lowest possible value and so ranks below every part that has a real
    // order.
    const auto order = [](rt::Component* part) {
        auto* canvas = part->GetGameObject()->GetComponentInParent<rt::Canvas>();
        return canvas ? canvas->GetSortingOrder() : INT32_MIN;
    };
    const int background = order(panel->_background.Get());
    for (rt::Component* part : std::initializer_list<rt::Component*>{
             panel->_rewardName.Get(), panel->_rewardType.Get(), panel->_blackBackground.Get(),
             panel->_chestToOpenImage.Get()}) {
        ASSERT_NE(part, nullptr);
        EXPECT_GE(order(part), background) << part->GetGameObject()->GetName();
    }
    // These two are strict, unlike the comparison with the background: the name must lie above the
    // dim layer and the dim layer above the chest, with no ties.
    EXPECT_GT(order(panel->_rewardName.Get()), order(panel->_blackBackground.Get()));
    EXPECT_GT(order(panel->_blackBackground.Get()), order(panel->_chestToOpenImage.Get()))
        << "the dim layer lies over the chest";
}
