// The deck screen's card grids and strips on the offline lobby: card faces, the filter popup, scrolling,
// new badges and the hero row.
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

// The card face a tile's widget draws: the card, its cost, its art and the rarity frame of its type, from
// the shipped slot template, with the widget's own input and animation off.
static void ExpectCardFace(SingleCardVisual* tile, const std::string& where) {
    // The helper runs for many tiles, so the trace puts the place into each failure message. A
    // fatal check here returns from the helper alone; the calling test goes on with its next tile.
    SCOPED_TRACE(where);
    ASSERT_NE(tile->AssociatedCard(), nullptr);
    CardWidgetView* widget = tile->Widget();
    ASSERT_NE(widget, nullptr) << "no card widget";
    auto* card = widget->GetGameObject()->GetComponent<View::CardDraggable>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetCard(), tile->AssociatedCard());
    // The widget is the same draggable card component that has its own input and animator. On a
    // tile both must be present but switched off, as the tile handles the touches itself.
    EXPECT_FALSE(card->IsEnabled());
    ASSERT_NE(card->_animator.Get(), nullptr);
    EXPECT_FALSE(card->_animator->IsEnabled());
    EXPECT_EQ(widget->GetTransform()->GetParent()->GetGameObject()->GetTag(), "Tutorial/SpecialCardName");
    const auto* info = tile->AssociatedCard()->CardInfo();
    ASSERT_NE(info, nullptr);
    ASSERT_NE(card->_costText.Get(), nullptr);
    EXPECT_EQ(card->_costText->GetText(), std::to_string(info->ManaCost()));
    ASSERT_NE(card->_cardImage.Get(), nullptr);
    EXPECT_NE(card->_cardImage->GetSprite(), nullptr) << "no art for " << info->CardVisual();
    // The frame is looked up in two steps: the card's type picks the visual element, then the
    // rarity is the index into that element's backgrounds. The size check below must come before
    // the indexing.
    const CardVisualElement* look = Collection::Assets()->GetCardVisualElement(info->GetCardType());
    ASSERT_NE(look, nullptr);
    const auto rarity = static_cast<size_t>(tile->AssociatedCard()->Rarity());
    ASSERT_LT(rarity, look->m_cardBackground.size());
    ASSERT_NE(card->_cardBorder.Get(), nullptr);
    // Checked apart from the comparison below, which would also pass if the border and the table
    // entry were both null.
    EXPECT_NE(card->_cardBorder->GetSprite(), nullptr);
    EXPECT_EQ(card->_cardBorder->GetSprite(), look->m_cardBackground[rarity].Get());
    EXPECT_EQ(card->_manaIcon->GetSprite(), look->m_manaIcon.Get());
}

// Goes through the places that draw a card tile: the strip, the owned and not-owned grids, the
// placing mode and the details panel. Each must draw the same face by the same rules.
TEST_F(DeckScreenTest, EveryShippedCardTileDrawsItsCardsFaceCostAndRarityFrame) {
    rt::LogCapture log;
    Enter("Contexts/MainMenu");
    Enter("Contexts/Deck");
    auto* menu = DeckMenuManager::Instance();
    ASSERT_NE(menu, nullptr);
    const auto strip = StripTiles();
    ASSERT_EQ(strip.size(), 8u);
    for (size_t i = 0; i < strip.size(); ++i) ExpectCardFace(strip[i], "strip slot " + std::to_string(i));
    const auto owned = ActiveTiles(menu->_unlockedGadgetsNotInCurrentDeck.Get());
    const auto notOwned = ActiveTiles(menu->_lockedGadgets.Get());
    // Empty grids would let the loops below pass without checking a tile, and front() needs an
    // element.
    ASSERT_FALSE(owned.empty());
    ASSERT_FALSE(notOwned.empty());
    for (auto* tile : owned) ExpectCardFace(tile, "owned grid");
    for (auto* tile : notOwned) ExpectCardFace(tile, "not-owned grid");
    // A card not owned is drawn grey, an owned one in colour.
    auto* greyCard = notOwned.front()->Widget()->GetGameObject()->GetComponent<View::CardDraggable>();
    ASSERT_NE(greyCard->_grayscaleMaterial.Get(), nullptr);
    // Grey comes from a material assigned to the art, and colour from having none assigned. A tile
    // that changes from not owned to owned therefore has to clear the material, not swap it for
    // another.
    EXPECT_EQ(greyCard->_cardImage->GetAssignedMaterial(), greyCard->_grayscaleMaterial.Get());
    auto* colourCard = owned.front()->Widget()->GetGameObject()->GetComponent<View::CardDraggable>();
    EXPECT_EQ(colourCard->_cardImage->GetAssignedMaterial(), nullptr);

    ASSERT_TRUE(StartPlacing(menu, owned.front()));
    // The card being placed is shown by the first child of the update manager, not by the grid
    // tile it was chosen from.
    auto* placing = menu->_cardUpdateManager->GetTransform()
                        ->GetChild(0)
                        ->GetGameObject()
                        ->GetComponent<SingleCardVisual>();
    ASSERT_NE(placing, nullptr);
    ExpectCardFace(placing, "placing tile");

    // Leaves the placing mode first, so that the details open from the plain collection.
    Enter("Contexts/DeckCollection");
    menu->InfoCard(strip[1]);
    Frames(40);
    ASSERT_EQ(contexts->CurrentContext(), "Contexts/CardDetails");
    auto* panel = CardDetailsPanel::Instance();
    ASSERT_NE(panel, nullptr);
    ExpectCardFace(panel->Tile(), "details panel");
    // The capture began before the screen opened, so this covers the icons asked for by all the
    // tiles above.
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.text.find("Could not find icon named Cards/"), std::string::npos) << line.text;
}

