/*
 * Turns each payload into typed rows and answers questions from the rows held. Apply maps the
 * run-time type to a position, runs the Decode made for that position, and raises the event only
 * once the rows are stored. Rows and received flags share that position, so the two always speak
 * of the same table.
 */
#include "net/staticdata/StaticDataTables.h"

#include <algorithm>

#include <fmt/format.h>

#include "net/core/KyMessage.h"
#include "net/core/NetLog.h"

namespace Kyr::Mobile::StaticData {

using Core::EnumToString;
using Core::NetLog::Error;
using Ulm::UlmMessageEnums::FeatureType;
using Ulm::UlmMessageEnums::MSCardRarity;

namespace {

bool IsUpgradeRarity(uint32_t rarity) {
    return rarity <= static_cast<uint32_t>(MSCardRarity::Legendary);
}

}  // namespace

uint32_t PlayerLevel::FeatureLevel(FeatureType feature) const {
    for (const Feature& f : features)
        if (f.feature == feature) return f.level;
    return 0;
}

// emplace keeps the entry already there, which is what makes the first of two equal keys count.
// Rows are copied, so the costs outlive a later replacement of the table.
UpgradeCosts::UpgradeCosts(std::span<const Structs::MSUpgradeData> rows) {
    for (const auto& row : rows)
        if (IsUpgradeRarity(row.rarity)) rows_.emplace(std::pair{row.rarity, row.level}, row);
}

// The pointer leads into this object's map. HeroUpgrades and CardUpgrades return by value, so keep
// their result for as long as the row is used.
const Structs::MSUpgradeData* UpgradeCosts::Find(MSCardRarity rarity, uint32_t level) const {
    auto it = rows_.find({static_cast<uint32_t>(rarity), level});
    return it == rows_.end() ? nullptr : &it->second;
}

template <size_t I>
bool StaticDataTables::Decode(std::span<const uint8_t> data) {
    using Table = std::tuple_element_t<I, AllStaticTables>;
    auto read = Core::KyMessage::ReadStructsFromData<typename Table::Record>(data);
    if (!read.result) {
        // The row number counts from one: after three good rows the log names row 4.
        Error(fmt::format("[StaticDataTables] Dropped table {}: row {} {}", EnumToString(Table::Type),
                          read.records.size() + 1, read.result.ToString()));
        return false;
    }
    // Such rows are only reported here. They stay in Rows() and are left out later by
    // UpgradeCosts.
    if constexpr (Table::Type == TableType::VANTOR_HeroUpgradesData ||
                  Table::Type == TableType::VANTOR_CardUpgradesData) {
        for (const auto& row : read.records)
            if (!IsUpgradeRarity(row.rarity))
                Error("Unexpected card upgrade rarity found in MsgUpgradesPayload, check the data");
    }
    std::get<I>(tables_) = std::move(read.records);
    received_.set(I);
    return true;
}

bool StaticDataTables::Apply(TableType type, std::span<const uint8_t> data) {
    int index = StaticTableIndex(type);
    if (index < 0) {
        Error(fmt::format("[StaticDataTables] Static data of type {} names no table", EnumToString(type)));
        return false;
    }
    bool stored = false;
    // Compares the index with every position in turn; exactly one matches, so a single Decode
    // runs. Index 11 calls Decode<11>, for example.
    [&]<size_t... I>(std::index_sequence<I...>) {
        ((static_cast<size_t>(index) == I ? void(stored = Decode<I>(data)) : void()), ...);
    }
    (std::make_index_sequence<cStaticTableCount>{});
    if (stored) onTableChanged.Invoke(type);
    return stored;
}

bool StaticDataTables::Has(TableType type) const {
    int index = StaticTableIndex(type);
    // The sign test must come first, because bitset::test throws for a position out of range.
    return index >= 0 && received_.test(static_cast<size_t>(index));
}

bool StaticDataTables::InventoryTablesComplete() const {
    return Has(TableType::VANTOR_StackDistributors) && Has(TableType::VANTOR_LeveledLists) &&
           Has(TableType::VANTOR_Rewards) && Has(TableType::VANTOR_InventoryItemLookup);
}

// Features build up from level to level, matched by position. Feature rows (A,1), (B,1), (A,2)
// with four levels give A1; A1 B1; A2 B1; and A2 B1 again. Feature rows beyond the last level are
// ignored.
std::vector<PlayerLevel> StaticDataTables::PlayerLevels() const {
    const auto& levels = Rows<TableType::VANTOR_PlayerLevelData>();
    const auto& featureRows = Rows<TableType::VANTOR_UnlockableFeatures>();
    std::vector<PlayerLevel> out;
    out.reserve(levels.size());
    std::vector<PlayerLevel::Feature> features;
    for (size_t k = 0; k < levels.size(); ++k) {
        if (k < featureRows.size()) {
            const auto& row = featureRows[k];
            auto it = std::find_if(features.begin(), features.end(),
                                   [&](const PlayerLevel::Feature& f) { return f.feature == row.featureId; });
            // A known feature is overwritten in place and a new one goes in at its sorted spot, so
            // the list stays ordered with one entry per feature.
            if (it != features.end())
                it->level = row.levelId;
            else
                features.insert(std::upper_bound(features.begin(), features.end(), row.featureId,
                                                 [](FeatureType f, const PlayerLevel::Feature& e) {
                                                     return f < e.feature;
                                                 }),
                                {row.featureId, row.levelId});
        }
        out.push_back({levels[k], features});
    }
    return out;
}

}  // namespace Kyr::Mobile::StaticData
