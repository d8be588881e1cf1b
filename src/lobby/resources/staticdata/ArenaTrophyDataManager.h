// The arena trophy table: one record per arena, by position (arena ids count from 1). Built from the shipped
// table text and replaced whole by the lobby's arena payload.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "net/shared/UlmStaticDataStructs.h"

struct ArenaTrophyData {
    int32_t m_arenaId = 0;
    float m_winBase = 0.f;
    float m_lossBase = 0.f;
    float m_winMultiplier = 0.f;
    float m_lossMultiplier = 0.f;
    int32_t m_minTrophies = 0;
    int32_t m_demoteTrophies = 0;
    int32_t m_minWin = 0;
    int32_t m_maxWin = 0;
    int32_t m_minLoss = 0;
    int32_t m_maxLoss = 0;
    bool operator==(const ArenaTrophyData&) const = default;
};

class ArenaTrophyDataManager {
public:
    ArenaTrophyDataManager() = default;
    // From the table text: a header row, then one arena per row. A row that does not parse is logged and
    // left out.
    explicit ArenaTrophyDataManager(std::string_view tableText);

    void RepopulateFromLobby(
        const std::vector<Kyr::Ulm::Messaging::UlmMessageStructs::MSArenaTrophyData>& records);

    // The arena at position arenaId - 1; null outside the table.
    const ArenaTrophyData* GetArenaData(int32_t arenaId) const;
    int32_t GetTopArenaId() const { return static_cast<int32_t>(_arenaList.size()); }
    const std::vector<ArenaTrophyData>& Arenas() const { return _arenaList; }

private:
    std::vector<ArenaTrophyData> _arenaList;
};
