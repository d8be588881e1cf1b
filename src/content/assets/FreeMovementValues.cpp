/*
 * Writes three numbers into the value objects a card already holds, in place.
 */
#include "FreeMovementValues.h"

#include "Log.h"
#include "cardmodel/targeting/InteractionNodes.h"

bool FreeMovementValues::Apply(ProjectVantor::CardModel::Card& card, float range, float speed, int32_t cost) {
    auto* interaction =
        dynamic_cast<ProjectVantor::CardModel::PathFindingInteractionNode*>(card.CardInteraction());
    // Both parts are checked before the first write, so a failed call leaves the card exactly as
    // it was.
    if (!interaction || !card.CardInfo()) {
        rt::Log::Error("The free-movement card " + card.GetUniqueID() +
                       " has no path-finding interaction; its values are not set");
        return false;
    }
    interaction->m_deltaXValue->SetValue(range);
    interaction->m_groundSpeed->SetValue(speed);
    card.CardInfo()->m_cost->SetValue(cost);
    return true;
}
