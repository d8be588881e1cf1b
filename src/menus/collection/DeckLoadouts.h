// What the loadout row (DeckSelector) and the loadout popup (DeckSelectorPopupPanel) share: the usable
// loadout count, the unlock level each element shows, and a pick, sent at once to the lobby.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Object.h"
#include "engine/core/UpgradesData.h"
#include "menus/collection/CollectionServices.h"
#include "menus/collection/DeckSelectorRules.h"

namespace Collection {

// The current player level's usable loadouts; -1 without level data.
int32_t UsableLoadouts();
// The localized "menu_deck_unlock_level" with the level.
std::string UnlockLevelText(int32_t level);
// Asks for loadout deckNumber (1-based) and returns the deck number whose badge shows: the current one
// when the pick is not usable or the lobby refused it at once. A later refusal is the caller's to show
// (PlayerRequestRefusals).
int32_t PickLoadout(int32_t deckNumber);

// Each element with a loadout unlocked at a later player level shows that level.
template <class Element>
void ShowUnlockLevels(const std::vector<rt::Ref<Element>>& elements) {
    auto* upgrades = PlayerResources()->GetUpgradesData();
    if (!upgrades) return;
    const auto levels =
        DeckUnlockLevels(upgrades->PlayerDataPerLevel(), static_cast<int32_t>(elements.size()));
    for (size_t i = 0; i < levels.size() && i < elements.size(); ++i)
        if (levels[i] > 0)
            if (auto* e = elements[i].Get()) e->SetUnlockLevel(levels[i]);
}

}  // namespace Collection
