// The deck screen on the offline lobby: opened from the main menu through its context, edited through
// the lobby, and its input given back when no redraw follows.
#include <array>
#include <set>

#include "DeckScreenFixture.h"
#include "LogCapture.h"
#include "RectTransform.h"
#include "Reflection.h"
#include "TextAsset.h"
#include "cardmodel/Hero.h"
#include "cardmodel/TaggedValuesNode.h"
#include "content/assets/ResourcesAssetManager.h"
#include "gamedata/CardVisualElement.h"
#include "content/levels/GameOptionsManager.h"
#include "engine/core/ILocalizationManager.h"
#include "engine/core/NullTutorialManager.h"
#include "input/Input.h"
#include "lobby/offline/lobby/FakeLobbyData.h"
#include "lobby/offline/service/FakeLobbyPlayerResourcesManager.h"
#include "lobby/resources/LobbyData.h"
#include "lobby/resources/loot/InventoryItemLookUpTable.h"
#include "menus/collection/CardDetailsPanel.h"
#include "menus/collection/CardWidgetView.h"
#include "menus/collection/ChestOddsPanel.h"
#include "menus/collection/CollectionServices.h"
#include "menus/collection/DeckDisplayManager.h"
#include "menus/collection/DeckFiltersPopup.h"
#include "menus/collection/DeckMenuManager.h"
#include "menus/collection/DeckRules.h"
#include "menus/collection/DeckSelector.h"
#include "menus/collection/DeckSelectorPopupPanel.h"
#include "menus/collection/FlyingResource.h"
#include "menus/collection/GadgetGridContainer.h"
#include "menus/collection/HeroCardVisual.h"
#include "menus/collection/HeroDetailsPanel.h"
#include "menus/collection/InfoPopupPanel.h"
#include "menus/collection/MainMenuInputs.h"
#include "menus/collection/OpenChestPanel.h"
#include "menus/collection/SingleCardVisual.h"
#include "menus/collection/StatusBarManager.h"
#include "menus/collection/UIStatsGauge.h"
#include "menus/progression/PlayerProfileMenu.h"
#include "menus/progression/notices/StandingNotices.h"
#include "progression/quests/AchievementsManager.h"
#include "progression/quests/QuestsRegistration.h"
#include "ui/EventSystem.h"
#include "ui/RectTransformUtility.h"
#include "ui/ScrollRect.h"
#include "rendering/Screen.h"
#include "ui/HorizontalLayoutGroup.h"
#include "ui/framework/layout/AspectRatioThreshold.h"
#include "ui/framework/widgets/ScrollRectSmoothSnapping.h"
#include "ui/framework/widgets/SmallBehaviours.h"
#include "ui/framework/widgets/XButton.h"
#include "ui/framework/widgets/XButtonToggleBarManager.h"
#include "ui/Selectable.h"
#include "view/input/CardDraggable.h"

namespace ProjectVantor::MobileLobby::Testing {
namespace {

// Both contexts are entered in turn, main menu first, and the expected texts are read from the
// same resources object the bar draws from. The test therefore holds for whatever currency and
// level the fixture's player starts with.
TEST_F(DeckScreenTest, OpensFromTheMainMenuThroughItsContext) {
    Enter("Contexts/MainMenu");
    ASSERT_EQ(contexts->CurrentContext(), "Contexts/MainMenu");
    auto* bar = rt::FindObjectOfType<StatusBarManager>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->_softCurrencyText->GetText(), std::to_string(resources->GetSoftCurrency()));
    EXPECT_EQ(bar->_levelText->GetText(), std::to_string(resources->GetCurrentPlayerLevel()));
    // No frame is stepped between this grant and the next check, so the bar has to rewrite its
    // label during the call itself. A redraw put off to a later update would fail the test.
    resources->AddSoftCurrency(25);
    EXPECT_EQ(bar->_softCurrencyText->GetText(), std::to_string(resources->GetSoftCurrency()));
    Enter("Contexts/Deck");
    auto* menu = DeckMenuManager::Instance();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->State(), MENU_STATE::Opened);
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/DeckCollection");  // the menu's default context
    // The strip is compared with the record slot by slot, so it must keep the deck's order: tile i
    // shows the card at index i. The same eight cards in another order would fail.
    const auto* deck = resources->GetCurrentDeck();
    ASSERT_NE(deck, nullptr);
    const auto tiles = StripTiles();
    ASSERT_EQ(tiles.size(), 8u);
    for (size_t i = 0; i < tiles.size(); ++i) {
        ASSERT_NE(tiles[i]->AssociatedCard(), nullptr) << i;
        EXPECT_EQ(tiles[i]->AssociatedCard()->GetUniqueIdHashCode(), deck->m_cardIdHashCodes[i]);
    }
    ASSERT_NE(DeckDisplayManager::Instance()->_averageManaLabel.Get(), nullptr);
    // Searching backwards from position 0 can match at the very start and nowhere else, which
    // makes this a "starts with" test. "Average: 3.1" gives 0, while "The Average: 3.1" gives npos
    // and fails.
    EXPECT_EQ(DeckDisplayManager::Instance()->_averageManaLabel->GetText().rfind("Average: ", 0), 0u);
}

// Walks the whole path of a placement: pick an owned card that is not in the deck, start placing
// it, touch a deck slot, then check both the lobby's record and the redrawn strip. Checking the
// two apart tells a refused change from a strip that was not redrawn.
TEST_F(DeckScreenTest, APlacedCardIsSentAndTheStripRedrawsOnTheAnswer) {
    auto* menu = OpenTheDeckScreen();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->_unlockedGadgetsNotInCurrentDeck.Get(), nullptr);
    const auto owned = ActiveTiles(menu->_unlockedGadgetsNotInCurrentDeck.Get());
    ASSERT_FALSE(owned.empty());
    SingleCardVisual* candidate = owned.front();
    EXPECT_EQ(candidate->AssociatedCard()->GetUniqueIdHashCode(), extraCard);
    // The id is kept as a plain number, so the later checks do not depend on what the candidate's
    // tile shows once the screen has redrawn.
    const int32_t placed = candidate->AssociatedCard()->GetUniqueIdHashCode();
    EXPECT_TRUE(StartPlacing(menu, candidate));
    auto tiles = StripTiles();
    ASSERT_EQ(tiles.size(), 8u);
    // InfoCard does different things by mode. While placing, it puts the chosen card into the
    // touched tile's slot, here index 2; outside that mode the same call opens the card's details,
    // as a later test shows.
    menu->InfoCard(tiles[2]);
    Frames(3);
    EXPECT_FALSE(MainMenuInputs::Disabled());  // the offline lobby answers at once and the strip redrew
    EXPECT_EQ(resources->GetCurrentDeck()->m_cardIdHashCodes[2], placed);
    // The strip is asked for again rather than read through the earlier pointers, so the check
    // sees the tiles as they stand after the redraw.
    tiles = StripTiles();
    ASSERT_NE(tiles[2]->AssociatedCard(), nullptr);
    EXPECT_EQ(tiles[2]->AssociatedCard()->GetUniqueIdHashCode(), placed);
}

