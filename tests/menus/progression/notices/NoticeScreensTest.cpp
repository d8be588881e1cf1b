// The standing notices on the shipped content and the offline lobby: the PvP menu shows a flagged
// promotion (only it, when a demotion is flagged too), the promotion's bubble and the demotion's text.
#include "../../ShippedMenusFixture.h"
#include "LogCapture.h"
#include "engine/core/ILocalizationManager.h"
#include "engine/events/IGameplayEventManager.h"
#include "menus/progression/notices/PromotionMenu.h"
#include "menus/progression/notices/StandingNotices.h"
#include "tutorialdefinitions/Tutorial.h"

namespace ProjectVantor::MobileLobby::Testing {
namespace {

// Each test starts with the main menu already entered, so the notice contexts open from a real
// screen and a later back request has somewhere to return to.
class NoticeScreensTest : public ShippedMenusTest {
protected:
    void SetUp() override {
        // A fatal assertion in the base SetUp only returns from that function. The wrapper stops
        // this one too, so Enter never runs on a fixture that failed to build.
        ASSERT_NO_FATAL_FAILURE(ShippedMenusTest::SetUp());
        Enter("Contexts/MainMenu");
    }
};

TEST_F(NoticeScreensTest, PromotionWinsOverDemotionAndItsBubbleToggles) {
    // Both flags go in before the context is entered, because the PvP menu acts on them as it
    // opens. Entering Pvp then ends in the Promotion context, and only the flag that was shown is
    // cleared.
    Record().m_shouldDisplayPromoteEvent = true;
    Record().m_shouldDisplayDemoteEvent = true;
    Enter("Contexts/Pvp", 80);
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/Promotion");
    EXPECT_FALSE(resources->GetShouldDisplayPromotion());  // consumed
    EXPECT_TRUE(resources->GetShouldDisplayDemote());      // left for a later opening

    auto* promotion = rt::FindObjectOfType<PromotionMenu>();
    ASSERT_NE(promotion, nullptr);
    EXPECT_EQ(promotion->State(), MENU_STATE::Opened);
    // An absent list counts as empty, so a missing chest list fails the size assertion below
    // instead of reading an empty optional.
    const auto chests = resources->GetChestList().value_or(std::vector<std::string>{});
    const auto heroes =
        resources->GetHeroesOfArena(resources->GetCurrentArena()).value_or(std::vector<CardModel::Hero*>{});
    // Chests and heroes share one grid. Up to nine entries keep the full cell width of 265; from
    // the tenth on, for example 6 chests and 4 heroes, it shrinks to 265 * 0.75 = 198.75.
    const float expected = chests.size() + heroes.size() > 9 ? 265 * 0.75f : 265.0f;
    EXPECT_FLOAT_EQ(promotion->_gridLayout->GetCellSize().x, expected);
    // The bubble steps need two different chests, and this also guards the indexing of the first
    // two icons.
    ASSERT_GE(chests.size(), 2u);
    ChestIcon* first = promotion->_chestIcons[0].Get();
    ChestIcon* second = promotion->_chestIcons[1].Get();
    EXPECT_EQ(first->ProductId(), chests[0]);
    auto* bubble = promotion->_infoBubble->GetGameObject();
    // The outcome depends on the chest that holds the bubble at the time: with none it opens, with
    // another chest it stays open and changes owner, with the same chest it closes and the owner
    // becomes null. The three calls must therefore run in this order.
    promotion->DisplayBubble(first);
    EXPECT_TRUE(bubble->IsActiveSelf());
    EXPECT_EQ(promotion->CurrentActiveChest(), first);
    promotion->DisplayBubble(second);  // moves
    EXPECT_TRUE(bubble->IsActiveSelf());
    EXPECT_EQ(promotion->CurrentActiveChest(), second);
    promotion->DisplayBubble(second);  // the same chest again closes it
    EXPECT_FALSE(bubble->IsActiveSelf());
    EXPECT_EQ(promotion->CurrentActiveChest(), nullptr);
}

TEST_F(NoticeScreensTest, DemotionNamesTheArena) {
    // With only the demotion flagged, the same entry into Pvp leads to the Demotion context and
    // clears that flag.
    Record().m_shouldDisplayDemoteEvent = true;
    Enter("Contexts/Pvp", 80);
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/Demotion");
    EXPECT_FALSE(resources->GetShouldDisplayDemote());
    auto* demotion = rt::FindObjectOfType<DemotionMenu>();
    ASSERT_NE(demotion, nullptr);
    char key[32];
    // The arena number is padded to two digits, so arena 3 gives PVP_Arena_03_title. The buffer
    // holds the key even for the longest int.
    std::snprintf(key, sizeof key, "PVP_Arena_%02d_title", resources->GetCurrentArena());
    const std::string text = demotion->_arenaNameText->GetText();
    EXPECT_FALSE(text.empty());
    // The placeholder must have been replaced. The arena's name is then searched for anywhere in
    // the text, so the sentence around it may be worded freely in each language.
    EXPECT_EQ(text.find("{0}"), std::string::npos);
    EXPECT_NE(text.find(CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::ILocalizationManager>()
                            ->GetLocalizedText(key)),
              std::string::npos);
}

TEST_F(NoticeScreensTest, LevelUpShowsTheGainAndOnlyTheLevelBringingPvEFiresItsEventOnClose) {
    for (int32_t level : {2, 3}) {
        SCOPED_TRACE(level);
        // Level and experience are set to agree: 150 lies between the starts of levels 2 and 3,
        // and 350 is past the start of level 3. The assertion on the current level data below
        // confirms that the intended level is the one in force.
        Record().m_playerLevelData.m_level = level;
        Record().m_experience = level == 2 ? 150 : 350;  // levels start at 100 and 300 experience
        int fired = 0;
        auto* events = ServicesManager::Get<CobbalEngine::Core::IGameplayEventManager>();
        // The address of the counter serves as the listener's key, and the lambda writes to that
        // counter by reference. The listener is taken off again at the end of the pass, before the
        // counter goes out of scope.
        const auto listener = CobbalEngine::Core::GameplayEventListener::Keyed(
            &fired,
            [&fired](CobbalEngine::Core::GameplayEvent, CobbalEngine::Core::GameplayEventData) { ++fired; });
        // Listening starts before the panel opens, so an event fired too early, on opening, would
        // be counted as well and break the expected count.
        events->RegisterEventListener(
            CobbalEngine::Core::GameplayEvent::OnPlayerLevelUpPanelClosedAndPvEUnlocked, listener);
        Enter("Contexts/LevelUp");
        auto* panel = rt::FindObjectOfType<PlayerLevelUpPanel>();
        ASSERT_NE(panel, nullptr);
        const auto* current = resources->GetCurrentPlayerLevelData();
        ASSERT_NE(current, nullptr);
        ASSERT_EQ(current->m_level, level);
        // The gain is relative to the previous level, not to level 1: 1.05 / 1.0 gives +5.0%, and
        // 1.1 / 1.05 = 1.0476 gives +4.8% rather than +10%.
        EXPECT_TRUE(panel->_heroesHealth->GetGameObject()->IsActiveSelf());
        // Multipliers 1.0, 1.05, 1.1 at levels 1 to 3.
        EXPECT_NE(panel->_heroesHealth->GetText().find(level == 2 ? "+5.0%" : "+4.8%"), std::string::npos)
            << panel->_heroesHealth->GetText();
        EXPECT_EQ(panel->JustUnlockedPVE(), level == 2);
        // The event belongs to the closing of the panel, so the frames must run before the
        // listener is removed; otherwise level 2 would count nothing.
        contexts->RequestContextBack();
        Frames(40);
        events->UnregisterEventListener(
            CobbalEngine::Core::GameplayEvent::OnPlayerLevelUpPanelClosedAndPvEUnlocked, listener);
        EXPECT_EQ(fired, level == 2 ? 1 : 0);
    }
}

// A ship part is found once its tutorial is completed, and names the chapter of its tutorial's first trigger
// (level 17 lies in chapter 2).
TEST_F(NoticeScreensTest, AShipPartShowsWhetherItIsFoundAndItsChapter) {
    // The tutorial is built in memory, so the id and the trigger are under the test's control and
    // do not depend on shipped tutorials.
    auto* tutorial = rt::CreateInstance<Tutorial>();
    tutorial->m_tutorialId = 9900;
    TutorialTrigger trigger;
    trigger.m_numericId = 17;
    tutorial->m_tutorialTriggers = {trigger};
    auto* localization = ServicesManager::Get<CobbalEngine::Core::ILocalizationManager>();
    ASSERT_NE(localization, nullptr);
    // The unfound case must come first: the completed id stays in the record, so in the opposite
    // order the part would be found in both passes.
    for (bool found : {false, true}) {
        SCOPED_TRACE(found);
        if (found) Record().m_completedTutorials.push_back(9900);
        auto* part = rt::GameObject::Create("ShipPart")->AddComponent<ShipPartElement>();
        // The fields are filled after the component is added but before the first frame runs,
        // which is when the part has to read them.
        part->_shipPartTutorial = tutorial;
        part->_foundState = rt::GameObject::Create("Found");
        part->_notFoundState = rt::GameObject::Create("NotFound");
        part->_locationText = rt::GameObject::Create("Location")->AddComponent<rt::Text>();
        Frames(1);
        // Exactly one of the two state objects is active in each pass, while the chapter text is
        // the same whether the part is found or not.
        EXPECT_EQ(part->_foundState->IsActiveSelf(), found);
        EXPECT_EQ(part->_notFoundState->IsActiveSelf(), !found);
        EXPECT_EQ(part->_locationText->GetText(), localization->GetLocalizedText("ChapterID_02"));
        EXPECT_NE(part->_locationText->GetText(), "ChapterID_02") << "the key has a shipped text";
    }
}

}  // namespace
}  // namespace ProjectVantor::MobileLobby::Testing
