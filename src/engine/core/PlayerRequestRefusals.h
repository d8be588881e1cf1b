// PlayerRequestRefusals: the player-resources services raise here each request of the player that the lobby
// turns down, the record left as it was, so that a screen that showed the change ahead of the answer takes
// it back. Raised on the main thread, by the online service when the lobby's answer refuses, by the offline
// service when the offline lobby left the record unchanged (during the request's own call).
#pragma once

#include <cstdint>

#include "Event.h"

namespace CobbalEngine::Core {

enum class RefusedRequest : int32_t { SetCurrentDeck, UpgradeGadget, UpgradeHero };

struct PlayerRequestRefusals {
    // The request's kind, and the deck index or the card or hero id hash it named.
    static rt::Event<RefusedRequest, int32_t>& onRequestRefused() {
        static rt::Event<RefusedRequest, int32_t> event;
        return event;
    }
    static void Raise(RefusedRequest request, int32_t id) { onRequestRefused().Invoke(request, id); }
};

}  // namespace CobbalEngine::Core