// In the placing mode the chosen card goes into the deck card the player touches, wherever on its face
// (not only on its small info badge), through the event system as a click.
TEST_F(DeckScreenTest, ATouchAnywhereOnADeckCardPlacesTheChosenCardThere) {
    // Prepares the same placement as the test before, but finishes it with a tap sent to the
    // tile's object instead of a direct InfoCard call. This way a face that does not take the
    // touch makes the test fail.
    auto* menu = OpenTheDeckScreen();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->_unlockedGadgetsNotInCurrentDeck.Get(), nullptr);
    const auto owned = ActiveTiles(menu->_unlockedGadgetsNotInCurrentDeck.Get());
    ASSERT_FALSE(owned.empty());
    SingleCardVisual* candidate = owned.front();
    const int32_t placed = candidate->AssociatedCard()->GetUniqueIdHashCode();
    ASSERT_TRUE(StartPlacing(menu, candidate));
    auto tiles = StripTiles();
    ASSERT_EQ(tiles.size(), 8u);
    // The middle of the card's face, well away from the badge in its corner.
    Tap(tiles[5]->GetTransform()->GetParent()->GetGameObject(), tiles[5]->GetGameObject()->GetName());
    Frames(3);
    // Index 5 in the record must match index 5 in the strip: the slot is worked out from the tile
    // that was touched, not from the chosen card.
    EXPECT_EQ(resources->GetCurrentDeck()->m_cardIdHashCodes[5], placed);
    // The touch was outside the placing strip: the screen is back to the collection.
    Frames(40);
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/DeckCollection");
}

// A touch on a deck card while the lobby has not answered yet (here: never, the change is refused) still
// ends the placing mode when it is released, though the menu's input is off from the press's click on.
TEST_F(DeckScreenTest, ATouchOnADeckCardEndsThePlacingModeWhileTheAnswerIsAwaited) {
    auto* menu = OpenTheDeckScreen();
    ASSERT_NE(menu, nullptr);
    auto tiles = StripTiles();
    ASSERT_EQ(tiles.size(), 8u);
    // The chosen card is the one in slot 0 of the deck, not one from the collection. Placing it in
    // another slot would put it in the deck twice, which gives the lobby a reason to refuse.
    ASSERT_TRUE(StartPlacing(menu, tiles[0]));
    // The card already in the deck: the lobby refuses it and nothing redraws.
    menu->_cardUpdateManager->RefreshContainerVisual(tiles[0]->AssociatedCard());
    Tap(tiles[5]->GetTransform()->GetParent()->GetGameObject(), tiles[5]->GetGameObject()->GetName());
    Frames(40);
    // Input is still off after these 40 frames, because a refusal brings no redraw and the wait
    // has not yet run out. That makes the next check meaningful: the placing mode ended while
    // input was off, not because it had come back.
    EXPECT_TRUE(MainMenuInputs::Disabled());
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/DeckCollection");
}

// The back key on the collection leaves the deck screen, as its Back button does, whatever the player
// opened on it before (the placing mode, a card's details): the history would lead back into them.
TEST_F(DeckScreenTest, OneBackPressFromTheCollectionReachesTheMainMenu) {
    // The key stays down for one frame so that an update can see it pressed, and is then released.
    // The 60 frames that follow give the change of context time to finish before the caller looks
    // at it.
    const auto pressBack = [&] {
        rt::Input::InjectKey(rt::KeyCode::Escape, true);
        Frames(1);
        rt::Input::InjectKey(rt::KeyCode::Escape, false);
        Frames(60);
    };
    auto* menu = OpenTheDeckScreen();
    ASSERT_NE(menu, nullptr);
    auto tiles = StripTiles();
    ASSERT_EQ(tiles.size(), 8u);
    ASSERT_TRUE(StartPlacing(menu, tiles[0]));
    // Three presses are made in all. This one leaves the placing mode, the second leaves the
    // card's details, and the third goes from the collection to the main menu, although the
    // placing mode and the details were both visited on the way.
    pressBack();
    ASSERT_EQ(contexts->CurrentContext(), "Contexts/DeckCollection");
    // The strip is fetched afresh after leaving the placing mode. Tile 1 now opens its details,
    // since nothing is being placed any more.
    menu->InfoCard(StripTiles()[1]);
    Frames(40);
    ASSERT_EQ(contexts->CurrentContext(), "Contexts/CardDetails");
    pressBack();
    ASSERT_EQ(contexts->CurrentContext(), "Contexts/DeckCollection");
    pressBack();
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/MainMenu");
}

// Every duplicates counter of the screen (the deck's cards, the collection's, the heroes', the deck's hero)
// writes its count over its bar: the bar drawn after the words hid them once it filled.
TEST_F(DeckScreenTest, EveryCounterIsDrawnOverItsBar) {
    Enter("Contexts/MainMenu");
    Enter("Contexts/Deck");
    // Later siblings are drawn over earlier ones, so the two are compared at the level where their
    // branches part. With a tile holding BarArea/Fill at index 0 and Labels/Count at index 1, t
    // climbs from Count to Labels, b climbs from Fill to BarArea, and 1 > 0 means the words are on
    // top.
    const auto drawnOver = [](rt::Component* text, rt::Component* bar) {
        const rt::Transform* t = text->GetTransform();
        const rt::Transform* b = bar->GetTransform();
        // The climb stops as soon as t's parent also contains the bar, which leaves t as a direct
        // child of the nearest shared ancestor. If they share none, t ends at its root and b
        // climbs to its own, where both parents are null, so neither loop runs on for ever.
        for (; t->GetParent() && !b->IsChildOf(t->GetParent()); t = t->GetParent()) {
        }
        while (b->GetParent() != t->GetParent()) b = b->GetParent();
        return t->GetSiblingIndex() > b->GetSiblingIndex();
    };
    // The search takes in inactive objects too, so counters on tiles that are hidden at the moment
    // are checked as well.
    const std::vector<SingleCardVisual*> tiles = rt::FindObjectsOfType<SingleCardVisual>(true);
    // The strip alone has eight tiles, so a count above eight shows that tiles from outside it
    // were found and the loop covers more than the deck.
    ASSERT_GT(tiles.size(), 8u);
    for (SingleCardVisual* tile : tiles) {
        // A tile that lacks the count text or the fill image has no pair to compare and is passed
        // over.
        if (!tile->_cardCountTxt || !tile->_cardCountImageFill) continue;
        EXPECT_TRUE(drawnOver(tile->_cardCountTxt.Get(), tile->_cardCountImageFill.Get()))
            << tile->GetGameObject()->GetName();
    }
    // The deck hero's counter belongs to the strip's manager and not to a card tile, so the loop
    // above cannot reach it and it is checked on its own.
    auto* strip = DeckDisplayManager::Instance();
    ASSERT_TRUE(strip && strip->_heroCountTxt && strip->_heroCountImageFill);
    EXPECT_TRUE(drawnOver(strip->_heroCountTxt.Get(), strip->_heroCountImageFill.Get()));
}

