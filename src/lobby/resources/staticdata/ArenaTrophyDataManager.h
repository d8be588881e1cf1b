// The PvP arenas, one row per arena numbered from 1 in table order: the trophies needed to enter each and
// the count at or below which the player drops out of it. Built from the arena trophy table text; a row
// with a bad cell reads that cell as 0 (logged by the table reader).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

struct ArenaTrophyData {
    int32_t m_arenaId = 0;
    float m_winBase = 0;
    float m_lossBase = 0;
    float m_winMultiplier = 0;
    float m_lossMultiplier = 0;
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
    // Header row first; columns arenaId, winBase, winMultiplier, lossBase, lossMultiplier, minTrophies,
    // demoteTrophies, minWin, maxWin, minLoss, maxLoss.
    explicit ArenaTrophyDataManager(std::string_view tableText);

    // The arena at position arenaId - 1 (m_arenaId is not consulted); null outside the table.
    const ArenaTrophyData* GetArenaData(int32_t arenaId) const;
    int32_t GetTopArenaId() const { return static_cast<int32_t>(_arenaList.size()); }
    const std::vector<ArenaTrophyData>& Arenas() const { return _arenaList; }
    void SetArenas(std::vector<ArenaTrophyData> arenas) { _arenaList = std::move(arenas); }

private:
    std::vector<ArenaTrophyData> _arenaList;
};
