// What a new player reads on the collection's cards and the main menu's loadouts in a 1280 x 720 window: the
// card's name written in the player's language (the card's picture is the same in every language and carries
// no name), the upgrade mark's picture, a loadout not usable yet.
#include <algorithm>
#include <string>
#include <vector>

#include "DeckScreenFixture.h"
#include "GameObject.h"
#include "Resources.h"
#include "cardmodel/Card.h"
#include "engine/core/ILocalizationManager.h"
#include "menus/collection/CardDetailsPanel.h"
#include "menus/collection/CardWidgetView.h"
#include "menus/collection/DeckDisplayManager.h"
#include "menus/collection/DeckSelector.h"
#include "menus/collection/HeroCardVisual.h"
#include "menus/collection/HeroDetailsPanel.h"
#include "menus/collection/SingleCardVisual.h"
#include "menus/collection/UIStatsGauge.h"
#include "rendering/PixelImage.h"
#include "rendering/Texture2D.h"
#include "rendering/Screen.h"
#include "rendering/Sprite.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "view/input/CardDraggable.h"

namespace ProjectVantor::MobileLobby::Testing {
namespace {

using ProjectVantor::View::CardDraggable;

// Every card the deck screen shows (the deck's, the owned ones, the ones to find), and every shipped card on
// one of its tiles, in French: the French name inside its plate, no word broken, at least 10 pixels high at
// 1280 x 720.
TEST_F(DeckScreenTest, EveryCardTileNamesItsCardInThePlayersLanguageAtTheWindowsSize) {
    auto* localization = ServicesManager::Get<CobbalEngine::Core::ILocalizationManager>();
    localization->LoadLanguage(rt::SystemLanguage::French);
    int translated = 0;
    const auto readable = [&](UI::CardWidget* widget, const CardModel::Card* card, float minimumPixels) {
        rt::Text* name = widget->_nameText.Get();
        ASSERT_NE(name, nullptr) << "no name on the card";
        const std::string french = localization->GetLocalizedText(card->NameKey());
        SCOPED_TRACE(french);
        EXPECT_EQ(name->GetText(), french);
        EXPECT_NE(french, card->NameKey()) << "a text of the language";
        if (french != card->NameKey()) ++translated;
        const float pixels = name->GetCachedFontSize() * name->GetTransform()->GetLossyScale().y;
        EXPECT_GE(pixels, minimumPixels) << "the name is drawn too small to read";
        EXPECT_LE(name->GetTextLayout().LineCount(), 1 + std::count(french.begin(), french.end(), ' '))
            << "a word broken in two";
        EXPECT_LE(name->GetTextLayout().height, name->GetRectTransform()->GetRect().height + 1)
            << "the name runs out of its plate";
    };
    Enter("Contexts/MainMenu");
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        rt::Screen::SetResolution(width, height);
        Enter("Contexts/Deck");
        const float minimumPixels = 10.0f * static_cast<float>(height) / 720.0f;
        std::vector<SingleCardVisual*> tiles;
        for (SingleCardVisual* tile : rt::FindObjectsOfType<SingleCardVisual>(false))
            if (tile->AssociatedCard() && tile->Widget()) tiles.push_back(tile);
        ASSERT_GT(tiles.size(), 8u);
        for (SingleCardVisual* tile : tiles) {
            auto* widget = tile->Widget()->GetGameObject()->GetComponent<CardDraggable>();
            ASSERT_NE(widget, nullptr);
            readable(widget, tile->AssociatedCard(), minimumPixels);
        }
        // The deck strip's tiles, on every shipped card.
        SingleCardVisual* strip = StripTiles().front();
        auto* widget = strip->Widget()->GetGameObject()->GetComponent<CardDraggable>();
        for (const auto& [id, card] : cardsById_) {
            if (card->NameKey() == "A_W_Placeholder") continue;
            strip->Widget()->SetCard(card);
            Frames(1);
            readable(widget, card, minimumPixels);
        }
        Enter("Contexts/MainMenu");
    }
    EXPECT_GT(translated, 0);
    localization->LoadLanguage(rt::SystemLanguage::English);
    rt::Screen::Reset();
}

// The other menus' card widgets (a chest's reward, the guide's dragged card) write the name too.
TEST_F(DeckScreenTest, EveryShippedMenuCardWidgetHasItsNamePlate) {
    for (const char* prefab :
         {"Prefabs/Collection/CardSlot", "Prefabs/Collection/OpenChest", "Prefabs/Tutorial/TutorialUI"}) {
        SCOPED_TRACE(prefab);
        auto* root = rt::Resources::Load<rt::GameObject>(prefab);
        ASSERT_NE(root, nullptr);
        std::vector<CardDraggable*> widgets;
        root->GetComponentsInChildren(widgets, true);
        ASSERT_FALSE(widgets.empty());
        for (CardDraggable* widget : widgets) EXPECT_NE(widget->_nameText.Get(), nullptr);
    }
}

// A card or hero ready to upgrade shows the upgrade's picture, on every tile of the screen and on the deck's
// hero (a frame sprite there drew a plain dark square, the hero marker a portrait).
TEST_F(DeckScreenTest, EveryUpgradeMarkShowsTheUpgradePicture) {
    Enter("Contexts/MainMenu");
    Enter("Contexts/Deck");
    auto* picture = rt::Resources::Load<rt::Sprite>("Art/Icons/Upgrade");
    ASSERT_NE(picture, nullptr);
    std::vector<rt::Image*> marks;
    for (SingleCardVisual* tile : rt::FindObjectsOfType<SingleCardVisual>(true))
        if (tile->_upgradeImage) marks.push_back(tile->_upgradeImage->GetComponent<rt::Image>());
    auto* strip = DeckDisplayManager::Instance();
    ASSERT_TRUE(strip && strip->_upgradeVisual);
    marks.push_back(strip->_upgradeVisual->GetComponent<rt::Image>());
    ASSERT_GT(marks.size(), 9u);
    for (rt::Image* mark : marks) {
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->GetSprite(), picture) << mark->GetGameObject()->GetName();
    }
}