TEST_F(DeckScreenTest, InputComesBackWhenARefusedReplacementRedrawsNothing) {
    Enter("Contexts/MainMenu");
    Enter("Contexts/Deck");
    auto* menu = DeckMenuManager::Instance();
    ASSERT_NE(menu, nullptr);
    auto tiles = StripTiles();
    ASSERT_EQ(tiles.size(), 8u);
    // A card already in the deck: the lobby refuses the duplicate and the record does not change.
    menu->_cardUpdateManager->RefreshContainerVisual(tiles[0]->AssociatedCard());
    // This copies the deck record instead of keeping the pointer. Through the pointer the later
    // comparison would set the record against itself and pass whatever had changed.
    const auto before = *resources->GetCurrentDeck();
    // Asks for the card of slot 0 to go into slot 3 as well. It calls the menu directly, without
    // entering the placing mode, so the test is about the request and its wait alone.
    menu->UpdateCurrentDeckGadgetsFromCardUpdater(3);
    Frames(2);
    EXPECT_TRUE(resources->GetCurrentDeck()->Equals(before));
    // Input has to be seen off first. Without this check the test would also pass if the request
    // never switched it off, and the wait below would prove nothing.
    EXPECT_TRUE(MainMenuInputs::Disabled());
    // The wait is bounded: 400 steps of 0.02 seconds make at most 8 seconds of app time, and the
    // loop leaves as soon as input returns. If it never returns, the check after the loop fails
    // instead of the test hanging.
    for (int i = 0; i < 400 && MainMenuInputs::Disabled(); ++i) app_->Step(0.02f);
    EXPECT_FALSE(MainMenuInputs::Disabled());
}

TEST_F(DeckScreenTest, TwoReplacementsBeforeAnAnswerSwitchInputOffOnceAndBackOnOnce) {
    Enter("Contexts/MainMenu");
    Enter("Contexts/Deck");
    auto* menu = DeckMenuManager::Instance();
    ASSERT_NE(menu, nullptr);
    auto tiles = StripTiles();
    ASSERT_EQ(tiles.size(), 8u);
    // Refused replacements: nothing is redrawn, the wait ends by its time limit.
    menu->_cardUpdateManager->RefreshContainerVisual(tiles[0]->AssociatedCard());
    // The two requests follow each other with no frame between them, so the second arrives while
    // the first is still waiting. Both would put the card of slot 0 into a further slot.
    menu->UpdateCurrentDeckGadgetsFromCardUpdater(3);
    menu->UpdateCurrentDeckGadgetsFromCardUpdater(4);
    Frames(2);
    EXPECT_TRUE(MainMenuInputs::Disabled());
    // If the second request held input off a second time and the time limit gave back just one
    // hold, input would still be off after these 8 seconds and the last check would fail.
    for (int i = 0; i < 400 && MainMenuInputs::Disabled(); ++i) app_->Step(0.02f);
    EXPECT_FALSE(MainMenuInputs::Disabled());
}

TEST_F(DeckScreenTest, HeroListPutsTheDeckHeroFirstAndSwapsThroughTheLobby) {
    // The swap needs a hero other than the deck's. Stopping on zero keeps the test from failing
    // later with a less telling message.
    ASSERT_NE(extraHero, 0);
    Enter("Contexts/MainMenu");
    Enter("Contexts/Deck");
    auto* menu = DeckMenuManager::Instance();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->_powersCardsContainers.size(), 1u);
    auto* list = menu->_powersCardsContainers[0].Get();
    ASSERT_NE(list, nullptr);
    std::vector<HeroCardVisual*> tiles;
    // Inactive children are left out, so an index in tiles counts the heroes on show and tiles[0]
    // is the first one the player sees.
    for (int c = 0; c < list->GetTransform()->GetChildCount(); ++c) {
        auto* go = list->GetTransform()->GetChild(c)->GetGameObject();
        if (go->IsActiveSelf()) tiles.push_back(go->GetComponent<HeroCardVisual>());
    }
    ASSERT_GE(tiles.size(), 2u);
    const int32_t deckHero = resources->GetCurrentDeck()->m_heroIdHashCode;
    ASSERT_NE(tiles[0]->AssociatedHero(), nullptr);
    EXPECT_EQ(tiles[0]->AssociatedHero()->GetUniqueIdHashCode(), deckHero);
    // The hero already in the deck offers no swap, while the other hero must. Checking both sides
    // catches a button that is simply always shown or always hidden.
    EXPECT_FALSE(tiles[0]->SwapButton()->IsActiveSelf());
    HeroCardVisual* other = nullptr;
    for (auto* t : tiles)
        if (t->AssociatedHero()->GetUniqueIdHashCode() == extraHero) other = t;
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->SwapButton()->IsActiveSelf());
    menu->UseCard(other);
    Frames(3);
    EXPECT_EQ(resources->GetCurrentDeck()->m_heroIdHashCode, extraHero);
    // The first child is read from the list again, because the tiles collected earlier describe
    // the order before the swap. The new deck hero must have moved to the front of the list, not
    // just into the record.
    EXPECT_EQ(list->GetTransform()
                  ->GetChild(0)
                  ->GetGameObject()
                  ->GetComponent<HeroCardVisual>()
                  ->AssociatedHero()
                  ->GetUniqueIdHashCode(),
              extraHero);
}

TEST_F(DeckScreenTest, HeroInfoOpensItsDetailsAndUseMakesItTheDeckHero) {
    ASSERT_NE(extraHero, 0);
    Enter("Contexts/MainMenu");
    Enter("Contexts/Deck");
    auto* list = DeckMenuManager::Instance()->_powersCardsContainers[0].Get();
    HeroCardVisual *deckTile = nullptr, *other = nullptr;
    for (int c = 0; c < list->GetTransform()->GetChildCount(); ++c) {
        auto* tile = list->GetTransform()->GetChild(c)->GetGameObject()->GetComponent<HeroCardVisual>();
        // Children without a hero tile, tiles with no hero yet and hidden tiles are skipped, since
        // the next line reads the hero's id and would have nothing to read it from.
        if (!tile || !tile->AssociatedHero() || !tile->GetGameObject()->IsActiveSelf()) continue;
        const int32_t id = tile->AssociatedHero()->GetUniqueIdHashCode();
        if (id == resources->GetCurrentDeck()->m_heroIdHashCode) deckTile = tile;
        if (id == extraHero) other = tile;
    }
    ASSERT_TRUE(deckTile && other);
    auto* panel = HeroDetailsPanel::Instance();
    ASSERT_NE(panel, nullptr);

    deckTile->Info();
    Frames(40);
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/HeroDetails");
    // This compares pointers, so the panel must show the very hero object the tile holds, not
    // merely one with the same id.
    EXPECT_EQ(panel->CurrentHero(), deckTile->AssociatedHero());
    EXPECT_FALSE(panel->_useBtn->IsActiveSelf());  // already the deck's hero
    EXPECT_EQ(panel->_badgeLevelValue->GetText(),
              std::to_string(resources->GetHeroLevel(deckTile->AssociatedHero()->GetUniqueIdHashCode())));
    // One active gauge per stat shown, each filled from its own stat.
    int active = 0;
    for (auto& gauge : panel->_uiStatsGauge) active += gauge->GetGameObject()->IsActiveSelf() ? 1 : 0;
    EXPECT_EQ(active, static_cast<int>(panel->GaugeStats().size()));
    // Without this, a panel with no stats and no active gauges would pass the comparison above as
    // 0 equals 0.
    EXPECT_GT(active, 0);
    for (size_t i = 0; i < panel->GaugeStats().size(); ++i) {
        const int32_t level = resources->GetHeroLevel(deckTile->AssociatedHero()->GetUniqueIdHashCode());
        const int32_t max = resources->GetGadgetsAndHeroesMaxLevel();
        // The level used for the next value is capped at the maximum. With a maximum of 9, level 3
        // is compared with 4, but level 9 with 9 again, so a fully raised hero never asks for the
        // values of a level 10.
        const auto triple = panel->StatValues(panel->GaugeStats()[i], level, std::min(level + 1, max), max);
        EXPECT_EQ(panel->_uiStatsGauge[i]->Values().current, triple.current) << i;
        EXPECT_EQ(panel->_uiStatsGauge[i]->_statValue->GetText(), std::to_string(triple.current)) << i;
    }
    // The details are left before the other hero's are opened, so the second Info call starts from
    // the collection as a player's would, and the context check after it cannot pass on the first
    // visit's state.
    panel->_context->RequestContextBack();
    Frames(40);

    other->Info();
    Frames(40);
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/HeroDetails");
    EXPECT_TRUE(panel->_useBtn->IsActiveSelf());
    // The flag is static, so it applies to the panel as a whole and outlives this test unless it
    // is put back. RefreshUI runs after the change so that the button is worked out again from the
    // new value.
    HeroDetailsPanel::CanEnableUseButton = false;
    panel->RefreshUI();
    EXPECT_FALSE(panel->_useBtn->IsActiveSelf());
    HeroDetailsPanel::CanEnableUseButton = true;
    // Calls the button's handler directly instead of tapping it. Using the hero must do two
    // things: send the change to the lobby and leave the details screen.
    panel->UseBtn();
    Frames(40);
    EXPECT_EQ(resources->GetCurrentDeck()->m_heroIdHashCode, extraHero);
    EXPECT_NE(contexts->CurrentContext(), "Contexts/HeroDetails");
}

