// FakeLobbyData: the static content of the offline lobby, authored as the data asset
// "Singletons/FakeLobbyData": the balance tables the online lobby data holds too (starting values, cards,
// heroes and decks, the upgrade and level tables, the loot caps, the starting daily quests, the tab-separated
// reward, quest and arena tables, and the prices of the lobby-only products), with the available cards and
// heroes as assets.
#pragma once

#include <cstdint>
#include <vector>

#include "cardmodel/Card.h"
#include "cardmodel/Hero.h"
#include "engine/core/ScriptableSingleton.h"
#include "lobby/resources/LobbyBalanceTables.h"

class FakeLobbyData : public CobbalEngine::Core::ScriptableSingleton<FakeLobbyData>,
                      public LobbyBalanceTables {
    RT_OBJECT(FakeLobbyData, CobbalEngine::Core::ScriptableSingleton<FakeLobbyData>, "FakeLobbyData")
public:
    using CardRef = rt::Ref<ProjectVantor::CardModel::Card>;
    using HeroRef = rt::Ref<ProjectVantor::CardModel::Hero>;

    std::vector<CardRef> m_availableCards;
    std::vector<HeroRef> m_availableHeroes;
    std::vector<int32_t> m_cardsKeyHashCodes;  // with the tables' two lists: rarity and type per id hash

    // An editing aid, not called at run time: the three parallel lists are rebuilt from the available
    // cards, then the heroes' power cards (under the hero's id hash).
    void GenerateCardRarityLists();

    template <class V>
    void Reflect(V& v) {
        ScriptableSingleton<FakeLobbyData>::Reflect(v);
        ReflectTables(v);
        v("m_availableCards", m_availableCards);
        v("m_availableHeroes", m_availableHeroes);
        v("m_cardsKeyHashCodes", m_cardsKeyHashCodes);
    }
};
