// The deck screens' fixture, compiled once for the program.
#include "DeckScreenFixture.h"

#include <filesystem>
#include <set>

#include "Paths.h"
#include "Resources.h"
#include "cardmodel/Hero.h"
#include "lobby/offline/lobby/FakeLobbyData.h"
#include "lobby/offline/service/FakeLobbyPlayerResourcesManager.h"
#include "menus/collection/DeckDisplayManager.h"
#include "menus/collection/DeckMenuManager.h"
#include "menus/collection/SingleCardVisual.h"
#include "progression/quests/QuestsRegistration.h"

namespace ProjectVantor::MobileLobby::Testing {

// Sets up the offline lobby for the deck screen tests and holds their shared helpers. The set-up
// boots the shipped menus, puts an asset service with the shipped cards and heroes in place of the
// booted one, marks the tutorial as done and gives the player one more card and hero. The helpers
// then open the screen, collect its tiles and start placing a card.
RT_OBJECT_JSON(ShippedAssets)
RT_OBJECT_JSON(TutorialDone)

void DeckScreenTest::BeforeTheBootScene() { Quests::ConnectQuestCatalogues(); }

void DeckScreenTest::SetUp() {
    // A fatal failure in the base set-up returns only from that function; the macro stops this one
    // too.
    ASSERT_NO_FATAL_FAILURE(ShippedMenusTest::SetUp());
    auto* assets = rt::CreateInstance<ShippedAssets>();
    // The gauge records of the booted asset service's configuration.
    auto* booted =
        dynamic_cast<ResourcesAssetManager*>(ServicesManager::Get<CobbalEngine::Core::IAssetManager>());
    ASSERT_NE(booted, nullptr);
    assets->_uiEditableDataManager = booted->_uiEditableDataManager;
    // Keyed again by id hash, the key by which the service is asked for cards.
    for (const auto& [id, card] : cardsById_) assets->cards[card->GetUniqueIdHashCode()] = card;
    for (const auto& entry : std::filesystem::directory_iterator(rt::Paths::ResourcesRoot() + "/Heroes"))
        if (auto* hero = rt::Resources::Load<CardModel::Hero>("Heroes/" + entry.path().stem().string()))
            assets->heroes[hero->GetUniqueIdHashCode()] = hero;
    ServicesManager::Instance()->RegisterService<CobbalEngine::Core::IAssetManager>(assets);
    ServicesManager::Instance()->RegisterService<CobbalEngine::Core::ITutorialManager>(
        rt::CreateInstance<TutorialDone>());
    // One more owned card, outside the deck.
    auto& player = FakeMobileLobby::Instance().GetPlayer();
    // A card of the game (not a hero's power card).
    std::set<int32_t> ofTheGame;
    // Null entries are skipped. The set is the filter for the extra card below.
    for (const auto& card : FakeLobbyData::Instance()->m_availableCards)
        if (card) ofTheGame.insert(card->GetUniqueIdHashCode());
    // The map runs in ascending hash order, so the same content and player give the same extra
    // card on each run: the lowest hash that is of the game, not owned and not the placeholder.
    for (const auto& [hash, card] : assets->cards) {
        if (!ofTheGame.contains(hash)) continue;
        bool owned = false;
        for (const auto& c : player.m_unlockedCards) owned = owned || c.m_idHashCode == hash;
        if (!owned && card->NameKey() != "A_W_Placeholder") {
            Persistence::Card extra;
            extra.m_idHashCode = hash;
            extra.m_level = FakeMobileLobby::Instance().GetCardStartingLevel(*card);
            player.m_unlockedCards.push_back(extra);
            extraCard = hash;
            break;
        }
    }
    // The field starts at 0, which here means that no card qualified.
    ASSERT_NE(extraCard, 0);
    // And one more owned hero.
    for (const auto& [hash, hero] : assets->heroes) {
        // Chosen as the card was, by the lowest hash not owned; extraHero stays 0 if the player
        // has them all.
        bool owned = false;
        for (const auto& h : player.m_unlockedHeroes) owned = owned || h.m_idHashCode == hash;
        if (!owned) {
            Persistence::Hero extra;
            extra.m_idHashCode = hash;
            // A hero starts at the starting level of its power card, or at 1 without one.
            extra.m_level = hero->PowerCard()
                                ? FakeMobileLobby::Instance().GetCardStartingLevel(*hero->PowerCard())
                                : 1;
            player.m_unlockedHeroes.push_back(extra);
            extraHero = hash;
            break;
        }
    }
    ASSERT_NE(dynamic_cast<FakeLobbyPlayerResourcesManager*>(resources), nullptr);
}

std::vector<SingleCardVisual*> DeckScreenTest::StripTiles() {
    std::vector<SingleCardVisual*> tiles;
    auto* strip = DeckDisplayManager::Instance();
    // Without a strip the list comes back empty, so callers check its size. Children that are not
    // card tiles are skipped.
    for (int c = 0; strip && c < strip->GetTransform()->GetChildCount(); ++c)
        if (auto* t =
                strip->GetTransform()->GetChild(c)->GetGameObject()->GetComponent<SingleCardVisual>())
            tiles.push_back(t);
    return tiles;
}

std::vector<SingleCardVisual*> DeckScreenTest::ActiveTiles(rt::Component* container) {
    std::vector<SingleCardVisual*> tiles;
    rt::Transform* t = container->GetTransform();
    // Asks for the tile's own active flag, so the tiles of a hidden container still count.
    for (int c = 0; c < t->GetChildCount(); ++c)
        if (auto* tile = t->GetChild(c)->GetGameObject()->GetComponent<SingleCardVisual>())
            if (tile->GetGameObject()->IsActiveSelf()) tiles.push_back(tile);
    return tiles;
}

DeckMenuManager* DeckScreenTest::OpenTheDeckScreen() {
    Enter("Contexts/MainMenu");
    Enter("Contexts/Deck");
    return DeckMenuManager::Instance();
}

::testing::AssertionResult DeckScreenTest::StartPlacing(DeckMenuManager* menu, SingleCardVisual* tile) {
    menu->UseCard(tile);
    // Gives the change of context time to finish before its name is read.
    Frames(40);
    const std::string context(contexts->CurrentContext());
    if (context == "Contexts/DeckCardUpdater") return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the screen is in " << context << ", not the placing mode";
}

}  // namespace ProjectVantor::MobileLobby::Testing
