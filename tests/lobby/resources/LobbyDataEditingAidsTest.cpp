// The static data's two editing aids on the shipped cards and heroes: the starting decks filled from the
// starting cards, and the card rarity lists rebuilt from the available cards and heroes' power cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "Application.h"
#include "ClientRegistration.h"
#include "FakeAssetManager.h"
#include "Resources.h"
#include "cardmodel/CardInfoNode.h"
#include "engine/core/ServicesManager.h"
#include "lobby/resources/LobbyData.h"

namespace {

using ProjectVantor::CardModel::Card;
using ProjectVantor::CardModel::Hero;

// Loads real cards and heroes from the resources, offers them through a fake asset service and
// runs the two fill methods of LobbyData on them. SetUp registers the types first, then creates
// the service, fills its maps and creates an empty LobbyData. The tests set the input lists, call
// one method and compare the output lists with the cards and heroes in their load order.
class LobbyDataEditingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectVantor::RegisterClientTypes();
        // The fake's type is registered before CreateInstance is asked for one below.
        rt::TypeRegistry::Register(FakeAssetManager::StaticType());
        app = std::make_unique<rt::Application>();
        assets = rt::CreateInstance<FakeAssetManager>();
        CobbalEngine::Core::ServicesManager::Instance()->RegisterService<CobbalEngine::Core::IAssetManager>(
            assets);
        // The order matters, since the tests pick cards by index: 0 is CARD_BLINK, 3 is
        // CARD_FIREBALL and 9, the last, is CARD_SPRINT.
        for (const char* name :
             {"CARD_BLINK", "CARD_BOMB_CRAWLER", "CARD_BUBBLE", "CARD_FIREBALL", "CARD_GRENADE",
              "CARD_MANA_WELL", "CARD_METEOR_SHOWER", "CARD_PLATING", "CARD_SPIKE_TRAP", "CARD_SPRINT"}) {
            Card* card = rt::Resources::Load<Card>(std::string("Cards/") + name);
            // A fatal failure in SetUp makes the framework skip the test body, so the tests can
            // use these pointers without checking them again.
            ASSERT_NE(card, nullptr) << name;
            cards.push_back(card);
            assets->cards[card->GetUniqueIdHashCode()] = card;
        }
        for (const char* name : {"Ivy", "Max"}) {
            Hero* hero = rt::Resources::Load<Hero>(std::string("Heroes/") + name);
            ASSERT_NE(hero, nullptr) << name;
            // The power card is checked but not added to the card map, so it can be reached
            // through its hero alone.
            ASSERT_NE(hero->PowerCard(), nullptr) << name;
            heroes.push_back(hero);
            assets->heroes[hero->GetUniqueIdHashCode()] = hero;
        }
        data = rt::CreateInstance<LobbyData>();
    }
    void TearDown() override {
        app.reset();
        // Destroys the objects behind the fixture's raw pointers, which is why nothing here
        // deletes them one by one.
        rt::ObjectTable::DestroyAll();
        rt::Resources::UnloadAll();
    }

    std::unique_ptr<rt::Application> app;
    FakeAssetManager* assets = nullptr;
    LobbyData* data = nullptr;
    std::vector<Card*> cards;
    std::vector<Hero*> heroes;
};

TEST_F(LobbyDataEditingTest, DeckITakesTheFirstHeroAndEightStartingCardsFromPositionI) {
    for (Card* card : cards) data->m_startingCards.emplace_back(card);
    for (Hero* hero : heroes) data->m_startingHeroes.emplace_back(hero);
    // Four decks from ten cards run off the end: deck 2 takes cards 2 to 9, and deck 3 takes 3 to
    // 9 and has nothing for its last slot.
    data->m_startingDecks.resize(4);
    data->m_startingDecks[1].m_deck = {LobbyData::CardRef(cards[9])};  // replaced, not kept
    data->FillStartingDecks();
    for (size_t d = 0; d < data->m_startingDecks.size(); ++d) {
        const auto& deck = data->m_startingDecks[d];
        EXPECT_EQ(deck.m_deckHero.Get(), heroes[0]) << "deck " << d;
        ASSERT_EQ(deck.m_deck.size(), 8u) << "deck " << d;
        for (size_t slot = 0; slot < 8; ++slot) {
            // Past the last card the slot is still there but empty: deck 3, slot 7 asks for index
            // 10 of 10. The deck keeps its size of eight and does not wrap round to the first
            // card.
            Card* expected = d + slot < cards.size() ? cards[d + slot] : nullptr;
            EXPECT_EQ(deck.m_deck[slot].Get(), expected) << "deck " << d << " slot " << slot;
        }
    }
}