// A tile and its card widget find what they need without searching the scene: in a menu there is no match
// controller, and asking for one per tile made opening a grid grow with the square of its tiles.
TEST_F(DeckScreenTest, BuildingAGridsTilesWalksNoScene) {
    Enter("Contexts/MainMenu");
    Enter("Contexts/Deck");
    auto* menu = DeckMenuManager::Instance();
    ASSERT_NE(menu, nullptr);
    GadgetGridContainer* grid = menu->_unlockedGadgetsNotInCurrentDeck.Get();
    ASSERT_NE(grid, nullptr);
    // Remembered before the grid is emptied, to show that the rebuild brings back as many tiles.
    const size_t shown = ActiveTiles(grid).size();
    ASSERT_GT(shown, 0u);
    // Children are removed from the last to the first until none is left. The loop ends because an
    // immediate destroy lowers the child count at once; a deferred one would leave the count
    // unchanged and never finish.
    rt::Transform* t = grid->GetTransform();
    while (t->GetChildCount() > 0) rt::DestroyImmediate(t->GetChild(t->GetChildCount() - 1)->GetGameObject());
    // The counter keeps running, so only its growth over the rebuild matters. The reading is taken
    // after the destroys and before the refresh, and the one frame that follows is included so
    // that start-up work of the new tiles counts too.
    const uint64_t before = rt::SceneSearchVisits();
    grid->RefreshContainerVisual(std::nullopt);
    Frames(1);
    EXPECT_EQ(rt::SceneSearchVisits() - before, 0u);
    const auto rebuilt = ActiveTiles(grid);
    ASSERT_EQ(rebuilt.size(), shown);
    ExpectCardFace(rebuilt.front(), "rebuilt tile");
}