// The main menu's compact loadout row (one row in the client, under the main menu's content).
DeckSelector* MainMenuDeckRow() {
    DeckSelector* found = nullptr;
    int rows = 0;
    for (auto* row : rt::FindObjectsOfType<DeckSelector>(true)) {
        ++rows;
        if (row->GetTransform()->GetParent()->GetGameObject()->GetName() == "MainMenuContent") found = row;
    }
    // The row counts only when it is the one DeckSelector in the scene, inactive ones included. If
    // a second exists anywhere, the result is null even though the right one was found, and the
    // callers' null checks stop their tests.
    return rows == 1 ? found : nullptr;
}

TEST_F(DeckScreenTest, PickingALockedLoadoutLeavesTheBadgeOnTheCurrentOne) {
    Enter("Contexts/MainMenu");
    auto* selector = MainMenuDeckRow();
    ASSERT_NE(selector, nullptr);
    ASSERT_TRUE(selector->GetGameObject()->IsActiveInHierarchy());
    ASSERT_EQ(selector->_deckSelectorElements.size(), 5u);
    auto* level = resources->GetCurrentPlayerLevelData();
    const int32_t usable = level ? level->DeckLoadoutCount() : -1;
    ASSERT_LT(usable, 5) << "the starting player must have a locked loadout";
    const int32_t current = resources->GetCurrentDeckIndex();
    // The badge takes an index from 0, while ActivateElement takes the loadout's number from 1.
    // ActivateElement(5) therefore concerns badge(4).
    auto badge = [&](size_t i) { return selector->_deckSelectorElements[i]->_bubble->IsActiveSelf(); };
    selector->ActivateElement(5);
    Frames(2);
    EXPECT_EQ(resources->GetCurrentDeckIndex(), current);
    EXPECT_TRUE(badge(static_cast<size_t>(current)));
    EXPECT_FALSE(badge(4));
    EXPECT_FALSE(selector->_deckSelectorElements[4]->_unlockedState->IsActiveSelf());
    // The current loadout's place holds the selected element, with its number.
    EXPECT_EQ(selector->_deckIndexText->GetText(), std::to_string(current + 1));
}

// A loadout usable at the player's level that the lobby still turns down (the record lacks that deck): the
// badge does not stay on it.
TEST_F(DeckScreenTest, AUsableLoadoutTheLobbyTurnsDownLeavesTheBadgeOnTheCurrentOne) {
    Enter("Contexts/MainMenu");
    auto* selector = MainMenuDeckRow();
    ASSERT_NE(selector, nullptr);
    auto* level = resources->GetCurrentPlayerLevelData();
    // The third loadout must be open at the player's level. Otherwise the pick could be turned
    // down for the level, as in the test before, and the lobby's own refusal would go untested.
    ASSERT_TRUE(level && level->DeckLoadoutCount() >= 3) << "the starting player must have three loadouts";
    // This is a reference into the offline lobby's own player, so shortening the list changes the
    // record the lobby answers from. A copy would leave it able to accept the pick.
    auto& decks = FakeMobileLobby::Instance().GetPlayer().m_decks;
    if (decks.size() > 2) decks.resize(2);
    const int32_t current = resources->GetCurrentDeckIndex();
    // With two decks left, indices 0 and 1 remain. The current one must be among them, or the cut
    // would have removed the deck the badge is expected to stay on.
    ASSERT_LT(current, 2);
    auto badge = [&](size_t i) { return selector->_deckSelectorElements[i]->_bubble->IsActiveSelf(); };
    selector->ActivateElement(3);
    Frames(2);
    EXPECT_EQ(resources->GetCurrentDeckIndex(), current);
    EXPECT_TRUE(badge(static_cast<size_t>(current)));
    EXPECT_FALSE(badge(2));
}