TEST_F(LobbyDataEditingTest, RarityListsHoldTheAvailableCardsThenTheHeroesPowerCards) {
    // 12345 and 54321 belong to no added card or hero. They are left out without a gap, so the
    // three output lists stay in step.
    data->m_availableCardIdHashCodes = {cards[3]->GetUniqueIdHashCode(), 12345,
                                        cards[0]->GetUniqueIdHashCode()};
    data->m_availableHeroIdHashCodes = {heroes[1]->GetUniqueIdHashCode(), 54321};
    data->m_cardIdHashCodes = {1, 2, 3, 4};  // rebuilt, not appended to
    data->GenerateCardRarityLists();
    // The order is that of the id lists, not of loading: card 3 before card 0, then the power card
    // of the one known hero.
    const std::vector<Card*> expected = {cards[3], cards[0], heroes[1]->PowerCard()};
    ASSERT_EQ(data->m_cardIdHashCodes.size(), expected.size());
    ASSERT_EQ(data->m_rarityValues.size(), expected.size());
    ASSERT_EQ(data->m_typeValues.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(data->m_cardIdHashCodes[i], expected[i]->GetUniqueIdHashCode()) << i;
        EXPECT_EQ(data->m_rarityValues[i], expected[i]->CardInfo()->m_cardRarity) << i;
        EXPECT_EQ(data->m_typeValues[i], expected[i]->CardInfo()->m_cardType) << i;
    }
    EXPECT_EQ(data->m_typeValues[2], ProjectVantor::CardModel::CardType::Hero);
}

// The shipped lobby record offers a hero's power card through its hero only: listed among the available cards
// too, the collection would count each power as a card to be found and the rarity lists would hold it twice.
TEST_F(LobbyDataEditingTest, TheShippedRecordOffersEachPowerCardOnlyThroughItsHero) {
    auto* shipped = rt::Resources::Load<LobbyData>("Singletons/LobbyData");
    ASSERT_NE(shipped, nullptr);
    Hero* zed = rt::Resources::Load<Hero>("Heroes/Zed");
    ASSERT_NE(zed, nullptr);
    // Zed is not among the heroes of SetUp, so the service has to be told about him here.
    assets->heroes[zed->GetUniqueIdHashCode()] = zed;
    for (Card* power : {heroes[0]->PowerCard(), heroes[1]->PowerCard(), zed->PowerCard()}) {
        ASSERT_NE(power, nullptr);
        // With the power cards known to the service, one wrongly listed among the available cards
        // would be resolved and counted twice below, not dropped as unknown.
        assets->cards[power->GetUniqueIdHashCode()] = power;
    }
    // With an empty list the count of 0 below would hold without proving anything.
    ASSERT_FALSE(shipped->m_availableCardIdHashCodes.empty());
    shipped->GenerateCardRarityLists();
    for (Hero* hero : {heroes[0], heroes[1], zed}) {
        const int32_t power = hero->PowerCard()->GetUniqueIdHashCode();
        EXPECT_EQ(std::count(shipped->m_availableCardIdHashCodes.begin(),
                             shipped->m_availableCardIdHashCodes.end(), power),
                  0)
            << hero->PowerCard()->NameKey();
        // Exactly one: 0 would mean that the hero's power card is lost, 2 that it came in both
        // ways.
        EXPECT_EQ(std::count(shipped->m_cardIdHashCodes.begin(), shipped->m_cardIdHashCodes.end(), power), 1)
            << hero->PowerCard()->NameKey();
    }
}

}  // namespace