// The deck screen is made anew each time it opens: the grids of the next one refill the tiles the closed one
// left instead of making them again, and those tiles answer the new screen (its menu, its touches).
TEST_F(DeckScreenTest, AReopenedDeckScreenRefillsTheClosedOnesTilesAndTheyAnswerIt) {
    Enter("Contexts/MainMenu");
    // Counted from the main menu, so the difference is what opening the deck screen made, tiles
    // included. The second opening is measured from the same place.
    const size_t beforeFirst = rt::ObjectTable::Count();
    Enter("Contexts/Deck");
    const size_t madeFirst = rt::ObjectTable::Count() - beforeFirst;
    // The reference turns false once the screen is destroyed, where a plain pointer would dangle.
    // The tiles below are held the same way, so a destroyed tile shows up as an empty reference.
    rt::Ref<DeckMenuManager> first(DeckMenuManager::Instance());
    ASSERT_TRUE(first);
    std::vector<rt::Ref<SingleCardVisual>> closed;
    for (rt::Component* grid : {static_cast<rt::Component*>(first->_unlockedGadgetsNotInCurrentDeck.Get()),
                                static_cast<rt::Component*>(first->_lockedGadgets.Get())})
        for (SingleCardVisual* tile : ActiveTiles(grid)) closed.emplace_back(tile);
    ASSERT_GT(closed.size(), 1u);

    Enter("Contexts/MainMenu");
    ASSERT_FALSE(first) << "the deck screen outlived its context";
    const size_t beforeSecond = rt::ObjectTable::Count();
    Enter("Contexts/Deck");
    const size_t madeSecond = rt::ObjectTable::Count() - beforeSecond;
    auto* second = DeckMenuManager::Instance();
    ASSERT_NE(second, nullptr);
    const auto owned = ActiveTiles(second->_unlockedGadgetsNotInCurrentDeck.Get());
    const auto notOwned = ActiveTiles(second->_lockedGadgets.Get());
    // A set, because the tiles may come back in another order or in the other grid. Equal sizes,
    // together with each closed tile being found in the set, mean that the two groups are the
    // same.
    std::set<SingleCardVisual*> shown(owned.begin(), owned.end());
    shown.insert(notOwned.begin(), notOwned.end());
    ASSERT_EQ(shown.size(), closed.size());
    for (const auto& tile : closed) EXPECT_TRUE(tile && shown.count(tile.Get())) << "a tile was made again";
    // The screen itself is made again; its tiles (a few dozen objects each) are not.
    size_t tileObjects = 0;
    for (SingleCardVisual* tile : shown) {
        std::vector<rt::Component*> parts;
        std::vector<rt::Transform*> objects;
        // Inactive parts are counted too, since they would also have been made again.
        tile->GetComponentsInChildren(parts, true);
        tile->GetComponentsInChildren(objects, true);
        tileObjects += parts.size() + objects.size();
    }
    // If the first opening made 5000 objects and the tiles hold 3000 of them, the second may make
    // at most 2000. Making the tiles again would go over that limit.
    EXPECT_LE(madeSecond + tileObjects, madeFirst);
    // Each picture and text of a refilled tile takes touches as the template's does (the closing screen
    // had turned them off).
    const auto pathBelow = [](rt::Transform* t, rt::Transform* root) {
        // Names are put in front while walking up, so the result reads from the root down and
        // leaves out the root's own name. A graphic on the root itself gives an empty path.
        std::string path;
        for (; t && t != root; t = t->GetParent())
            path = t->GetGameObject()->GetName() + (path.empty() ? "" : "/") + path;
        return path;
    };
    // A tile is made from two templates: its own prefab, and the card slot cloned into it under
    // this path. The prefix tells which of them a graphic came from.
    const std::string slotPath = "CardSlotParent/CardSlot(Clone)/";
    size_t compared = 0;
    for (SingleCardVisual* tile : shown) {
        EXPECT_EQ(tile->CurrentMenuManager(), second);
        ExpectCardFace(tile, "refilled tile");
        std::vector<rt::Graphic*> graphics;
        tile->GetComponentsInChildren(graphics, true);
        for (rt::Graphic* graphic : graphics) {
            // For a graphic at "CardSlotParent/CardSlot(Clone)/Frame" the prefix is cut and
            // "Frame" is looked up in the slot prefab. Other paths are looked up whole in the card
            // prefab of the not-owned grid, which serves for the tiles of both grids.
            std::string path = pathBelow(graphic->GetTransform(), tile->GetTransform());
            const rt::GameObject* source = tile->_slotPrefab.Get();
            if (path.rfind(slotPath, 0) == 0)
                path = path.substr(slotPath.size());
            else
                source = second->_lockedGadgets->m_cardPrefab.Get();
            rt::Transform* original = source ? source->GetTransform()->Find(path) : nullptr;
            ASSERT_NE(original, nullptr) << path;
            auto* originalGraphic = original->GetGameObject()->GetComponent<rt::Graphic>();
            ASSERT_NE(originalGraphic, nullptr) << path;
            // Compared with the template rather than with true, because some graphics may be meant
            // to let touches through.
            EXPECT_EQ(graphic->GetRaycastTarget(), originalGraphic->GetRaycastTarget()) << path;
            ++compared;
        }
    }
    // Shows that the inner loop really ran, with more than one graphic per tile on average.
    EXPECT_GT(compared, shown.size());
    // The last proof is a real touch: the button of a refilled tile has to reach the new screen
    // and open the details.
    Tap(owned.front()->GetGameObject(), "InfoButton");
    Frames(40);
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/CardDetails");
}