// Picking a usable loadout on the main menu's row: once the lobby accepts, the selected element moves into
// that loadout's place (22% of the row, the others 19.5% each) and the element it left shows again.
TEST_F(DeckScreenTest, TheMainMenuRowMovesTheSelectedElementToThePickedLoadout) {
    Enter("Contexts/MainMenu");
    auto* selector = MainMenuDeckRow();
    ASSERT_NE(selector, nullptr);
    auto* level = resources->GetCurrentPlayerLevelData();
    ASSERT_TRUE(level && level->DeckLoadoutCount() >= 3) << "the starting player must have three loadouts";
    // The positions checked below assume a move from the first place to the third, so the test
    // stops if the player starts on another loadout.
    ASSERT_EQ(resources->GetCurrentDeckIndex(), 0);
    auto* row = dynamic_cast<rt::RectTransform*>(selector->GetTransform());
    auto* selected = dynamic_cast<rt::RectTransform*>(selector->_selectedElement->GetTransform());
    auto element = [&](size_t i) { return selector->_deckSelectorElements[i].Get(); };
    // In the row's units, whatever the canvas's scale.
    const float scale = row->GetLossyScale().x;
    // Finds the left edge from the pivot's world position, then divides by the scale to return to
    // the row's units. With x = 300, width 200, scale 2 and pivot 0.5, it is (300 - 200 * 2 * 0.5)
    // / 2 = 50.
    auto left = [&](rt::RectTransform* r) {
        return (r->GetPosition().x - r->GetRect().width * scale * r->GetPivot().x) / scale;
    };
    const float width = row->GetRect().width;
    // With a row of zero width every expected width and offset below would be 0 too, and the
    // checks would pass on a row that had not been laid out.
    ASSERT_GT(width, 0.0f);

    selector->ActivateElement(3);
    Frames(2);
    ASSERT_EQ(resources->GetCurrentDeckIndex(), 2);
    EXPECT_EQ(selector->_deckIndexText->GetText(), "3");
    EXPECT_TRUE(element(0)->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(element(2)->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(element(2)->_bubble->IsActiveSelf());
    // The selected element takes the sibling index of the loadout it stands for, since a
    // horizontal layout places children in that order. With index 2, elements 0 and 1 come before
    // it.
    EXPECT_EQ(selected->GetSiblingIndex(), 2);
    EXPECT_NEAR(selected->GetRect().width, width * 0.22f, 1e-2);
    // Two ordinary elements lie to its left, so its edge is at 2 * 19.5% = 39% of the row.
    EXPECT_NEAR(left(selected) - left(row), width * 0.195f * 2, 1e-2);
    // These are the four elements still on show besides the selected one. Four times 19.5% is 78%,
    // and the selected element's 22% fills the row exactly.
    for (size_t i : {0u, 1u, 3u, 4u}) {
        auto* r = dynamic_cast<rt::RectTransform*>(element(i)->GetTransform());
        EXPECT_NEAR(r->GetRect().width, width * 0.195f, 1e-2) << i;
    }
    // The element after the selected one starts where that ends, at 39% + 22% = 61% of the row.
    // This catches a hidden element 2 that still takes up space.
    EXPECT_NEAR(left(dynamic_cast<rt::RectTransform*>(element(3)->GetTransform())) - left(row),
                width * (0.195f * 2 + 0.22f), 1e-2);
    EXPECT_TRUE(element(4)->_lockedState->IsActiveSelf());
}

TEST_F(DeckScreenTest, TouchingADeckCardOutsidePlacingOpensItsDetails) {
    Enter("Contexts/MainMenu");
    Enter("Contexts/Deck");
    auto* menu = DeckMenuManager::Instance();
    ASSERT_NE(menu, nullptr);
    auto tiles = StripTiles();
    ASSERT_EQ(tiles.size(), 8u);
    const auto before = *resources->GetCurrentDeck();
    menu->InfoCard(tiles[1]);
    Frames(40);
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/CardDetails");
    auto* panel = CardDetailsPanel::Instance();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->CurrentCard(), tiles[1]->AssociatedCard());
    ASSERT_NE(panel->_card_Level.Get(), nullptr);
    EXPECT_EQ(panel->_card_Level->GetText().empty(), false);
    // The same InfoCard call changes the deck in the placing mode, so the record is compared with
    // the copy made before to show that this touch only opened the details.
    EXPECT_TRUE(resources->GetCurrentDeck()->Equals(before));
    // The duplicates cost is drawn as a small copy of the card: its background, frame and art.
    auto* shown = panel->Tile();
    ASSERT_NE(shown, nullptr);
    struct Part {
        rt::Image* image;
        rt::Sprite* sprite;
    };
    for (const Part& part : {Part{panel->_duplicateBGIconImage.Get(), shown->GetAssociatedCardBackgroundSprite()},
                             Part{panel->_duplicateIconImage.Get(), shown->GetAssociatedCardBorderSprite()},
                             Part{panel->_duplicateCardIconImage.Get(), shown->GetAssociatedCardArtSprite()}}) {
        ASSERT_NE(part.image, nullptr);
        // Checked apart from the equality below, because a missing sprite on both sides would
        // compare equal and hide the fault.
        EXPECT_NE(part.sprite, nullptr);
        EXPECT_EQ(part.image->GetSprite(), part.sprite);
        // The three images must sit directly under the duplicate icon, so that they move, scale
        // and hide with it as one small card.
        EXPECT_EQ(part.image->GetTransform()->GetParent(), panel->_duplicateIcon->GetTransform());
    }

    // The shipped panel's success animation: the materials fly onto the tile, the tile flashes, the
    // experience flies to the status bar's level badge.
    panel->SimulateSuccess();
    // Both flags latch: once true they stay true. The flight and the flash come and go during the
    // animation, so they have to be sampled after each frame; the state at the end could not show
    // that they took place.
    bool flew = false, flashed = false;
    for (int frame = 0; frame < 300 && panel->IsAnimating(); ++frame) {
        Frames(1);
        for (auto& f : panel->_flyingResources) flew = flew || f->IsFlying();
        flashed = flashed || panel->_flashingEffectContainer->GetGameObject()->IsActiveSelf();
    }
    // Tells an animation that finished from one that merely used up the 300 frames of the loop.
    EXPECT_FALSE(panel->IsAnimating());
    EXPECT_TRUE(flew);
    EXPECT_TRUE(flashed);
    auto* bar = rt::FindObjectOfType<StatusBarManager>();
    ASSERT_NE(bar, nullptr);
    // The experience must fly to the object that carries the status bar's level text. Comparing
    // with the live bar shows that the panel found that one and not some other badge.
    EXPECT_EQ(panel->_xpTopBarBadge.Get(), bar->_levelText->GetGameObject());
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/CardDetails");
}

// Every whole-number value of a shipped card that changes with the level has a shipped gauge record, and
// every record names such a value.
TEST_F(DeckScreenTest, ShippedCardGaugeRecordsMatchTheShippedCardsValues) {
    // A set keeps each tag once however many cards use it, so a value found on three cards still
    // needs a single record.
    std::set<std::string> upgradable;
    for (const auto& [id, card] : cardsById_) {
        const auto* node = card->TaggedValues();
        if (!node) continue;
        for (const auto& entry : node->m_allTaggedValues)
            if (entry.IsUpgradable() &&
                CardModel::TaggedValuesNode::GetTaggedValuesType(entry) == CardModel::TaggedValueType::Int)
                upgradable.insert(entry.m_tag);
    }
    ASSERT_FALSE(upgradable.empty());
    std::set<std::string> recorded;
    for (const CardStatsGaugeInfo* info :
         ServicesManager::Get<CobbalEngine::Core::IAssetManager>()->GetAllCardStatsGaugeInfo())
        recorded.insert(info->m_taggedValueKey);
    // Comparing the two sets for equality tests both directions at once: a value without a record
    // and a record without a value each make them differ.
    EXPECT_EQ(recorded, upgradable);
}

// The hero details panel shows the shipped gauge records, each named in the player's language.
TEST_F(DeckScreenTest, HeroDetailsShowTheShippedGauges) {
    Enter("Contexts/MainMenu");
    Enter("Contexts/Deck");
    auto* menu = DeckMenuManager::Instance();
    ASSERT_NE(menu, nullptr);
    auto* localization = ServicesManager::Get<CobbalEngine::Core::ILocalizationManager>();
    // The checks stand in a lambda returning void because a fatal assertion needs that. A failed
    // one leaves the lambda and not the test, so the remaining gauges are still looked at.
    auto named = [&](UIStatsGauge& gauge) {
        ASSERT_NE(gauge.Info(), nullptr);
        const std::string key = gauge.Info()->m_statName_key.ToString();
        EXPECT_EQ(gauge._statName->GetText(), localization->GetLocalizedText(key));
        // If a missing translation gives back its key, the comparison above would pass with the
        // key on both sides. Requiring a text other than the key, and not empty, rules that out.
        EXPECT_NE(gauge._statName->GetText(), key);
        EXPECT_FALSE(gauge._statName->GetText().empty());
    };
    HeroCardVisual* deckHero = nullptr;
    auto* list = menu->_powersCardsContainers[0].Get();
    for (int c = 0; c < list->GetTransform()->GetChildCount(); ++c) {
        auto* tile = list->GetTransform()->GetChild(c)->GetGameObject()->GetComponent<HeroCardVisual>();
        if (tile && tile->AssociatedHero() &&
            tile->AssociatedHero()->GetUniqueIdHashCode() == resources->GetCurrentDeck()->m_heroIdHashCode)
            deckHero = tile;
    }
    ASSERT_NE(deckHero, nullptr);
    deckHero->Info();
    Frames(40);
    auto* panel = HeroDetailsPanel::Instance();
    ASSERT_EQ(contexts->CurrentContext(), "Contexts/HeroDetails");
    int heroGauges = 0;
    for (auto& gauge : panel->_uiStatsGauge)
        if (gauge->GetGameObject()->IsActiveSelf()) {
            ++heroGauges;
            named(*gauge);
        }
    EXPECT_GT(heroGauges, 0);
}

TEST_F(DeckScreenTest, InfoPopupOpensThroughItsContextWithTheRightLayout) {
    Enter("Contexts/MainMenu");
    auto* info = InfoPopupPanel::Instance();
    ASSERT_NE(info, nullptr);
    // The panel is opened by its own method and not with Enter, so OpenPanel itself has to ask for
    // the context. The later check on the context would fail if it just filled in the texts.
    info->OpenPanel("Title", "Nothing here yet", InfoPopupImage::None);
    Frames(40);
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/InfoPopup");
    EXPECT_EQ(info->_noImageInfoTxt->GetText(), "Nothing here yet");
    EXPECT_TRUE(info->_noImageLayout->IsActiveSelf());
    EXPECT_FALSE(info->_withImageLayout->IsActiveSelf());
    // The second call comes while the panel is already open, and no frame is stepped before the
    // checks. The switch from one layout to the other must therefore happen within the call.
    info->OpenPanel("Title", "Soon", InfoPopupImage::NewsComingSoon);
    EXPECT_EQ(info->_layoutImageInfoTxt->GetText(), "Soon");
    EXPECT_TRUE(info->_withImageLayout->IsActiveSelf());
    // The panel is an overlay: it is left by backing out of it.
    contexts->RequestContextBack();
    Frames(40);
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/MainMenu");

    // A currency the store does not sell: the yes button leads nowhere.
    auto* buy = BuyCurrencyPanel::Instance();
    ASSERT_NE(buy, nullptr);
    buy->OpenPanel(7);
    Frames(40);
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/BuyCurrency");
    // The panel still opens for the unknown id 7, but holds -1 as its currency. With that value
    // the yes button must not lead on, which the unchanged context 40 frames later confirms.
    EXPECT_EQ(buy->CurrencyId(), -1);
    buy->YesBtnClicked();
    Frames(40);
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/BuyCurrency");
}

TEST_F(DeckScreenTest, ChestScreensOpenThroughTheirContexts) {
    Enter("Contexts/MainMenu");
    auto* options = GameOptionsManager::Instance();
    // The offline client leaves the loot registry to the lobby's tables; load the shipped ones.
    if (InventoryItemLookUpTable::InventoryItems().empty()) {
        const LobbyData* data = LobbyData::Instance();
        ASSERT_TRUE(data && data->m_inventoryLookUpTable);
        // The list holds plain pointers, while the lobby data keeps the references to the assets.
        // It serves for the length of the load call and owns nothing.
        std::vector<const rt::TextAsset*> lists;
        for (const auto& list : data->m_leveledLists) lists.push_back(list.Get());
        InventoryItemLookUpTable::LoadAll(data->m_inventoryLookUpTable->text(), lists,
                                          data->m_stackDistributors.Get());
    }
    ASSERT_NE(InventoryItemLookUpTable::Find("Chest_Free"), nullptr);
    // The context takes no argument, so the chest is handed over through the shared options
    // object. It has to be set before Enter, or the panel would open without knowing which chest
    // to describe.
    options->CurrentChestId = "Chest_Free";
    Enter("Contexts/ChestInfo");
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/ChestInfo");
    auto* odds = rt::FindObjectOfType<ChestOddsPanel>();
    ASSERT_NE(odds, nullptr);
    EXPECT_EQ(odds->State(), MENU_STATE::Opened);
    bool anySection = false;
    // Which sections show depends on the chest's contents, so the test asks for at least one of
    // the four and does not tie itself to the shipped loot tables.
    for (auto* section : {&odds->_guaranteedCurrencySection, &odds->_chanceCurrencySection,
                          &odds->_guaranteedCardsSection, &odds->_chanceCardsSection})
        anySection = anySection || (*section)->IsActiveSelf();
    EXPECT_TRUE(anySection);
    odds->ClosePopup();
    Frames(40);
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/MainMenu");

    options->ChestsOpened = {"Chest_Free", "Chest_Free"};
    options->ChestTypeOpened = ChestType::Free;
    // The stacks go with the chests by position: two chests opened, two stacks. The first holds a
    // single reward and the second holds two, so both a chest with one reward and one with several
    // are played through.
    options->RewardsStacks = {{{"SOFT_CURRENCY", 10}}, {{"HARD_CURRENCY", 1}, {"RESOURCE_CARD_TIER1", 4}}};
    Enter("Contexts/OpenChest");
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/OpenChest");
    auto* chest = rt::FindObjectOfType<OpenChestPanel>();
    ASSERT_NE(chest, nullptr);
    // Plays the part of the player until the panel leaves its context by itself. The limit of 3000
    // frames turns a sequence that gets stuck into a failed check after the loop and not an
    // endless test.
    for (int frame = 0; frame < 3000 && contexts->CurrentContext() == "Contexts/OpenChest"; ++frame) {
        if (chest->IsChestTappable()) chest->OpenChest();
        CarousselScroll* caroussel = chest->_caroussel.Get();
        // The drag is sent only when there are rewards to move and the last slide has ended, one
        // per frame at most, so each gesture meets a caroussel that is at rest.
        if (caroussel->Count() > 0 && !caroussel->IsSliding()) {
            rt::PointerEventData drag;
            drag.delta = {0, 40};
            caroussel->OnDrag(drag);
        }
        Frames(1);
    }
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/MainMenu");
    // The options object is shared, so the opened chests, their rewards and the type are cleared
    // again. Left in place, they would still be there for the next code that reads it.
    options->ChestsOpened.clear();
    options->RewardsStacks.clear();
    options->ChestTypeOpened.reset();
}

TEST_F(DeckScreenTest, DeckSelectorPopupDrawsEveryLoadoutAndKeepsTheCurrentOnALockedPick) {
    Enter("Contexts/MainMenu");
    Enter("Contexts/DeckSelector");
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/DeckSelector");
    auto* popup = DeckSelectorPopupPanel::Instance();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->_deckSelectorElements.size(), 5u);
    auto* level = resources->GetCurrentPlayerLevelData();
    const int32_t usable = level ? level->DeckLoadoutCount() : -1;
    ASSERT_LT(usable, 5);
    const int32_t current = resources->GetCurrentDeckIndex();
    // Checks all five entries against one expected selection. Unlocking depends on the level alone
    // (i < usable) and the rest on the selection, so a locked entry still shows its use button and
    // can be picked in the step that follows.
    auto check = [&](int32_t selected) {
        for (int32_t i = 0; i < 5; ++i) {
            auto* e = popup->_deckSelectorElements[static_cast<size_t>(i)].Get();
            SCOPED_TRACE(i);
            EXPECT_EQ(e->IsUnlocked(), i < usable);
            EXPECT_EQ(e->IsSelected(), i == selected);
            EXPECT_EQ(e->_useBtn->IsActiveSelf(), i != selected);
            EXPECT_EQ(e->_selectedCheckIcon->IsActiveSelf(), i == selected);
            EXPECT_FLOAT_EQ(e->_deckIcon->GetTransform()->GetLocalScale().x, i == selected ? 1.333f : 1.f);
        }
    };
    check(current);
    popup->ActivateElement(5);
    Frames(3);
    EXPECT_EQ(resources->GetCurrentDeckIndex(), current);
    // Running the same check again after the refused pick shows that nothing moved: the check
    // icon, the hidden use button and the enlarged icon, 1.333 against 1, all stay with the
    // current entry.
    check(current);
}

