#include "lobby/resources/staticdata/ArenaTrophyDataManager.h"

#include <optional>
#include <string>

#include "content/tables/Spreadsheet.h"
#include "engine/debugging/Debug.h"

using CobbalEngine::Debug;

ArenaTrophyDataManager::ArenaTrophyDataManager(std::string_view tableText) {
    Spreadsheet sheet;
    sheet.Load(tableText);
    for (int r = 1; r < sheet.GetNbRows(); ++r) {
        const Spreadsheet::Row& row = sheet.GetRow(r);
        auto integer = [&](size_t c) {
            return c < row.size() ? Spreadsheet::TryParseInt(row[c]) : std::nullopt;
        };
        auto decimal = [&](size_t c) {
            return c < row.size() ? Spreadsheet::TryParseFloat(row[c]) : std::nullopt;
        };
        // Column order: id, win base, win multiplier, loss base, loss multiplier, then the six integers.
        auto id = integer(0);
        auto winBase = decimal(1), winMultiplier = decimal(2), lossBase = decimal(3),
             lossMultiplier = decimal(4);
        std::optional<int32_t> ints[6];
        bool ok = id && winBase && winMultiplier && lossBase && lossMultiplier;
        for (size_t i = 0; i < 6; ++i) ok = (ints[i] = integer(5 + i)) && ok;
        if (!ok) {
            Debug::LogError("Arena trophy table: row " + std::to_string(r) + " does not hold eleven numbers");
            continue;
        }
        _arenaList.push_back({*id, *winBase, *lossBase, *winMultiplier, *lossMultiplier, *ints[0], *ints[1],
                              *ints[2], *ints[3], *ints[4], *ints[5]});
    }
}

void ArenaTrophyDataManager::RepopulateFromLobby(
    const std::vector<Kyr::Ulm::Messaging::UlmMessageStructs::MSArenaTrophyData>& records) {
    if (records.empty()) return Debug::LogWarning("No arena trophy data sent from lobby");
    _arenaList.clear();
    for (const auto& r : records)
        _arenaList.push_back({static_cast<int32_t>(r.arenaId), r.winBase, r.lossBase, r.winMultiplier,
                              r.lossMultiplier, r.minTrophies, r.demoteTrophies, r.minWin, r.maxWin,
                              r.minLoss, r.maxLoss});
}

const ArenaTrophyData* ArenaTrophyDataManager::GetArenaData(int32_t arenaId) const {
    if (arenaId < 1 || arenaId > GetTopArenaId()) return nullptr;
    return &_arenaList[static_cast<size_t>(arenaId - 1)];
}