// Follows the player's choices from the popup's controls to the tiles in the grids. The taps build
// on each other, so their order matters: sorting, then the locked filter, then the category, then
// Apply.
TEST_F(DeckScreenTest, TheFilterPopupOpensFromTheDeckScreenAndItsControlsReachTheGrids) {
    Enter("Contexts/MainMenu");
    Enter("Contexts/Deck");
    auto* menu = DeckMenuManager::Instance();
    ASSERT_NE(menu, nullptr);
    Tap(menu->GetGameObject(), "DeckContent/FiltersButton");
    Frames(40);
    ASSERT_EQ(contexts->CurrentContext(), "Contexts/DeckFilters");
    auto* popup = DeckFiltersPopup::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->State(), MENU_STATE::Opened);
    EXPECT_TRUE(popup->_checkboxAllImage->GetGameObject()->IsActiveSelf());

    rt::GameObject* root = popup->GetGameObject();
    // The first tap on a sorting button sorts descending and the second ascending. The arrow, the
    // button's third child, shows the direction with one of two sprites.
    Tap(root, "DeckFiltersContent/ButtonCost");
    EXPECT_EQ(popup->CurrentSorting(), Collection::SortingActivated::CostDesc);
    rt::GameObject* arrow = popup->_buttonCost->GetTransform()->GetChild(2)->GetGameObject();
    EXPECT_TRUE(arrow->IsActiveSelf());
    EXPECT_EQ(arrow->GetComponent<rt::Image>()->GetSprite(), popup->_arrowSortingArrowDown.Get());
    Tap(root, "DeckFiltersContent/ButtonCost");
    EXPECT_EQ(popup->CurrentSorting(), Collection::SortingActivated::CostAsc);
    EXPECT_EQ(arrow->GetComponent<rt::Image>()->GetSprite(), popup->_arrowSortingArrowUp.Get());

    // The locked checkbox and its arrow: the not-owned cards only.
    Tap(root, "DeckFiltersContent/CheckboxLocked");
    EXPECT_EQ(popup->Choice().locked, Collection::LockedFilter::Locked);
    EXPECT_FALSE(popup->_checkboxAllImage->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(popup->m_lockedText->GetText(), Collection::Localize("menu_filter_locked"));
    // The arrows move one category at a time. Right reaches Attack, one Left goes back to
    // Vigilance and another to Gadget, so the test ends on Gadget, the category expected in the
    // grid below.
    Tap(root, "DeckFiltersContent/CategoryRight");
    EXPECT_EQ(popup->Choice().category, Collection::CardCategory::Attack);
    EXPECT_EQ(popup->m_cardCategoryText->GetText(), Collection::Localize("menu_filter_attack"));
    Tap(root, "DeckFiltersContent/CategoryLeft");
    EXPECT_EQ(popup->Choice().category, Collection::CardCategory::Vigilance);
    Tap(root, "DeckFiltersContent/CategoryLeft");
    EXPECT_EQ(popup->Choice().category, Collection::CardCategory::Gadget);
    EXPECT_TRUE(popup->_checkboxAttackImage->GetGameObject()->IsActiveSelf());

    // Apply returns to the collection with the three choices in force together: Locked hides the
    // grid of owned cards, Gadget leaves traps and summons, and the cost sorting orders what
    // remains.
    Tap(root, "DeckFiltersContent/ApplyButton");
    Frames(40);
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/DeckCollection");
    EXPECT_FALSE(menu->_unlockedGadgetsNotInCurrentDeck->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(menu->_filtersActiveMarker->IsActiveSelf());
    const auto notOwned = ActiveTiles(menu->_lockedGadgets.Get());
    ASSERT_FALSE(notOwned.empty());
    // Starts below zero so that a first card of cost 0 passes. Equal neighbours are allowed: 2, 3,
    // 3, 5 passes, while 3, 2 fails.
    int32_t previousCost = -1;
    for (auto* tile : notOwned) {
        const auto* info = tile->AssociatedCard()->CardInfo();
        const auto type = info->GetCardType();
        EXPECT_TRUE(type == ProjectVantor::CardModel::CardType::Trap ||
                    type == ProjectVantor::CardModel::CardType::Summon)
            << tile->AssociatedCard()->NameKey();
        EXPECT_GE(info->ManaCost(), previousCost) << "cost ascending";
        previousCost = info->ManaCost();
    }
}

// Checks the two ways out in turn: closing the details goes back to the collection, and Back from
// there goes to the main menu.
TEST_F(DeckScreenTest, BackLeavesTheDeckScreenAndCloseLeavesTheCardDetails) {
    Enter("Contexts/MainMenu");
    Enter("Contexts/Deck");
    auto* menu = DeckMenuManager::Instance();
    ASSERT_NE(menu, nullptr);
    menu->InfoCard(StripTiles()[0]);
    Frames(40);
    ASSERT_EQ(contexts->CurrentContext(), "Contexts/CardDetails");
    auto* panel = CardDetailsPanel::Instance();
    Tap(panel->GetGameObject(), "CardDetailsContent/CloseButton");
    Frames(40);
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/DeckCollection");
    // The panel is asked through its menu base. It only has to have left the opened state, so a
    // panel still closing passes as well.
    auto* panelMenu = panel->GetGameObject()->GetComponent<AbstractMenu>();
    ASSERT_NE(panelMenu, nullptr);
    EXPECT_NE(panelMenu->State(), MENU_STATE::Opened);
    rt::Ref<DeckMenuManager> deck(menu);  // the screen may go with its context
    Tap(menu->GetGameObject(), "DeckContent/BackButton");
    Frames(40);
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/MainMenu");
    // Either outcome is right: the screen was destroyed with its context, or it is still there and
    // closed. The reference is tested first so that a destroyed screen is not asked for its state.
    EXPECT_TRUE(!deck || deck->State() == MENU_STATE::Closed);
}

TEST_F(DeckScreenTest, TheDetailsUseButtonPlacesTheCardAndTheExperienceBadgeDoesNot) {
    Enter("Contexts/MainMenu");
    Enter("Contexts/Deck");
    auto* menu = DeckMenuManager::Instance();
    const auto owned = ActiveTiles(menu->_unlockedGadgetsNotInCurrentDeck.Get());
    ASSERT_FALSE(owned.empty());
    // The tile comes from the grid of owned cards outside the deck, the kind of card that can be
    // put into it, so the use button has to show.
    menu->InfoCard(owned.front());
    Frames(40);
    ASSERT_EQ(contexts->CurrentContext(), "Contexts/CardDetails");
    auto* panel = CardDetailsPanel::Instance();
    ASSERT_TRUE(panel->_useButton->IsActiveSelf());
    // The experience badge is a badge, not a button.
    rt::GameObject* badge = panel->_xpBadge.Get();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->GetComponent<rt::Selectable>(), nullptr);
    Tap(panel->GetGameObject(), "CardDetailsContent/UseButton");
    Frames(40);
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/DeckCardUpdater");
    // The placing mode has to carry the card whose details were open, not just start.
    EXPECT_EQ(menu->_cardUpdateManager->GetCard(), owned.front()->AssociatedCard());
}

