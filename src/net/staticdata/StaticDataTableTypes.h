// Which row record each static table kind holds: one entry per PersistableObjectsType value 201 to 227, in
// that order. The hero and card upgrade tables share one record.
#pragma once

#include <cstdint>
#include <tuple>

#include "net/shared/UlmMessageEnums.h"
#include "net/shared/UlmMessageStructs.h"
#include "net/shared/UlmQuestStructs.h"
#include "net/shared/UlmStaticDataStructs.h"

namespace Kyr::Mobile::StaticData {

using TableType = Ulm::UlmMessageEnums::PersistableObjectsType;

// Ties a table kind to its row type at compile time and holds no data. Code that walks
// AllStaticTables reads Type and Record from each entry, so a kind and its record are paired in
// one place only.
template <TableType T, class R>
struct StaticTable {
    static constexpr TableType Type = T;
    using Record = R;
};

namespace detail {
namespace S = Ulm::Messaging::UlmMessageStructs;
using enum Ulm::UlmMessageEnums::PersistableObjectsType;
}  // namespace detail

using AllStaticTables =
    std::tuple<StaticTable<detail::VANTOR_ArenaTrophyData, detail::S::MSArenaTrophyData>,
               StaticTable<detail::VANTOR_StaticDailyQuestData, detail::S::MSDailyQuestData>,
               StaticTable<detail::VANTOR_AchievementsData, detail::S::MSAchievementData>,
               StaticTable<detail::VANTOR_MissionData, detail::S::MSMissionData>,
               StaticTable<detail::VANTOR_PVPChestRewards, detail::S::MSPVPChestRewards>,
               StaticTable<detail::VANTOR_ChestList, detail::S::MSChestList>,
               StaticTable<detail::VANTOR_LootRewardValue, detail::S::MSLootRewardValue>,
               StaticTable<detail::VANTOR_SpecialEventQuestsData, detail::S::MSSpecialEventQuestsData>,
               StaticTable<detail::VANTOR_SpecialEventMissionsData, detail::S::MSSpecialEventMissionsData>,
               StaticTable<detail::VANTOR_StackDistributors, detail::S::MSStackDistributors>,
               StaticTable<detail::VANTOR_SpecialEventsData, detail::S::MSSpecialEventsData>,
               StaticTable<detail::VANTOR_HeroUpgradesData, detail::S::MSUpgradeData>,
               StaticTable<detail::VANTOR_CardUpgradesData, detail::S::MSUpgradeData>,
               StaticTable<detail::VANTOR_LeveledLists, detail::S::MSLeveledLists>,
               StaticTable<detail::VANTOR_Rewards, detail::S::MSRewards>,
               StaticTable<detail::VANTOR_InventoryItemLookup, detail::S::MSInventoryItemLookup>,
               StaticTable<detail::VANTOR_CardDefinitionData, detail::S::MSCardDefinitionData>,
               StaticTable<detail::VANTOR_PlayerLevelData, detail::S::MSPlayerLevelData>,
               StaticTable<detail::VANTOR_UnlockableFeatures, detail::S::MSUnlockableFeatures>,
               StaticTable<detail::VANTOR_TutorialListData, detail::S::MSTutorialListData>,
               StaticTable<detail::VANTOR_LootCapsPerChapter, detail::S::MSLootCapsPerChapter>,
               StaticTable<detail::VANTOR_ProductDefinition, detail::S::MSProductDefinition>,
               StaticTable<detail::VANTOR_EntitlementDefinition, detail::S::MSEntitlementDefinition>,
               StaticTable<detail::VANTOR_RequirementDefinition, detail::S::MSRequirementDefinition>,
               StaticTable<detail::VANTOR_FogInfo, detail::S::MSFogInfo>,
               StaticTable<detail::VANTOR_PurchasableValues, detail::S::MSPurchasableValues>,
               StaticTable<detail::VANTOR_TutorialExtraLevelInfo, detail::S::MSTutorialExtraLevelInfo>>;

// The Begin and End enum values are markers, not tables, so the range starts one past the first
// and stops one before the second. With tables 201 to 227 the markers are 200 and 228.
inline constexpr int32_t cFirstStaticTable = static_cast<int32_t>(TableType::VANTOR_BeginStaticDataTypes) + 1;
inline constexpr int32_t cLastStaticTable = static_cast<int32_t>(TableType::VANTOR_EndStaticDataTypes) - 1;
// 27 entries for 201 to 227. The same number sizes the set of received flags and the dispatch in
// StaticDataTables::Apply, so a new table needs no second count.
inline constexpr size_t cStaticTableCount = std::tuple_size_v<AllStaticTables>;

// The position of a table kind in AllStaticTables; -1 for a value that names no table.
constexpr int StaticTableIndex(TableType type) {
    // Usable at compile time, as in RecordOf, and at run time with a type that came in a payload.
    // With 201 as the first table, 212 gives 11, the hero upgrades entry, while the markers 200
    // and 228 both give -1.
    int32_t value = static_cast<int32_t>(type);
    return value >= cFirstStaticTable && value <= cLastStaticTable ? value - cFirstStaticTable : -1;
}

// The constraint rejects a kind without a table right here; otherwise -1 would become a huge tuple
// index. The lookup goes by position because two entries share MSUpgradeData, so a record type
// does not name one table.
template <TableType T>
requires(StaticTableIndex(T) >=
         0) using RecordOf = typename std::tuple_element_t<StaticTableIndex(T), AllStaticTables>::Record;

// Catches an entry missing from the end of the list, which the order check below would let
// through.
static_assert(cStaticTableCount == cLastStaticTable - cFirstStaticTable + 1);
// The count alone would accept two swapped entries. Swapping the hero and card upgrades would not
// even change a record type, yet each payload would land in the other's slot; this check stops the
// build instead.
static_assert(
    []<size_t... I>(std::index_sequence<I...>) {
        return ((StaticTableIndex(std::tuple_element_t<I, AllStaticTables>::Type) == static_cast<int>(I)) &&
                ...);
    }(std::make_index_sequence<cStaticTableCount>{}),
    "AllStaticTables lists the table kinds in order");

}  // namespace Kyr::Mobile::StaticData
