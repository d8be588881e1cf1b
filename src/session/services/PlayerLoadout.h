// PlayerLoadout: the current deck as the session sends it (the hero's id hash, the cards' id hashes in deck
// order). The player-resources subsystem installs the reader of its current deck; without one the loadout
// is empty (hero 0, no cards) and the session says so in the log.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace ProjectVantor::Session {

struct PlayerLoadout {
    int32_t heroIdHashCode = 0;
    std::vector<int32_t> cardIdHashCodes;

    using Reader = std::function<std::optional<PlayerLoadout>()>;
    static Reader& CurrentDeckReader() {
        static Reader reader;
        return reader;
    }
};

}  // namespace ProjectVantor::Session