TEST_F(DeckScreenTest, TheScreenScrollsUntilDisabledAndLeavingItsContextTurnsItBackOn) {
    Enter("Contexts/MainMenu");
    Enter("Contexts/Deck");
    auto* menu = DeckMenuManager::Instance();
    rt::ScrollRect* scroll = menu->CurrentScrollRect();
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->IsEnabled());
    // The grids and the hero list are in the scrolled content, taller than the view.
    rt::RectTransform* content = scroll->GetContent();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(menu->_lockedGadgets->GetTransform()->GetParent(), content);
    // Lets the layout settle before the heights are read.
    Frames(2);
    EXPECT_GT(content->GetRect().height, scroll->GetViewport()->GetRect().height);
    menu->DisableScrolling();
    EXPECT_FALSE(scroll->IsEnabled());
    // A child context keeps the deck screen's context: still off.
    Enter("Contexts/DeckFilters");
    // Opening the popup must not undo the disabling, which lasts until the deck screen's own
    // context is left.
    EXPECT_FALSE(scroll->IsEnabled());
    // Leaving the screen's context (the screen is destroyed with it, so its message is sent directly).
    menu->OnContextLeave();
    EXPECT_TRUE(scroll->IsEnabled());
}

// The collection scrolls under a drag with an inertia that follows the drag's speed, and its scroll bar
// both shows and moves the position.
TEST_F(DeckScreenTest, TheCollectionScrollsWithItsDragsSpeedAndItsScrollBar) {
    Enter("Contexts/MainMenu");
    Enter("Contexts/Deck");
    auto* menu = DeckMenuManager::Instance();
    ASSERT_NE(menu, nullptr);
    auto* scroll = dynamic_cast<ScrollRectDeceleration*>(menu->CurrentScrollRect());
    ASSERT_NE(scroll, nullptr);
    auto* bar = dynamic_cast<XScrollbar*>(scroll->GetVerticalScrollbar());
    ASSERT_NE(bar, nullptr);
    Frames(2);
    // Taken from the viewport, which stays in place while its content moves, so the same start
    // point serves both drags.
    const rt::Vector2 middle = ScreenCentre(scroll->GetViewport());
    struct Case {
        float pixelsPerFrame, rate;
    };
    // The expected rate is the drag's speed over 40, as a share of the maximum. At 10 pixels per
    // frame that is 10 / 40, a quarter of the maximum; at 100 it would be 2.5 times the maximum,
    // so the rate stops at the maximum.
    for (const Case& c : {Case{10, 10 * scroll->_decelerationMax / 40}, Case{100, scroll->_decelerationMax}}) {
        SCOPED_TRACE(c.pixelsPerFrame);
        const float before = scroll->GetVerticalNormalizedPosition();
        MouseDrag(middle, {0, c.pixelsPerFrame}, 4);
        EXPECT_FLOAT_EQ(scroll->GetDecelerationRate(), c.rate);
        // The normalized position is 1 at the top and 0 at the bottom. Dragging the content up
        // shows what lies lower, so the value falls.
        EXPECT_LT(scroll->GetVerticalNormalizedPosition(), before) << "the content went up";
        EXPECT_NEAR(bar->GetValue(), scroll->GetVerticalNormalizedPosition(), 1e-4f);
    }
    Frames(60);  // the inertia dies out
    // Read only once the content is still; movement left from the drags above would mix with that
    // of the handle.
    const float before = scroll->GetVerticalNormalizedPosition();
    ASSERT_NE(bar->GetHandleRect(), nullptr);
    // The same upward direction as before with the opposite effect: the handle moves with the
    // pointer towards the top, so the position rises.
    MouseDrag(ScreenCentre(bar->GetHandleRect()), {0, 30}, 3);
    EXPECT_GT(scroll->GetVerticalNormalizedPosition(), before) << "the bar's handle dragged up shows the top";
    EXPECT_NEAR(bar->GetValue(), scroll->GetVerticalNormalizedPosition(), 1e-4f);
}

