// LobbyAuthenticationLink: what the connection popup needs of the platform authentication: whether an
// account is signed in, restarting the automatic sign-in, and the event raised each time the lobby has sent
// the player record after registration. The authentication controller installs itself with SetCurrent and
// clears the slot when it goes; with none installed nothing is authenticated and no event comes.
#pragma once

#include <string>

#include "Event.h"

namespace ProjectVantor::Session {

class LobbyAuthenticationLink {
public:
    virtual ~LobbyAuthenticationLink() = default;
    virtual bool IsAuthenticated() const = 0;
    // The signed-in platform user's id; empty when none.
    virtual std::string AuthenticatedUserId() const = 0;
    virtual void StartAutomaticAuthenticationFlow() = 0;
    virtual rt::Event<>& OnAuthenticatedWithLobby() = 0;

    static LobbyAuthenticationLink* Current() { return Slot(); }
    static void SetCurrent(LobbyAuthenticationLink* link) { Slot() = link; }

private:
    static LobbyAuthenticationLink*& Slot() {
        static LobbyAuthenticationLink* current = nullptr;
        return current;
    }
};

}  // namespace ProjectVantor::Session