// A loadout not usable yet shows its lock and the level that unlocks it, readable, with no hero portrait under
// the words (the row read "Level 4 Level 5" over two portraits, as if they were the heroes' levels).
TEST_F(DeckScreenTest, ALoadoutNotUsableYetShowsItsUnlockLevelAlone) {
    rt::Screen::SetResolution(1280, 720);
    Enter("Contexts/MainMenu");
    auto* level = resources->GetCurrentPlayerLevelData();
    ASSERT_NE(level, nullptr);
    DeckSelector* row = nullptr;
    for (DeckSelector* selector : rt::FindObjectsOfType<DeckSelector>(false))
        if (selector->GetGameObject()->IsActiveInHierarchy()) row = selector;
    ASSERT_NE(row, nullptr);
    int locked = 0;
    for (size_t i = 0; i < row->_deckSelectorElements.size(); ++i) {
        DeckSelectorElement* element = row->_deckSelectorElements[i].Get();
        ASSERT_NE(element, nullptr);
        if (static_cast<int>(i) < level->DeckLoadoutCount() || !element->GetGameObject()->IsActiveInHierarchy())
            continue;
        SCOPED_TRACE(i);
        ++locked;
        ASSERT_TRUE(element->_lockedState && element->_levelText && element->_heroPortrait);
        EXPECT_TRUE(element->_lockedState->IsActiveInHierarchy());
        EXPECT_FALSE(element->_heroPortrait->GetGameObject()->IsActiveInHierarchy()) << "a portrait under the words";
        rt::Text* text = element->_levelText.Get();
        EXPECT_NE(text->GetText().find_first_of("0123456789"), std::string::npos) << text->GetText();
        const float pixels = text->GetCachedFontSize() * text->GetTransform()->GetLossyScale().y;
        EXPECT_GE(pixels, 10.0f) << "drawn too small to read";
        EXPECT_LE(text->GetTextLayout().height, text->GetRectTransform()->GetRect().height + 1) << text->GetText();
    }
    EXPECT_GT(locked, 0);
    rt::Screen::Reset();
}