// A card the player has not looked at yet blinks its badge on its tile: the badge fades in and out again.
TEST_F(DeckScreenTest, ANewCardsBadgeBlinksOnItsTile) {
    // Marked before the screen is entered, so that the tile is built with the card already new.
    for (auto& card : Record().m_unlockedCards)
        if (card.m_idHashCode == extraCard) card.m_isNew = true;
    Enter("Contexts/MainMenu");
    Enter("Contexts/Deck");
    auto* menu = DeckMenuManager::Instance();
    ASSERT_NE(menu, nullptr);
    SingleCardVisual* tile = nullptr;
    // The tile is found by the card's hash, because its place in the grid depends on the sorting.
    for (auto* t : rt::FindObjectsOfType<SingleCardVisual>(false))
        if (t->AssociatedCard() && t->AssociatedCard()->GetUniqueIdHashCode() == extraCard) tile = t;
    ASSERT_NE(tile, nullptr);
    rt::Transform* badge = tile->GetTransform()->Find("New");
    ASSERT_NE(badge, nullptr);
    ASSERT_TRUE(badge->GetGameObject()->IsActiveInHierarchy());
    auto* image = badge->GetGameObject()->GetComponent<rt::Image>();
    ASSERT_NE(badge->GetGameObject()->GetComponent<AutoBlink>(), nullptr);
    // 0.3 s to appear, 0.3 s to fade, over and over: sampled every 16 ms over 0.64 s.
    float brightest = 0, last = image->GetColor().a;
    bool rose = false, fell = false;
    for (int k = 0; k < 40; ++k) {
        Frames(1);
        const float alpha = image->GetColor().a;
        brightest = std::max(brightest, alpha);
        // The margin of 0.001 keeps rounding from counting as a change. A fall counts only after a
        // rise: a badge caught while fading must come back and fade again, so one that fades once
        // and stays dark does not pass.
        rose = rose || alpha > last + 1e-3f;
        fell = fell || (rose && alpha < last - 1e-3f);
        last = alpha;
    }
    EXPECT_GT(brightest, 0.95f);
    EXPECT_TRUE(rose && fell) << "the badge fades in, then out";
}

// The counts over the cards and the heroes carry a badge while something of that kind is new.
TEST_F(DeckScreenTest, TheNewBadgesOverTheCardsAndHeroesFollowTheRecord) {
    // Sets the flag on each card, not just the extra one, so that no other new card can light the
    // badge. The heroes are all cleared for the same reason.
    for (auto& card : Record().m_unlockedCards) card.m_isNew = card.m_idHashCode == extraCard;
    for (auto& hero : Record().m_unlockedHeroes) hero.m_isNew = false;
    Enter("Contexts/MainMenu");
    Enter("Contexts/Deck");
    auto* menu = DeckMenuManager::Instance();
    ASSERT_NE(menu, nullptr);
    rt::GameObject* cards = menu->_newNotificationGadgetSelected.Get();
    rt::GameObject* heroes = menu->_newNotificationHeroesSelected.Get();
    ASSERT_NE(cards, nullptr);
    ASSERT_NE(heroes, nullptr);
    // The selected and unselected fields lead to one and the same object per kind, so checking one
    // of them covers both.
    EXPECT_EQ(menu->_newNotificationGadgetUnselected.Get(), cards);
    EXPECT_EQ(menu->_newNotificationHeroesUnselected.Get(), heroes);
    EXPECT_EQ(cards->GetTransform()->GetParent(), menu->_gadgetsFoundsLabel->GetTransform());
    EXPECT_EQ(heroes->GetTransform()->GetParent(), menu->_heroesFoundLabel->GetTransform());
    // A badge that should show is checked through its parents as well, since a hidden parent would
    // hide it. For one that should not show, its own flag is enough.
    EXPECT_TRUE(cards->IsActiveInHierarchy());
    EXPECT_FALSE(heroes->IsActiveSelf());

    ASSERT_FALSE(Record().m_unlockedHeroes.empty());
    // The record is turned round while the screen is open: no new card, one new hero. Both badges
    // have to follow on RefreshVisual alone, without the screen being opened again.
    for (auto& card : Record().m_unlockedCards) card.m_isNew = false;
    Record().m_unlockedHeroes.front().m_isNew = true;
    menu->RefreshVisual();
    EXPECT_FALSE(cards->IsActiveSelf());
    EXPECT_TRUE(heroes->IsActiveInHierarchy());
}