TEST_F(DeckScreenTest, PlayerProfileShowsTheRecordWhileOpenAndSwitchesTabs) {
    Enter("Contexts/MainMenu");
    Enter("Contexts/PlayerProfile");
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/PlayerProfile");
    auto* profile = rt::FindObjectOfType<PlayerProfileMenu>();
    ASSERT_NE(profile, nullptr);
    EXPECT_TRUE(profile->FollowsRecord());
    EXPECT_EQ(profile->_levelTxt->GetText(), std::to_string(resources->GetCurrentPlayerLevel()));
    const auto all = resources->GetGadgets(CardSetType::AvailableGadgets);
    ASSERT_TRUE(all.has_value());
    EXPECT_EQ(profile->_cardsOwnedTxt->GetText(),
              std::to_string(resources->GetUnlockedGadgetsCount()) + "/" + std::to_string(all->size()));
    EXPECT_EQ(profile->_heroesOwnedTxt->GetText(), std::to_string(resources->GetUnlockedHeroesCount()) + "/" +
                                                       std::to_string(resources->GetAvailableHeroesCount()));
    EXPECT_EQ(profile->_currentTrophiesTxt->GetText(), std::to_string(resources->GetTrophies()));
    // Pairs each tab's method with the view it should show, as pointers to members, so the loop
    // can call any of them on the same profile and compare the views.
    struct Tab {
        void (PlayerProfileMenu::*show)();
        rt::Ref<rt::GameObject> PlayerProfileMenu::*view;
    };
    const std::vector<Tab> tabs = {
        {&PlayerProfileMenu::DisplayPVPTab, &PlayerProfileMenu::_pvpScrollView},
        {&PlayerProfileMenu::DisplayCampaignTab, &PlayerProfileMenu::_campaignScrollView},
        {&PlayerProfileMenu::DisplayAchievementsTab, &PlayerProfileMenu::_achievementScrollView},
        {&PlayerProfileMenu::DisplayGeneralTab, &PlayerProfileMenu::_generalScrollView}};
    for (const Tab& tab : tabs) {
        (profile->*tab.show)();
        // Every view is looked at after each switch, not only the new one, so a page left open
        // under another is caught as well.
        for (const Tab& other : tabs)
            EXPECT_EQ((profile->*other.view)->IsActiveSelf(), other.view == tab.view);
    }
    contexts->RequestContextBack();
    Frames(40);
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/MainMenu");
    // The search includes inactive objects because the menu is closed by now. If it still exists
    // it must have stopped following the record; if it is gone there is nothing to check.
    if (auto* closed = rt::FindObjectOfType<PlayerProfileMenu>(true)) {
        EXPECT_FALSE(closed->FollowsRecord());
    }
}

