// GameContextExit: the way out of a broken match, shared by the match sessions: the contexts named in the
// session's data asset, and the requests that return to the menu of the match kind. Main thread only.
#pragma once

#include <string>

namespace CobbalEngine::Core {
class INetworkingManager;
}

namespace ProjectVantor::Session {

struct GameContextExit {
    std::string pvp, pve, pveMap, emptyScene;

    // Unregisters session when it is the registered one (which disposes it: nothing of it is read after),
    // then requests the empty scene and the menu of the match kind in the game options (the campaign map,
    // with the chapter screen below it, after a campaign stage; the PvP menu otherwise).
    void Leave(const CobbalEngine::Core::INetworkingManager* session) const;
};

}  // namespace ProjectVantor::Session
