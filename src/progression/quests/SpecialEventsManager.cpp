/*
 * Builds the list of timed events from a sheet's text or from lobby records and works out which of
 * them run at the moment of the call. Both loads clear the list and then pass one finished event
 * at a time to Add. A bad value and a repeated name both arrive as std::invalid_argument in the
 * load's catch, which ends it and keeps the events added so far. Whether an event runs is not
 * stored: it is worked out from the clock, the flags and the player's bounds on every query.
 */
#include "SpecialEventsManager.h"

#include <stdexcept>

#include "Clock.h"
#include "content/tables/Spreadsheet.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/debugging/Debug.h"
#include "progression/quests/QuestParsing.h"
#include "progression/quests/QuestServices.h"

namespace ProjectVantor::SpecialEvents {

using CobbalEngine::Debug;
using namespace std::chrono;

// The key is the event name, not the numeric id, so two events may share an id. The description
// must not be null, as it is read before it is stored.
void SpecialEventsManager::Add(std::unique_ptr<SpecialEventDescription> description) {
    if (GetSpecialEventDescriptionForId(description->m_eventName))
        throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                    description->m_eventName);
    _specialEventDescriptions.push_back(std::move(description));
}

void SpecialEventsManager::Initialize(std::string_view data) {
    // This destroys the old descriptions, so a pointer from GetSpecialEventDescriptionForId must
    // not be kept across a load.
    _specialEventDescriptions.clear();
    Spreadsheet sheet;
    sheet.Load(data);
    // Row 0 is not read as an event; a sheet with that row alone leaves the catalogue empty.
    for (int r = 1; r < sheet.GetNbRows(); ++r) {
        const auto& row = sheet.GetRow(r);
        // Guards the fixed indexes below, of which 21 is the highest. Unlike a bad cell, a short
        // row does not end the load.
        if (static_cast<int>(row.size()) < TABLE_COLUMNS) {
            Debug::LogError(fmt::format("[SpecialEventsManager] Row {} has {} cells, {} needed; skipped", r,
                                        row.size(), TABLE_COLUMNS));
            continue;
        }
        try {
            SpecialEventRequirement requirement(row[10], row[11], row[12], row[13], row[15]);
            DateTime start = ParseEventDate(row[3]);
            TimeSpan duration = ParseEventDuration(row[4]);
            DateTime end = ParseEventDate(row[5]);
            // The result is dropped here, as in the other bare parse calls below. They are there
            // for their exception: a bad cell in one of these columns ends the load just as one in
            // a stored column does.
            Quests::ParseInt(row[6]);
            ParseEventDuration(row[8]);
            bool active = Quests::ParseBool(row[9]);
            bool visible = Quests::ParseBool(row[14]);
            Quests::ParseInt(row[17]);
            ParseEventDuration(row[20]);
            Quests::ParseBool(row[21]);
            // Adding comes last, so a row that fails on any cell leaves nothing of itself in the
            // list.
            Add(std::make_unique<SpecialEventDescription>(Quests::ParseInt(row[0]), row[1], requirement,
                                                          start, duration, end, active, visible));
        } catch (const std::invalid_argument& e) {
            Debug::LogError(
                fmt::format("[SpecialEventsManager] Row {}: {}; the load stops here", r, e.what()));
            return;
        }
    }
}

void SpecialEventsManager::RepopulateFromLobby(
    const std::vector<Kyr::Ulm::Messaging::UlmMessageStructs::MSSpecialEventsData>& lobbyData) {
    // Tested before the clear below, so an empty message keeps the events already loaded.
    if (lobbyData.empty()) {
        Debug::LogWarning("No special events data sent from lobby");
        return;
    }
    _specialEventDescriptions.clear();
    // Instants beyond year 9999 are not dates.
    constexpr uint64_t kLastSecond = 253402300799ull;
    for (size_t i = 0; i < lobbyData.size(); ++i) {
        const auto& d = lobbyData[i];
        try {
            // Must come before the conversions to signed seconds: a huge unsigned value could turn
            // negative there. The limit itself, 9999-12-31 23:59:59 UTC, is still accepted.
            if (d.startDate > kLastSecond || d.endDate > kLastSecond || d.duration > kLastSecond)
                throw std::invalid_argument("an instant outside the representable dates");
            SpecialEventRequirement requirement(d.minPlayerLevel, d.maxPlayerLevel, d.minHighestPlayerArena,
                                                d.maxCurrentPlayerArena, d.minCampaignChapter);
            Add(std::make_unique<SpecialEventDescription>(
                static_cast<int32_t>(d.id), d.title, requirement, DateTime(seconds(d.startDate)),
                TimeSpan(static_cast<int64_t>(d.duration)), DateTime(seconds(d.endDate)), d.active,
                d.visibleToAll));
        } catch (const std::invalid_argument& e) {
            Debug::LogError(
                fmt::format("[SpecialEventsManager] Record {}: {}; the load stops here", i, e.what()));
            return;
        }
    }
}

std::vector<std::string> SpecialEventsManager::GetAllNameRunningSpecialEvent() const {
    std::vector<std::string> names;
    // May be null; then only events visible to all can be listed, because the bounds cannot be
    // tested.
    auto* resources = Quests::PlayerResources();
    // Read once, so that all events are judged at the same instant.
    const auto nowPrecise = rt::Clock::Current().UtcNow();
    for (const auto& e : _specialEventDescriptions) {
        if (!e->m_isActive) continue;
        // An event visible to all skips the bounds, but it must still be active and within its
        // dates.
        if (!e->m_isVisibleToAll && !(resources && e->IsRequirementMet(*resources))) continue;
        // Strictly after the start and strictly before the end, to the clock's own precision.
        if (!(nowPrecise > e->m_startDate && nowPrecise < e->m_endDate)) continue;
        names.push_back(e->m_eventName);
    }
    return names;
}

const SpecialEventDescription* SpecialEventsManager::GetSpecialEventDescriptionForId(
    std::string_view specialEventId) const {
    // A linear scan with an exact comparison, letter case included. Add relies on it to find
    // repeated names.
    for (const auto& e : _specialEventDescriptions)
        if (e->m_eventName == specialEventId) return e.get();
    return nullptr;
}

}  // namespace ProjectVantor::SpecialEvents
