/*
 * Reads the usable loadout count, fills in the unlock-level text and sends a loadout pick,
 * returning the badge number to show.
 */
#include "menus/collection/DeckLoadouts.h"

#include "engine/core/PlayerRequestRefusals.h"

namespace Collection {

int32_t UsableLoadouts() {
    auto* level = PlayerResources()->GetCurrentPlayerLevelData();
    return level ? level->DeckLoadoutCount() : -1;
}

std::string UnlockLevelText(int32_t level) {
    std::string text = Localize("menu_deck_unlock_level");
    // A text without {0} is returned unchanged.
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(level));
    return text;
}

int32_t PickLoadout(int32_t deckNumber) {
    using CobbalEngine::Core::RefusedRequest;
    auto* resources = PlayerResources();
    // Read before the request, which may change the index within the call.
    const int32_t current = resources->GetCurrentDeckIndex();
    // A lobby that answers at once may refuse during the call: the badge then stays where the record is.
    bool refused = false;
    auto token = CobbalEngine::Core::PlayerRequestRefusals::onRequestRefused().Subscribe(
        [&refused](RefusedRequest request, int32_t) {
            if (request == RefusedRequest::SetCurrentDeck) refused = true;
        });
    // Deck numbers are 1-based and record indices 0-based: deck 3 is sent as index 2.
    resources->SetCurrentDeckIndex(deckNumber - 1);
    if (refused) return resources->GetCurrentDeckIndex() + 1;
    return LoadoutShownAfterPick(deckNumber - 1, current, UsableLoadouts()) + 1;
}

}  // namespace Collection
