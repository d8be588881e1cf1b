// Registers the connection controllers, the connection popup and the match session services, and installs
// the session's reader of the current deck.
#pragma once

#include <cstdint>
#include <optional>

#include "session/services/PlayerLoadout.h"

namespace ProjectVantor::Session {

void RegisterSessionTypes();

// The configuration of a client without a lobby: the game scene's session slot (the production session's)
// creates the developer session, joined to the game server on 127.0.0.1:`port`. For the rest of the process;
// UseTheProductionSession goes back.
void PlayOnTheLocalServer(int32_t port);
void UseTheProductionSession();

// The player-resources service's current deck as the session sends it; empty without a deck.
std::optional<PlayerLoadout> ReadCurrentDeck();

}  // namespace ProjectVantor::Session
