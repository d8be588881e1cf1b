// A special event's player bounds (SpecialEventRequirement) and its display record (SpecialEventDescription):
// name, start and end instants (UTC), duration, active and visible-to-all flags. Immutable once built.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace CobbalEngine::Core {
class IPlayerResourcesManager;
}

namespace ProjectVantor::SpecialEvents {

using DateTime = std::chrono::sys_seconds;
using TimeSpan = std::chrono::seconds;

class SpecialEventRequirement {
public:
    SpecialEventRequirement() = default;
    // Each bound through CheckRequirementValue; throws std::invalid_argument for a bound that is not an
    // integer, empty or "none".
    SpecialEventRequirement(std::string_view minPlayerLevel, std::string_view maxPlayerLevel,
                            std::string_view minHighestPlayerArena, std::string_view maxCurrentPlayerArena,
                            std::string_view minCampaignChapter);

    // -1 (no bound) for the empty text or "none" in any letter case, else the decimal integer.
    static int32_t CheckRequirementValue(std::string_view singleRequirement);
    // Every bound that is not -1 holds for the player (all inclusive).
    bool IsRequirementMet(CobbalEngine::Core::IPlayerResourcesManager& playerResources) const;

    int32_t m_minPlayerLevel = -1;
    int32_t m_maxPlayerLevel = -1;
    int32_t m_minHighestPlayerArena = -1;
    int32_t m_maxCurrentPlayerArena = -1;
    int32_t m_minCampaignChapter = -1;
};

class SpecialEventDescription {
public:
    SpecialEventDescription() = default;
    SpecialEventDescription(int32_t eventId, std::string eventName, SpecialEventRequirement eventRequirement,
                            DateTime startDate, TimeSpan duration, DateTime endDate, bool active,
                            bool visibleToAll);

    bool IsRequirementMet(CobbalEngine::Core::IPlayerResourcesManager& playerResources) const {
        return m_eventRequirement.IsRequirementMet(playerResources);
    }

    int32_t m_idNumber = 0;
    std::string m_eventName;
    SpecialEventRequirement m_eventRequirement;
    DateTime m_startDate{};
    TimeSpan m_duration{};
    DateTime m_endDate{};
    bool m_isActive = false;
    bool m_isVisibleToAll = false;
};

// "MM-dd-yyyy HH:mm" exactly, read as UTC; throws std::invalid_argument otherwise.
DateTime ParseEventDate(std::string_view text);
// "d.hh:mm" (days one or more digits, hours 00 to 23, minutes 00 to 59); throws std::invalid_argument
// otherwise.
TimeSpan ParseEventDuration(std::string_view text);

}  // namespace ProjectVantor::SpecialEvents
