/*
 * Turns each table row below the header into an arena, in row order, and looks arenas up by that
 * position.
 */
#include "ArenaTrophyDataManager.h"

#include "content/tables/Spreadsheet.h"

ArenaTrophyDataManager::ArenaTrophyDataManager(std::string_view tableText) {
    Spreadsheet table;
    table.Load(tableText);
    for (int row = 1; row < table.GetNbRows(); ++row) {
        ArenaTrophyData a;
        a.m_arenaId = table.ParseInt(row, 0);
        // Columns pair each base with its multiplier, while the struct declares both bases first,
        // so the fields are set by name.
        a.m_winBase = table.ParseFloat(row, 1);
        a.m_winMultiplier = table.ParseFloat(row, 2);
        a.m_lossBase = table.ParseFloat(row, 3);
        a.m_lossMultiplier = table.ParseFloat(row, 4);
        a.m_minTrophies = table.ParseInt(row, 5);
        a.m_demoteTrophies = table.ParseInt(row, 6);
        a.m_minWin = table.ParseInt(row, 7);
        a.m_maxWin = table.ParseInt(row, 8);
        a.m_minLoss = table.ParseInt(row, 9);
        a.m_maxLoss = table.ParseInt(row, 10);
        _arenaList.push_back(a);
    }
}

const ArenaTrophyData* ArenaTrophyDataManager::GetArenaData(int32_t arenaId) const {
    // With three arenas, id 3 reads index 2, while 0 and 4 give null.
    if (arenaId < 1 || arenaId > GetTopArenaId()) return nullptr;
    return &_arenaList[static_cast<size_t>(arenaId - 1)];
}
