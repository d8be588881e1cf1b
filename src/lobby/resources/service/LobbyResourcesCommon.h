// Small helpers the online player-resources service shares across its request groups.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/core/IAssetManager.h"
#include "engine/core/ServicesManager.h"
#include "net/core/KyEnum.h"
#include "playerrecord/SerializableDateTime.h"

namespace lobby_resources {

// A lobby time (Unix seconds, UTC) as the record stores it; times past the calendar end at 9999-12-31.
inline ProjectVantor::Persistence::SerializableDateTime FromUnixSeconds(uint64_t seconds) {
    constexpr uint64_t cLastCalendarSecond = 253402300799ull;
    if (seconds > cLastCalendarSecond) seconds = cLastCalendarSecond;
    return ProjectVantor::Persistence::SerializableDateTime(
        std::chrono::sys_seconds(std::chrono::seconds(static_cast<int64_t>(seconds))));
}

// The same, unset for 0 (completion and unlock times).
inline ProjectVantor::Persistence::SerializableDateTime FromUnixSecondsOrUnset(uint64_t seconds) {
    return seconds == 0 ? ProjectVantor::Persistence::SerializableDateTime{} : FromUnixSeconds(seconds);
}

// A status or enumeration value by name, or its number when it has none.
template <class E>
std::string NameOf(E value) {
    std::string_view name = Kyr::Mobile::Core::EnumName(value);
    return name.empty() ? std::to_string(static_cast<int64_t>(value)) : std::string(name);
}

// The asset service; null while no services manager runs.
inline CobbalEngine::Core::IAssetManager* Assets() {
    if (!CobbalEngine::Core::ServicesManager::HasInstance()) return nullptr;
    return CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IAssetManager>();
}

// A lobby answer handled: the main tasks' count of answers awaited goes down by one.
inline void RemoveIncomingTask() {
    if (CobbalEngine::Core::ServicesManager::HasInstance())
        CobbalEngine::Core::ServicesManager::Instance()->m_mainTasksManager.RemoveIncomingTask();
}

}  // namespace lobby_resources