// The heroes' row tightens its spacing on narrow screens: the usual spacing down to phones of 9 by 16, then
// less and less, down to its least at 9 by 20.
TEST_F(DeckScreenTest, TheHeroesRowTightensOnNarrowScreens) {
    struct Case {
        int width, height;
        float spacing;
    };
    // The spacing falls from 24 to 4 as width over height goes from 0.5625 to 0.45. At 1080 x 2160
    // the ratio is 0.5, so 0.0625 / 0.1125 of the 20 units come off, which leaves about 12.9. 1080
    // x 2400 is exactly 0.45 and gives 4, and the wide window lies above the range and keeps 24.
    for (const Case& c : {Case{1080, 1920, 24}, Case{1080, 2160, 24 - 20 * (0.5625f - 0.5f) / 0.1125f},
                          Case{1080, 2400, 4}, Case{1920, 1080, 24}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // Set before the menus are entered. Going through the main menu closes the deck screen of
        // the case before, so each size is tested on a newly opened screen.
        rt::Screen::SetResolution(c.width, c.height);
        Enter("Contexts/MainMenu");
        Enter("Contexts/Deck");
        auto* menu = DeckMenuManager::Instance();
        ASSERT_NE(menu, nullptr);
        rt::Transform* row = menu->GetTransform()->Find("DeckContent/CollectionScroll/Viewport/Content/HeroesList");
        ASSERT_NE(row, nullptr);
        ASSERT_NE(row->GetGameObject()->GetComponent<SpacingForAspectRatioThreshold>(), nullptr);
        EXPECT_NEAR(row->GetGameObject()->GetComponent<rt::HorizontalLayoutGroup>()->GetSpacing(), c.spacing, 1e-3f);
    }
    // The resolution is shared by the whole program, so it is put back for the tests that follow.
    rt::Screen::Reset();
}

// The deck's eight cards stand in two rows of four, each as large on the screen as a collection card, so that
// their names and levels read in a 1280 x 720 window too; the strip, the hero's line and the collection below
// them do not overlap.
TEST_F(DeckScreenTest, TheDeckStripsCardsAreAsLargeAsTheCollectionsAndNothingOverlaps) {
    rt::Screen::SetResolution(1280, 720);
    Enter("Contexts/MainMenu");
    Enter("Contexts/Deck");
    struct Box {
        float x0, y0, x1, y1;
    };
    // Corner 0 is the bottom left and corner 2 the top right, so y0 is the lower edge and y1 the
    // upper one.
    auto box = [](const rt::Transform* t) {
        std::array<rt::Vector3, 4> c{};
        dynamic_cast<const rt::RectTransform*>(t)->GetWorldCorners(c);
        return Box{c[0].x, c[0].y, c[2].x, c[2].y};
    };
    // Two boxes are apart when they are separated along at least one axis. Half a unit of overlap
    // is allowed for rounding: a right edge at 100.4 against a left edge at 100 still counts as
    // apart, one at 101 does not.
    auto apart = [](const Box& a, const Box& b) {
        return a.x1 <= b.x0 + 0.5f || b.x1 <= a.x0 + 0.5f || a.y1 <= b.y0 + 0.5f || b.y1 <= a.y0 + 0.5f;
    };
    const auto tiles = StripTiles();
    ASSERT_EQ(tiles.size(), 8u);
    auto* menu = DeckMenuManager::Instance();
    ASSERT_NE(menu, nullptr);
    rt::Transform* content = menu->GetTransform()->Find("DeckContent/CollectionScroll/Viewport/Content");
    ASSERT_NE(content, nullptr);
    std::vector<SingleCardVisual*> owned;
    // Collects the active tiles anywhere in the scrolled content. The first one is the measure for
    // the strip's tiles.
    content->GetGameObject()->GetComponentsInChildren(owned, false);
    ASSERT_FALSE(owned.empty());
    const Box collectionTile = box(owned.front()->GetTransform());
    for (size_t i = 0; i < tiles.size(); ++i) {
        const Box b = box(tiles[i]->GetTransform());
        // Allows the strip's tiles to be 5% narrower: beside a collection tile 100 wide, 95 passes
        // and 94 does not.
        EXPECT_GE(b.x1 - b.x0, 0.95f * (collectionTile.x1 - collectionTile.x0)) << "tile " << i;
        // Starts after i, so each pair is compared once and no tile with itself: 28 pairs for the
        // 8 tiles.
        for (size_t j = i + 1; j < tiles.size(); ++j) {
            EXPECT_TRUE(apart(b, box(tiles[j]->GetTransform()))) << i << " and " << j;
            // The level labels are compared on their own, as a label may reach beyond the box of
            // its tile.
            EXPECT_TRUE(apart(box(tiles[i]->_cardLevel->GetTransform()), box(tiles[j]->_cardLevel->GetTransform())))
                << "levels of " << i << " and " << j;
        }
    }
    rt::Transform* frame = DeckDisplayManager::Instance()->GetTransform()->GetParent();
    const Box hero = box(frame->Find("HeroButton"));
    const Box strip = box(DeckDisplayManager::Instance()->GetTransform());
    const Box collection = box(menu->GetTransform()->Find("DeckContent/CollectionScroll"));
    // With y growing upwards, the lower edge of the strip must not be below the upper edge of the
    // hero's line, and the same holds between that line and the collection. Here no overlap at all
    // is allowed.
    EXPECT_GE(strip.y0, hero.y1) << "the strip reaches over the hero's line";
    EXPECT_GE(hero.y0, collection.y1) << "the collection reaches over the hero's line";
    rt::Screen::Reset();
}

TEST_F(DeckScreenTest, TheStripsHeroOpensTheHeroDetails) {
    Enter("Contexts/MainMenu");
    Enter("Contexts/Deck");
    auto* strip = DeckDisplayManager::Instance();
    ASSERT_NE(strip, nullptr);
    // The hero button is a sibling of the strip, so it is looked up from the strip's parent.
    Tap(strip->GetTransform()->GetParent()->GetGameObject(), "HeroButton");
    Frames(40);
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/HeroDetails");
    auto* panel = HeroDetailsPanel::Instance();
    ASSERT_NE(panel, nullptr);
    // Compared with the deck in the player's record, so the panel must show the hero in use and
    // not just some hero.
    EXPECT_EQ(panel->CurrentHero()->GetUniqueIdHashCode(), resources->GetCurrentDeck()->m_heroIdHashCode);
}

// A new player's deck cards and hero have the duplicates requirement of their next level, so no tile logs a
// missing one.
TEST_F(DeckScreenTest, TheStartingDeckReportsItsDuplicatesRequirements) {
    rt::LogCapture log;
    const auto* deck = resources->GetCurrentDeck();
    ASSERT_NE(deck, nullptr);
    for (int32_t id : deck->m_cardIdHashCodes) {
        // Both start at -1, so a lookup that leaves them unset fails the check below instead of
        // passing on a leftover value.
        int32_t owned = -1, required = -1;
        resources->GetGadgetsForUpgrade(id, owned, required);
        EXPECT_GT(required, 0) << "card " << id;
    }
    int32_t owned = -1, required = -1;
    resources->GetHeroesForUpgrade(deck->m_heroIdHashCode, owned, required);
    EXPECT_GT(required, 0);
    // The requirements were asked for directly above; now the tiles ask for them while the screen
    // is built. The capture has run since the start, so the last check covers both.
    Enter("Contexts/MainMenu");
    Enter("Contexts/Deck");
    EXPECT_FALSE(log.HasFragment("No duplicates count found"));
}

// Offline, the odds come from the shipped loot tables the offline lobby loads.
TEST_F(DeckScreenTest, ChestOddsListTheShippedOddsOffline) {
    // The panel shows the odds of the chest named here, so the id is set before its context is
    // entered.
    GameOptionsManager::Instance()->CurrentChestId = "Chest_Free";
    Enter("Contexts/MainMenu");
    Enter("Contexts/ChestInfo");
    auto* odds = rt::FindObjectOfType<ChestOddsPanel>();
    ASSERT_NE(odds, nullptr);
    ASSERT_EQ(odds->State(), MENU_STATE::Opened);
    // LL_Chest_Free: 20 - 40 soft currency always, 2 - 5 tier-1 card material half of the time.
    EXPECT_TRUE(odds->_guaranteedCurrencySection->IsActiveSelf());
    EXPECT_TRUE(odds->_guaranteedSoftCurrency->GetGameObject()->IsActiveSelf());
    // One label holds both parts, the chance with two decimals on the first line and the range of
    // amounts on the second.
    EXPECT_EQ(odds->_guaranteedSoftCurrency->m_text->GetText(), "100.00%\n20 - 40");
    EXPECT_TRUE(odds->_chanceCardMatSection->IsActiveSelf());
    EXPECT_TRUE(odds->_chanceCardMat1->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(odds->_chanceCardMat1->m_text->GetText(), "50.00%\n2 - 5");
    EXPECT_TRUE(odds->_guaranteedLabel->IsActiveSelf());
}

}  // namespace
}  // namespace ProjectVantor::MobileLobby::Testing
