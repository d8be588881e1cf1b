// MapSectionExtension: what the chapter map and the fog-skip product read of a player's map-section record:
// its time left, its skip price, its fog entry and its chapter. A section id that names no chapter or fog
// entry gives no fog entry.
#pragma once

#include <cstdint>
#include <optional>

#include "gamedata/FogInfo.h"
#include "playerrecord/Player.h"

namespace MapSectionExtension {

using ProjectVantor::Persistence::MapSection;

// Whole seconds from now (UTC) to the unlock time, negative once passed; none when unlocked or untimed.
std::optional<int32_t> GetTimeLeftToUnlock(const MapSection& section);
std::optional<int32_t> GetUnlockPrice(const MapSection& section);
int32_t GetUnlockPrice(const MapSection& section, int32_t timeLeft);
FogInfo* GetFogInfo(const MapSection& section);
int32_t GetChapterIndex(const MapSection& section);

}  // namespace MapSectionExtension
