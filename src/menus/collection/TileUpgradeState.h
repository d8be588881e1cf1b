// What a card or hero tile shows of its upgrade state: marker, duplicates counter, its text and fill, and
// whether the info button may be pressed. Pure: the tile reads the service, calls these, sets widgets.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "lobby/resources/service/PlayerResourcesTypes.h"

namespace Collection {

inline constexpr const char* kPlaceholderCardName = "A_W_Placeholder";

struct CardTileInput {
    bool hasCard = true;
    bool displayUpgrade = true;
    bool forceCounter = false;  // _displayCardCountWhenUpdating
    bool enableInfoButton = true;
    bool placeholder = false;  // name key "A_W_Placeholder"
    CardSetType type = CardSetType::AvailableGadgets;
    StoppedUpgradeReason reason = StoppedUpgradeReason::None;
    int32_t owned = 0;     // duplicates held (read only when the counter shows)
    int32_t required = 0;  // duplicates for the next level
};

struct TileUpgradeView {
    bool showLevel = false;  // the level text is rewritten
    bool showMarker = false;
    bool showCounter = false;
    std::string counterText;  // set when showCounter
    float fill = 0.f;         // set when showCounter, within [0, 1]
    bool infoClickable = false;
    bool missingRequirement = false;  // the "No duplicates count found" error is due
};

// Card tile: the whole upgrade part of a refresh, the info button included (so that no later step can make
// the placeholder's info button clickable again). A missing requirement hides the counter instead of leaving
// the text of the card shown before.
TileUpgradeView CardTileUpgrade(const CardTileInput& in);

struct HeroTileInput {
    bool hasHero = true;
    bool displayUpgrade = true;
    bool locked = false;
    StoppedUpgradeReason reason = StoppedUpgradeReason::None;
    int32_t owned = 0;
    int32_t required = 0;
};

TileUpgradeView HeroTileUpgrade(const HeroTileInput& in);

// owned / required within [0, 1]; 0 for a required count of 0 or less.
float DuplicatesFill(int32_t owned, int32_t required);
// "owned / required".
std::string DuplicatesText(int32_t owned, int32_t required);

inline bool Has(StoppedUpgradeReason set, StoppedUpgradeReason flag) {
    return (static_cast<int32_t>(set) & static_cast<int32_t>(flag)) != 0;
}

}  // namespace Collection