// The profile's tabs are one bar: a tapped tab shows its page, widens and takes the pressed look, and the
// marker follows it; the bar opens on the first tab.
TEST_F(DeckScreenTest, TheProfilesTabBarShowsTheTappedPageAndWidensItsTab) {
    Enter("Contexts/MainMenu");
    Enter("Contexts/PlayerProfile");
    auto* profile = rt::FindObjectOfType<PlayerProfileMenu>();
    ASSERT_NE(profile, nullptr);
    rt::Transform* bar = profile->GetTransform()->Find("PlayerProfileContent/Tabs");
    ASSERT_NE(bar, nullptr);
    auto* manager = bar->GetGameObject()->GetComponent<XButtonToggleBarManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->Buttons().size(), 4u);
    struct Tab {
        const char* name;
        const char* label;
        rt::Ref<rt::GameObject> PlayerProfileMenu::*page;
    };
    const Tab tabs[] = {{"GeneralTab", "General", &PlayerProfileMenu::_generalScrollView},
                        {"PvpTab", "Arena", &PlayerProfileMenu::_pvpScrollView},
                        {"CampaignTab", "Campaign", &PlayerProfileMenu::_campaignScrollView},
                        {"AchievementsTab", "Awards", &PlayerProfileMenu::_achievementScrollView}};
    auto check = [&](const Tab& chosen) {
        SCOPED_TRACE(chosen.name);
        for (const Tab& tab : tabs) {
            // The chosen tab is recognised by its address, so check must be given a reference to
            // an element of the tabs array. A copy with the same contents would match none of
            // them.
            EXPECT_EQ((profile->*tab.page)->IsActiveSelf(), &tab == &chosen) << tab.name;
            auto* rect = dynamic_cast<rt::RectTransform*>(bar->Find(tab.name));
            const float width = rect->GetAnchorMax().x - rect->GetAnchorMin().x;
            // The width is the span between the anchors, a share of the bar. One wide tab and
            // three narrow ones make 0.34 + 3 * 0.22 = 1, so the bar stays filled whichever tab is
            // chosen.
            EXPECT_NEAR(width, &tab == &chosen ? 0.34f : 0.22f, 1e-5f) << tab.name;
            EXPECT_EQ(bar->Find(std::string(tab.name) + "/Label")->GetGameObject()->GetComponent<rt::Text>()->GetText(),
                      tab.label);
        }
        auto* chosenRect = dynamic_cast<rt::RectTransform*>(bar->Find(chosen.name));
        auto* marker = dynamic_cast<rt::RectTransform*>(bar->Find("SelectedMarker"));
        EXPECT_FLOAT_EQ(marker->GetAnchorMin().x, chosenRect->GetAnchorMin().x);
        EXPECT_FLOAT_EQ(marker->GetAnchorMax().x, chosenRect->GetAnchorMax().x);
        EXPECT_EQ(manager->CurrentSelectedButton(), chosenRect->GetGameObject()->GetComponent<XButton>());
    };
    check(tabs[0]);
    // The order jumps about and ends on the first tab, so every tap picks a tab that is not yet
    // chosen, the bar is moved both to the right and to the left, and each tab is tapped once.
    for (const Tab* tab : {&tabs[2], &tabs[1], &tabs[3], &tabs[0]}) {
        // A fatal failure inside Tap returns only from that helper. The wrapper stops the test as
        // well, so check does not go on to report a page that was never tapped.
        ASSERT_NO_FATAL_FAILURE(Tap(bar->GetGameObject(), tab->name));
        check(*tab);
    }
}

