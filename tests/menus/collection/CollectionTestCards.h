// Small cards built from their asset text, for the collection tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cardmodel/Card.h"
#include "cardmodel/CardModelAssets.h"
#include "cardmodel/CardModelRegistration.h"

namespace CollectionTest {

// Turns a few numbers per card into real card objects: each spec is written out as JSON with a
// single info node, and the card reader parses that text. A set registers the card types first,
// then owns the cards it made and lends plain pointers to them in the order of the specs.
struct CardSpec {
    const char* name;
    int cost;
    int rarity;
    int arena;
    int type;
};

inline std::unique_ptr<ProjectVantor::CardModel::Card> MakeCard(const CardSpec& s) {
    // The name goes into the text unescaped, so it must hold no quote or backslash. A card "A"
    // gets the node id "id_A".
    const std::string json =
        std::string(R"({"$type": "ProjectVantor.CardModel.Card", "_cardName": ")") + s.name +
        R"(", "nodes": [{"kind": "CardInfoNode", "name": "Card info", "m_uniqueID": "id_)" + s.name +
        R"(", "m_cardType": )" + std::to_string(s.type) + R"(, "m_cardRarity": )" + std::to_string(s.rarity) +
        R"(, "m_arena": )" + std::to_string(s.arena) + R"(, "m_cost": )" + std::to_string(s.cost) + R"(}]})";
    return ProjectVantor::CardModel::CardModelAssets::ReadCard(json, s.name);
}

struct CardSet {
    // Owns what list points to, so those pointers last as long as the set.
    std::vector<std::unique_ptr<ProjectVantor::CardModel::Card>> owned;
    std::vector<ProjectVantor::CardModel::Card*> list;
    explicit CardSet(std::initializer_list<CardSpec> specs) {
        ProjectVantor::CardModel::RegisterCardModelTypes();
        for (const CardSpec& s : specs) {
            owned.push_back(MakeCard(s));
            list.push_back(owned.back().get());
        }
    }
};

inline std::vector<std::string> Names(const std::vector<ProjectVantor::CardModel::Card*>& list) {
    std::vector<std::string> out;
    // A null entry becomes "-" and so keeps its position.
    for (auto* c : list) out.push_back(c ? c->NameKey() : "-");
    return out;
}

}  // namespace CollectionTest
