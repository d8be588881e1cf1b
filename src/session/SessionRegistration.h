// Registers the connection controllers, the connection popup and the match session services, and installs
// the session's reader of the current deck.
#pragma once

#include <optional>

#include "session/services/PlayerLoadout.h"

namespace ProjectVantor::Session {

void RegisterSessionTypes();

// The player-resources service's current deck as the session sends it; empty without a deck.
std::optional<PlayerLoadout> ReadCurrentDeck();

}  // namespace ProjectVantor::Session
