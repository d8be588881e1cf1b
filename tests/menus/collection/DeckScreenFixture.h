// The deck and collection screens on the shipped content past the first-time tutorial: the shipped cards
// and heroes served by id, one more owned card and hero outside the deck.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "../ShippedMenusFixture.h"
#include "content/assets/ResourcesAssetManager.h"
#include "engine/core/NullTutorialManager.h"

class DeckMenuManager;
class SingleCardVisual;

namespace ProjectVantor::MobileLobby::Testing {

// The shipped cards and heroes by id hash (the booted bundle service has no bundles in tests).
class ShippedAssets final : public ResourcesAssetManager {
    RT_OBJECT(ShippedAssets, ResourcesAssetManager, "Tests.Collection.ShippedAssets")
public:
    std::map<int32_t, Card*> cards;
    std::map<int32_t, Hero*> heroes;
    Card* GetCardByUniqueIDHash(int32_t h) override { return cards.contains(h) ? cards[h] : nullptr; }
    Hero* GetHeroByUniqueIDHash(int32_t h) override { return heroes.contains(h) ? heroes[h] : nullptr; }
    template <class V>
    void Reflect(V& v) {
        ResourcesAssetManager::Reflect(v);
    }
};

// A player past the first-time tutorial.
class TutorialDone final : public CobbalEngine::Core::NullTutorialManager {
    RT_OBJECT(TutorialDone, NullTutorialManager, "Tests.Collection.TutorialDone")
public:
    bool HasCompletedTutorialOfType(TutorialType) override { return true; }
    template <class V>
    void Reflect(V& v) {
        NullTutorialManager::Reflect(v);
    }
};

class DeckScreenTest : public ShippedMenusTest {
protected:
    void BeforeTheBootScene() override;
    void SetUp() override;
    std::vector<SingleCardVisual*> StripTiles();
    // The active card tiles of a container (a grid of the collection), in order.
    static std::vector<SingleCardVisual*> ActiveTiles(rt::Component* container);
    // The deck screen entered from the main menu; nullptr when it did not open.
    DeckMenuManager* OpenTheDeckScreen();
    // The tile's card chosen for the deck (its Use): the screen in the placing mode, where the deck card
    // touched next takes it.
    ::testing::AssertionResult StartPlacing(DeckMenuManager* menu, SingleCardVisual* tile);
    int32_t extraCard = 0;
    int32_t extraHero = 0;
};

}  // namespace ProjectVantor::MobileLobby::Testing
