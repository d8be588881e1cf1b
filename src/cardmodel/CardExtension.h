// Operations on cards: finding nodes, working copies, levelling and the mana test.
//
// Levelling changes the constants of a card's nodes in place: applied to a loaded asset it levels that
// asset; a working copy (CopyAndUpdateToLevel) gives a separately levelled card and leaves the asset as it
// is.
#pragma once

#include <memory>

#include "cardmodel/Card.h"

namespace ProjectVantor::CardModel {

class CardExtension {
public:
    // The first node of the card that is a T, or none.
    template <class T>
    static T* FindNode(const Card& card) {
        for (const auto& node : card.nodes)
            if (auto* found = dynamic_cast<T*>(node.get())) return found;
        return nullptr;
    }

    // A working copy of the card, owned by the caller; marked as a copy unless firstInitialization is set.
    static std::unique_ptr<Card> Copy(const Card& card, bool firstInitialization);
    static std::unique_ptr<Card> CopyAndUpdateToLevel(const Card& card, int32_t cardLevel);

    // Sets the card to a level from 1 to its max level: refreshes its per-level values, validates it and
    // evaluates what depends on them. Any other level is refused with a warning and changes nothing.
    // With force set the level bounds are worked out again first.
    static void UpdateToLevel(Card* card, int32_t cardLevel, bool force);

    // Whether the mana at hand pays the card's cost (false for a card without its info node).
    static bool CanBePlayedWithMana(const Card& card, float mana);
};

}  // namespace ProjectVantor::CardModel
