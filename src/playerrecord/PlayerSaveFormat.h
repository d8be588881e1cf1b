// The saved form of the player record: one JSON object without whitespace, keyed by field name. Writing
// first rebuilds m_questValues from the progress map; reading rebuilds the map from the list.
//
// A save is outside input: Read refuses (with the reason) text that is not JSON, a value of the wrong kind,
// a duplicate quest key, a set time that is not a calendar date, or counts and lists that break the record's
// invariants, so that no rule ever indexes past a list of a damaged save.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Player.h"

namespace ProjectVantor::Persistence {

struct PlayerSaveFormat {
    struct ReadResult {
        std::optional<Player> player;  // set on success
        std::string error;             // why the text was refused
    };

    // Also replaces player.m_questValues with one entry per progress value.
    static std::string Write(Player& player);
    static ReadResult Read(std::string_view text);
    // The first broken invariant of a record, empty when it holds them all.
    static std::string CheckInvariants(const Player& player);
};

}  // namespace ProjectVantor::Persistence