// A deck card whose level changes (an upgrade from its details) reads its new level on the deck strip as soon
// as the record comes back, with no deck change; the strip raises no deck-redrawn event for it.
TEST_F(DeckScreenTest, TheDeckStripShowsACardsNewLevelWithoutADeckChange) {
    Enter("Contexts/MainMenu");
    Enter("Contexts/Deck");
    const auto tiles = StripTiles();
    ASSERT_EQ(tiles.size(), 8u);
    const int32_t id = tiles[0]->AssociatedCard()->GetUniqueIdHashCode();
    Persistence::Card* owned = nullptr;
    for (auto& card : Record().m_unlockedCards)
        if (card.m_idHashCode == id) owned = &card;
    ASSERT_NE(owned, nullptr);
    const int32_t before = resources->GetGadgetLevel(id);
    int redrawn = 0;
    auto token = DeckDisplayManager::DeckRedrawn().Subscribe([&redrawn] { ++redrawn; });
    owned->m_level = before + 1;
    resources->AddSoftCurrency(1);  // the record changed
    Frames(1);
    ASSERT_EQ(resources->GetGadgetLevel(id), before + 1);
    ASSERT_NE(tiles[0]->_cardLevel.Get(), nullptr);
    const std::string level = tiles[0]->_cardLevel->GetText();
    EXPECT_EQ(level.substr(level.rfind(' ') + 1), std::to_string(before + 1)) << level;
    EXPECT_EQ(redrawn, 0);
}

// An upgrade's sparkle grows to five times its size over the card and the panel for more than a second: its
// picture is mostly clear, rays and a small light, so the card and its numbers read through it (a panel's
// sprite there covered the card details with a large pale square).
TEST_F(DeckScreenTest, EveryUpgradeSparkleLeavesTheCardsDetailsReadable) {
    Enter("Contexts/MainMenu");
    Enter("Contexts/Deck");
    std::vector<rt::Image*> sparkles;
    for (CardDetailsPanel* panel : rt::FindObjectsOfType<CardDetailsPanel>(true))
        sparkles.push_back(panel->_sparkleImageEffect.Get());
    for (HeroDetailsPanel* panel : rt::FindObjectsOfType<HeroDetailsPanel>(true))
        sparkles.push_back(panel->_sparkleImageEffect.Get());
    for (UIStatsGauge* gauge : rt::FindObjectsOfType<UIStatsGauge>(true))
        sparkles.push_back(gauge->_sparkleImageEffect.Get());
    ASSERT_GE(sparkles.size(), 3u) << "the card's and the hero's panels and their gauges";
    for (rt::Image* sparkle : sparkles) {
        ASSERT_NE(sparkle, nullptr);
        SCOPED_TRACE(sparkle->GetGameObject()->GetName());
        ASSERT_NE(sparkle->GetSprite(), nullptr);
        ASSERT_NE(sparkle->GetSprite()->GetTexture(), nullptr);
        const rt::PixelImage* pixels = sparkle->GetSprite()->GetTexture()->GetDrawPixels();
        ASSERT_TRUE(pixels && !pixels->Empty());
        size_t covering = 0;
        for (uint32_t p : pixels->pixels) covering += (p >> 24) >= 128;
        EXPECT_LT(static_cast<float>(covering), 0.15f * static_cast<float>(pixels->pixels.size()))
            << "the sparkle covers what it grows over";
    }
}

}  // namespace
}  // namespace ProjectVantor::MobileLobby::Testing