// The profile's campaign page lists the first chapter's ship parts, each found once its tutorial is done and
// naming the chapter where it lies.
TEST_F(DeckScreenTest, TheProfilesCampaignPageShowsTheShipPartsFoundAndWhere) {
    Enter("Contexts/MainMenu");
    // Goes through the page twice: first with neither part found, then with one more finished
    // tutorial in the record. That tutorial must turn ShipPart1 to found and leave ShipPart2 as it
    // was.
    for (const bool firstFound : {false, true}) {
        SCOPED_TRACE(firstFound);
        if (firstFound) Record().m_completedTutorials.push_back(900);
        Enter("Contexts/PlayerProfile");
        auto* profile = rt::FindObjectOfType<PlayerProfileMenu>();
        ASSERT_NE(profile, nullptr);
        profile->DisplayCampaignTab();
        Frames(1);  // the page's parts start once shown
        for (const char* part : {"ShipPart1", "ShipPart2"}) {
            SCOPED_TRACE(part);
            rt::Transform* row = profile->GetTransform()->Find(
                std::string("PlayerProfileContent/Scroll/Content/Campaign/") + part);
            ASSERT_NE(row, nullptr);
            auto* element = row->GetGameObject()->GetComponent<ShipPartElement>();
            ASSERT_TRUE(element && element->_shipPartTutorial);
            const bool found = firstFound && std::string(part) == "ShipPart1";
            EXPECT_EQ(element->_foundState->IsActiveSelf(), found);
            EXPECT_EQ(element->_notFoundState->IsActiveSelf(), !found);
            EXPECT_EQ(element->_locationText->GetText(), "Chapter 1");
        }
        // Leaves the profile so that the second pass enters it anew, after the record has changed,
        // and does not read rows filled in by the first.
        contexts->RequestContextBack();
        Frames(40);
    }
}

TEST_F(DeckScreenTest, ADeckSlotWithNoCardHidesItsTileAndLeavesTheAverageToTheOthers) {
    auto& player = FakeMobileLobby::Instance().GetPlayer();
    // A reference into the lobby's record, so the bad id written below is what the deck screen
    // will read. It must be written before the screen is entered.
    auto& deck = player.m_decks[static_cast<size_t>(player.m_currentDeckIndex)];
    deck.m_cardIdHashCodes[5] = 12345;  // no card has this id
    // The capture has to exist before the contexts are entered, since the message is written while
    // the strip is drawn.
    rt::LogCapture log;
    Enter("Contexts/MainMenu");
    Enter("Contexts/Deck");
    const auto tiles = StripTiles();
    ASSERT_EQ(tiles.size(), 8u);
    // Exactly one message is wanted: none would hide the bad slot, and more would mean that it is
    // reported again on further redraws.
    EXPECT_EQ(log.Count("Deck slot 5 holds a card id with no card"), 1);
    std::vector<ProjectVantor::CardModel::Card*> others;
    for (size_t i = 0; i < tiles.size(); ++i) {
        EXPECT_EQ(tiles[i]->GetGameObject()->IsActiveSelf(), i != 5) << i;
        if (i != 5) others.push_back(tiles[i]->AssociatedCard());
    }
    // The expected label is computed from the seven remaining cards with the shared helper. A
    // strip that counted the empty slot as an eighth card of no cost would show a lower average.
    EXPECT_EQ(DeckDisplayManager::Instance()->_averageManaLabel->GetText(), Collection::AverageLabel(others));
}

TEST_F(DeckScreenTest, TheStatusBarOpensTheProfileAndTheDeckSelectorFromTheMainMenu) {
    const std::pair<std::string, std::string> buttons[] = {{"Bar/ProfileButton", "Contexts/PlayerProfile"},
                                                           {"Bar/DecksButton", "Contexts/DeckSelector"}};
    for (const auto& [path, context] : buttons) {
        SCOPED_TRACE(path);
        // Each round starts from the main menu again, because the round before it ended inside the
        // context its button opened.
        Enter("Contexts/MainMenu");
        ASSERT_EQ(contexts->CurrentContext(), "Contexts/MainMenu");
        auto* bar = rt::FindObjectOfType<StatusBarManager>();
        ASSERT_NE(bar, nullptr);
        Tap(bar->GetGameObject(), path);
        Frames(40);
        EXPECT_EQ(contexts->CurrentContext(), context);
    }
}

TEST_F(DeckScreenTest, AClaimedAchievementMovesFromTheProfilesAvailableListToTheCompletedOne) {
    auto* catalogue = Quests::AchievementsManager::Instance();
    const auto available = catalogue->GetAllAvailableAchievements(false);
    ASSERT_FALSE(available.empty());
    const AchievementDescription* target = available.front();
    auto& player = FakeMobileLobby::Instance().GetPlayer();
    // Brings the record to the state of a goal reached but not yet claimed: the progress equals
    // the amount asked for, and the quest is listed as redeemable. This is done before the profile
    // opens, so its row is built with the claim button showing.
    player.m_questValuesDictionary[target->m_questId] = target->m_amount;
    player.m_redeemableQuests.push_back(target->m_questId);
    const size_t completedBefore = catalogue->GetAllCompletedAchievements().size();
    Enter("Contexts/MainMenu");
    Enter("Contexts/PlayerProfile");
    auto* profile = rt::FindObjectOfType<PlayerProfileMenu>();
    ASSERT_NE(profile, nullptr);
    // Counts the rows on show, leaving out empty references and hidden rows. The parameter is
    // generic because the available and the completed lists hold different row types.
    auto shown = [](const auto& rows) {
        return std::count_if(rows.begin(), rows.end(),
                             [](const auto& r) { return r && r->GetGameObject()->IsActiveSelf(); });
    };
    ASSERT_EQ(shown(profile->_achievementElements), static_cast<long>(available.size()));
    EXPECT_EQ(shown(profile->_completedAchievements), static_cast<long>(completedBefore));
    AchievementElement* row = nullptr;
    for (const auto& r : profile->_achievementElements)
        if (r && r->AchievementData().m_achievement == target) row = r.Get();
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->_claimButton->IsActiveSelf());
    // New rows go first among the list's children, completed ones last.
    EXPECT_EQ(profile->_achievementElements.back()->GetTransform()->GetSiblingIndex(), 0);
    row->ClaimRewards();
    Frames(2);
    // Completing one may unlock the next of its chain: the rows follow the catalogue.
    ASSERT_EQ(catalogue->GetAllCompletedAchievements().size(), completedBefore + 1);
    // The expected number is asked for again and not taken as one less than before. With ten
    // available, claiming one that opens the next of its chain leaves ten, not nine.
    EXPECT_EQ(shown(profile->_achievementElements),
              static_cast<long>(catalogue->GetAllAvailableAchievements(false).size()));
    EXPECT_EQ(shown(profile->_completedAchievements), static_cast<long>(completedBefore + 1));
    for (const auto& r : profile->_achievementElements)
        if (r && r->GetGameObject()->IsActiveSelf()) {
            // Only rows on show are compared, since a hidden row may still hold the data of the
            // achievement it last displayed.
            EXPECT_NE(r->AchievementData().m_achievement, target);
        }
    // The completed row added last must be the one just claimed, recognised by its description.
    EXPECT_EQ(profile->_completedAchievements.back()->_nameText->GetText(), target->GetDescription());
}

}  // namespace
}  // namespace ProjectVantor::MobileLobby::Testing
