/*
 * Copies cards through the canvas save manager and changes a card's level in place by refreshing
 * its tagged values. The level update runs in a fixed order: range test, refresh of the outputs,
 * validation, then a change notice that starts from the values node.
 */
#include "cardmodel/CardExtension.h"

#include "Log.h"
#include "cardmodel/graph/CanvasSaveManager.h"
#include "cardmodel/graph/NodeFramework.h"

namespace ProjectVantor::CardModel {

std::unique_ptr<Card> CardExtension::Copy(const Card& card, bool firstInitialization) {
    NodeFramework::CheckInit(false);
    std::unique_ptr<NodeCanvas> canvas = CanvasSaveManager::CreateWorkingCopy(&card, false);
    // The cast is unchecked: it relies on a copy of a Card being a Card itself. Releasing first
    // hands sole ownership to the new pointer.
    std::unique_ptr<Card> copy(static_cast<Card*>(canvas.release()));
    if (copy && !firstInitialization) copy->SetIsCardCopy(true);
    return copy;
}

std::unique_ptr<Card> CardExtension::CopyAndUpdateToLevel(const Card& card, int32_t cardLevel) {
    std::unique_ptr<Card> copy = Copy(card, false);
    // A refused level is only logged, so the caller still receives the copy, with the values it
    // was copied with.
    UpdateToLevel(copy.get(), cardLevel, false);
    return copy;
}

void CardExtension::UpdateToLevel(Card* card, int32_t cardLevel, bool force) {
    if (!rt::IsAlive(card)) {
        rt::Log::Warning("Invalid refreshOutputs call - Trying to update to level " +
                         std::to_string(cardLevel) + " but the max level is 0");
        return;
    }
    TaggedValuesNode* values = card->TaggedValues();
    if (values && force) values->ValidateMaxAndCurrentLevel();
    // A card without tagged values counts as max level 0, so the range test refuses every level
    // and values is non-null after it.
    const int32_t max = values ? values->MaxLevel() : 0;
    const std::string& name = card->GetName();
    if (cardLevel < 1 || cardLevel > max) {
        rt::Log::Warning("Trying to update card " + name + " at level " + std::to_string(cardLevel) +
                         " but card's max level is " + std::to_string(max));
        return;
    }
    // A failed refresh is logged but doesn't stop the validation and the change notice below.
    if (!values->RefreshAllOutputs(cardLevel, false, name))
        rt::Log::Error("A problem occured while refreshing outputs for card " + name);
    card->Validate();
    card->OnNodeChange(values);
}

bool CardExtension::CanBePlayedWithMana(const Card& card, float mana) {
    CardInfoNode* info = card.CardInfo();
    // Equality is enough: a cost of 3 is paid by 3.0 mana but not by 2.9.
    return info && mana >= static_cast<float>(info->ManaCost());
}

}  // namespace ProjectVantor::CardModel
