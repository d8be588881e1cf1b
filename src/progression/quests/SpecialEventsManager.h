// SpecialEventsManager: the catalogue of timed special events, by event name, filled from the shipped
// special-event table or from the lobby's records; it tells which events run now (active, open to the
// player or visible to all, strictly between start and end, UTC). Each load replaces the whole catalogue;
// a row that is too short is logged and skipped, a cell that does not parse or a repeated name ends the
// load there (logged; the events before it stay).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ScriptableSingleton.h"
#include "net/shared/UlmQuestStructs.h"
#include "progression/quests/SpecialEventDescription.h"

namespace ProjectVantor::SpecialEvents {

class SpecialEventsManager : public CobbalEngine::Core::Singleton<SpecialEventsManager> {
public:
    static constexpr int TABLE_COLUMNS = 22;

    void Initialize(std::string_view data);
    // An empty array changes nothing (warning).
    void RepopulateFromLobby(
        const std::vector<Kyr::Ulm::Messaging::UlmMessageStructs::MSSpecialEventsData>& lobbyData);

    // Names of the running events, in load order.
    std::vector<std::string> GetAllNameRunningSpecialEvent() const;
    // Null before any load or for an absent name.
    const SpecialEventDescription* GetSpecialEventDescriptionForId(std::string_view specialEventId) const;
    // All events in load order (empty before any load).
    const std::vector<std::unique_ptr<SpecialEventDescription>>& GetAllDailyDescriptions() const {
        return _specialEventDescriptions;
    }

private:
    void Add(std::unique_ptr<SpecialEventDescription> description);

    // Load order kept: the running list comes back in it.
    std::vector<std::unique_ptr<SpecialEventDescription>> _specialEventDescriptions;
};

}  // namespace ProjectVantor::SpecialEvents
