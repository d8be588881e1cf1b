// GameplayEventFactory: rebuilds a lobby event record from its JSON text as the record class of its kind
// (the plain GameplayEventData for PvEStagePlayed, Unknown and any value outside the enumeration).
#pragma once

#include <memory>
#include <string_view>

#include "GameplayEvent.h"
#include "GameplayEventData.h"

namespace ProjectVantor::MobileLobby::GameplayEvents {

class GameplayEventFactory {
public:
    // A fresh record; members missing from the text keep their defaults, members of the wrong kind too (with
    // a warning). Text that is not a JSON object yields nothing, after an error line.
    static std::unique_ptr<GameplayEventData> MakeGamePlayEvent(GameplayEvent gameplayEvent,
                                                                std::string_view data);
};

}  // namespace ProjectVantor::MobileLobby::GameplayEvents
