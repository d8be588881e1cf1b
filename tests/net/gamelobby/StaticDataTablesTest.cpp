// The static-data tables: rows back to back per table kind, refusal of incomplete rows and unknown kinds,
// and the views that combine tables whatever order their payloads arrive in.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "GameLobbyTestKit.h"
#include "LogCapture.h"
#include "net/messaging/ClientVantorLobby.h"
#include "net/messaging/MessageTestKit.h"
#include "net/staticdata/StaticDataTables.h"

namespace {

using namespace GameLobbyTestKit;
using namespace Kyr::Mobile::StaticData;
namespace S = Kyr::Ulm::Messaging::UlmMessageStructs;
namespace Lobby = Kyr::Mobile::Messaging::ClientVantorLobby;
using Kyr::Ulm::UlmMessageEnums::FeatureType;
using Kyr::Ulm::UlmMessageEnums::MSCardRarity;
using T = TableType;

// Rows are written with no count and no separator, so the number of rows is implied by the
// payload's length. An empty vector gives an empty payload.
template <class R>
Bytes RowsOf(const std::vector<R>& rows) {
    KyBinaryWriter writer;
    for (const R& row : rows) Serialize(writer, row);
    return Bytes(writer.Data().begin(), writer.Data().end());
}

TEST(StaticDataTables, EveryTableKindDecodesItsRowsInOrder) {
    StaticDataTables tables;
    // The record type differs from kind to kind, so the walk over AllStaticTables is a
    // compile-time index pack folded over a lambda, not a runtime loop. A failed ASSERT inside the
    // inner lambda leaves that lambda alone, and the remaining kinds still run.
    [&]<size_t... I>(std::index_sequence<I...>) {
        (
            [&] {
                using Table = std::tuple_element_t<I, AllStaticTables>;
                using R = typename Table::Record;
                SCOPED_TRACE(Kyr::Mobile::Core::EnumToString(Table::Type));
                // A default row sits between two filled ones. If its decoding took one byte too
                // many or too few, the third row would start at the wrong place and the comparison
                // below would fail.
                std::vector<R> rows{NetTestKit::Filled<R>(NetTestKit::Fill::Typical), R{},
                                    NetTestKit::Filled<R>(NetTestKit::Fill::Extremes)};
                ASSERT_TRUE(tables.Apply(Table::Type, RowsOf(rows)));
                EXPECT_EQ(tables.Rows<Table::Type>(), rows);
                EXPECT_TRUE(tables.Has(Table::Type));
            }(),
            ...);
    }
    (std::make_index_sequence<cStaticTableCount>{});
    // One tables object collected all the kinds, so completeness is reached by the last Apply of
    // the fold.
    EXPECT_TRUE(tables.Complete());
    EXPECT_EQ(tables.ReceivedCount(), 27u);
}

// These widths decide where one row ends and the next begins, since the payload carries no
// separators. A field added or retyped in a record changes its number here.
TEST(StaticDataTables, RowSizesOfTheFixedWidthTables) {
    using Kyr::Mobile::Core::MinWireSize;
    EXPECT_EQ(MinWireSize<S::MSArenaTrophyData>(), 32u);
    EXPECT_EQ(MinWireSize<S::MSUpgradeData>(), 36u);
    EXPECT_EQ(MinWireSize<S::MSPlayerLevelData>(), 24u);
    // 4 + 1 + 4 bytes: the feature id takes a single byte between two four-byte integers.
    EXPECT_EQ(MinWireSize<S::MSUnlockableFeatures>(), 9u);
    EXPECT_EQ(MinWireSize<S::MSTutorialListData>(), 16u);
    EXPECT_EQ(MinWireSize<S::MSLootCapsPerChapter>(), 8u);
    EXPECT_EQ(MinWireSize<S::MSFogInfo>(), 20u);
    EXPECT_EQ(MinWireSize<S::MSTutorialExtraLevelInfo>(), 10u);
}

TEST(StaticDataTables, FixedBytesOfTwoTables) {
    StaticDataTables tables;
    Bytes caps;
    // Appends key k and value 100 * k, eight bytes per turn, which makes the 24 bytes asserted
    // next. The comma operator keeps both appends in the loop without braces.
    for (uint32_t k = 1; k <= 3; ++k) AppendU32(caps, k), AppendU32(caps, 100 * k);
    ASSERT_EQ(caps.size(), 24u);
    ASSERT_TRUE(tables.Apply(T::VANTOR_LootCapsPerChapter, caps));
    EXPECT_EQ(tables.Rows<T::VANTOR_LootCapsPerChapter>(),
              (std::vector<S::MSLootCapsPerChapter>{{1, 100}, {2, 200}, {3, 300}}));

    // featureId travels as one signed byte.
    ASSERT_TRUE(tables.Apply(T::VANTOR_UnlockableFeatures, Bytes{0, 0, 0, 1, 0x02, 0, 0, 0, 3}));
    EXPECT_EQ(tables.Rows<T::VANTOR_UnlockableFeatures>().at(0).featureId, FeatureType::PvE);
    EXPECT_EQ(tables.Rows<T::VANTOR_UnlockableFeatures>().at(0).levelId, 3u);

    // 64 bytes at 32 a row are two rows. A row of zeros counts like any other and does not end the
    // table.
    ASSERT_TRUE(tables.Apply(T::VANTOR_ArenaTrophyData, Bytes(64, 0)));
    EXPECT_EQ(tables.Rows<T::VANTOR_ArenaTrophyData>().size(), 2u);
    // An empty payload is accepted: the table then counts as received with zero rows. Has() is
    // therefore what tells "arrived empty" from "not arrived", because Rows() is empty in both
    // cases.
    ASSERT_TRUE(tables.Apply(T::VANTOR_ChestList, Bytes{}));
    EXPECT_TRUE(tables.Has(T::VANTOR_ChestList));
    EXPECT_TRUE(tables.Rows<T::VANTOR_ChestList>().empty());
}

TEST(StaticDataTables, AnIncompleteRowDropsThePayloadAndKeepsTheTableHeldBefore) {
    StaticDataTables tables;
    // One complete row of 32 bytes, the state that the refused payload must leave in place.
    ASSERT_TRUE(tables.Apply(T::VANTOR_ArenaTrophyData, Bytes(32, 0)));
    int changes = 0;
    // Subscribed after the first Apply, so the counter sees just what the refused payload would
    // raise.
    auto token = tables.onTableChanged.Subscribe([&](TableType) { ++changes; });

    rt::LogCapture log;
    // 33 bytes are one whole row and a single byte of the next. The log counts rows from 1 and
    // names the field at which the bytes ran out, here the first field of row 2.
    EXPECT_FALSE(tables.Apply(T::VANTOR_ArenaTrophyData, Bytes(33, 0)));
    EXPECT_TRUE(
        log.Has("[StaticDataTables] Dropped table VANTOR_ArenaTrophyData: row 2 truncated at arenaId"));
    EXPECT_EQ(tables.Rows<T::VANTOR_ArenaTrophyData>().size(), 1u);
    EXPECT_EQ(changes, 0);

    // 30 bytes hold one 24-byte row and six bytes of a second. The complete first row is not kept
    // either, and a kind without an earlier payload stays unreceived.
    EXPECT_FALSE(tables.Apply(T::VANTOR_PlayerLevelData, Bytes(30, 0)));
    EXPECT_FALSE(tables.Has(T::VANTOR_PlayerLevelData));
    EXPECT_TRUE(tables.Rows<T::VANTOR_PlayerLevelData>().empty());
}

TEST(StaticDataTables, KindsOutsideTheStaticRangeNameNoTable) {
    StaticDataTables tables;
    rt::LogCapture log;
    // The payload is empty, which a known kind accepts, so the refusal can come from the kind
    // alone.
    for (int32_t kind : {0, 116, 200, 228, 229, -1}) EXPECT_FALSE(tables.Apply(TableType(kind), Bytes{}));
    EXPECT_TRUE(log.Has("[StaticDataTables] Static data of type VANTOR_PlayerData names no table"));
    // This kind is logged as its number, while the one above is logged by its enum name.
    EXPECT_TRUE(log.Has("[StaticDataTables] Static data of type -1 names no table"));
    EXPECT_EQ(tables.ReceivedCount(), 0u);
}

TEST(StaticDataTables, APayloadFromTheLobbyGoesStraightIn) {
    Lobby::MsgGenericStaticDataPayload payload;
    payload.type = T::VANTOR_ChestList;
    payload.data = RowsOf(std::vector<S::MSChestList>{{1, "Chest_Free", 3}, {2, "Chest_Tuto", 2}});
    Bytes body = FrameOf(payload);
    // FrameOf puts a four-byte length in front, and the decoder expects a body that starts at the
    // type id.
    body.erase(body.begin(), body.begin() + 4);
    DecodedMessage decoded = Decode<Lobby::ClientVantorLobbyMessageHandler>(body);
    const auto* received = AsMessage<Lobby::MsgGenericStaticDataPayload>(decoded);
    ASSERT_NE(received, nullptr);

    StaticDataTables tables;
    std::vector<TableType> changed;
    auto token = tables.onTableChanged.Subscribe([&](TableType t) { changed.push_back(t); });
    // This overload takes the kind and the bytes from the message itself. It must raise one
    // change, carrying that kind.
    ASSERT_TRUE(tables.Apply(*received));
    EXPECT_EQ(changed, std::vector<TableType>{T::VANTOR_ChestList});
    EXPECT_EQ(tables.Rows<T::VANTOR_ChestList>().at(1).name, "Chest_Tuto");
}

// Player levels carry the features of the unlockable-features table by position, each level keeping the
// features of the level below that its own row does not name.
TEST(StaticDataTables, PlayerLevelsDoNotDependOnWhichTableCameFirst) {
    std::vector<S::MSPlayerLevelData> levels;
    // The second value is the cumulative experience, 100 * k, so level 4 holds the 400 checked
    // further down.
    for (uint32_t k = 1; k <= 4; ++k) levels.push_back({k, int32_t(100 * k), 1, 1, 1, 1});
    // Three feature rows face four levels, and DeckLoadout appears twice: this exercises a level
    // with no row of its own and a feature that is raised later.
    std::vector<S::MSUnlockableFeatures> features{
        {1, FeatureType::DeckLoadout, 1}, {2, FeatureType::PvE, 1}, {3, FeatureType::DeckLoadout, 2}};

    StaticDataTables levelsFirst;
    ASSERT_TRUE(levelsFirst.Apply(T::VANTOR_PlayerLevelData, RowsOf(levels)));
    // Without feature rows the view still lists the levels, with empty feature lists.
    EXPECT_EQ(levelsFirst.PlayerLevels().size(), 4u);
    EXPECT_TRUE(levelsFirst.PlayerLevels()[0].features.empty());
    ASSERT_TRUE(levelsFirst.Apply(T::VANTOR_UnlockableFeatures, RowsOf(features)));

    StaticDataTables featuresFirst;
    ASSERT_TRUE(featuresFirst.Apply(T::VANTOR_UnlockableFeatures, RowsOf(features)));
    // The level table decides how many entries there are, so features alone give none.
    EXPECT_TRUE(featuresFirst.PlayerLevels().empty());
    ASSERT_TRUE(featuresFirst.Apply(T::VANTOR_PlayerLevelData, RowsOf(levels)));

    std::vector<PlayerLevel> result = featuresFirst.PlayerLevels();
    EXPECT_EQ(result, levelsFirst.PlayerLevels());
    ASSERT_EQ(result.size(), 4u);
    using F = PlayerLevel::Feature;
    EXPECT_EQ(result[0].features, (std::vector<F>{{FeatureType::DeckLoadout, 1}}));
    EXPECT_EQ(result[1].features, (std::vector<F>{{FeatureType::DeckLoadout, 1}, {FeatureType::PvE, 1}}));
    // Row 3 raises DeckLoadout from 1 to 2 in its existing position. It is not appended as a
    // second entry, and PvE is carried over from level 2.
    EXPECT_EQ(result[2].features, (std::vector<F>{{FeatureType::DeckLoadout, 2}, {FeatureType::PvE, 1}}));
    EXPECT_EQ(result[3].features, result[2].features);  // past the last feature row
    EXPECT_EQ(result[3].data.cumulativeExperience, 400);
    EXPECT_EQ(result[2].FeatureLevel(FeatureType::DeckLoadout), 2u);
    // A feature that the level does not hold reads as level 0.
    EXPECT_EQ(result[0].FeatureLevel(FeatureType::ShopSlots), 0u);

    // A later payload of either table replaces it, and the view follows.
    ASSERT_TRUE(featuresFirst.Apply(T::VANTOR_PlayerLevelData,
                                    RowsOf(std::vector(levels.begin(), levels.end() - 2))));
    // Two levels remain of four. The third feature row now has no level at its position and adds
    // none.
    EXPECT_EQ(featuresFirst.PlayerLevels().size(), 2u);
}

TEST(StaticDataTables, InventoryTablesAreCompleteWhenAllFourHaveArrivedInAnyOrder) {
    StaticDataTables tables;
    std::vector<TableType> four{T::VANTOR_InventoryItemLookup, T::VANTOR_Rewards, T::VANTOR_StackDistributors,
                                T::VANTOR_LeveledLists};
    // The check runs before each arrival, so three tables of four still count as incomplete. Empty
    // payloads suffice, because arrival matters and not the number of rows.
    for (size_t i = 0; i < four.size(); ++i) {
        EXPECT_FALSE(tables.InventoryTablesComplete()) << i;
        ASSERT_TRUE(tables.Apply(four[i], Bytes{}));
    }
    EXPECT_TRUE(tables.InventoryTablesComplete());
}

TEST(StaticDataTables, UpgradeRowsOfAnUnknownRarityAreSkippedAndTheOthersCount) {
    // Second value is the rarity, third the level, fifth the soft currency. Row 2 has the unknown
    // rarity 4, and row 4 repeats rarity 0 at level 1 with a price of 70 instead of 10.
    std::vector<S::MSUpgradeData> rows{{1, 0, 1, 2, 10, 5, 0, 0, 0},
                                       {2, 4, 1, 9, 99, 9, 0, 0, 0},
                                       {3, 3, 2, 8, 80, 20, 1, 2, 3},
                                       {4, 0, 1, 7, 70, 7, 0, 0, 0}};
    StaticDataTables tables;
    rt::LogCapture log;
    ASSERT_TRUE(tables.Apply(T::VANTOR_CardUpgradesData, RowsOf(rows)));
    // The warning is already there after Apply, before the view is asked for, and the payload as a
    // whole is still accepted.
    EXPECT_EQ(log.Count("Unexpected card upgrade rarity found in MsgUpgradesPayload, check the data"), 1);

    UpgradeCosts costs = tables.CardUpgrades();
    // Four rows, less the unknown rarity and the repeated level, leave two costs.
    EXPECT_EQ(costs.Count(), 2u);
    ASSERT_NE(costs.Find(MSCardRarity::Common, 1), nullptr);
    EXPECT_EQ(costs.Find(MSCardRarity::Common, 1)->softCurrency, 10u);  // the first row of a level counts
    ASSERT_NE(costs.Find(MSCardRarity::Legendary, 2), nullptr);
    EXPECT_EQ(costs.Find(MSCardRarity::Legendary, 2)->resourceTier3, 3u);
    // Any is no wildcard: it finds nothing although a level 1 cost exists for Common.
    EXPECT_EQ(costs.Find(MSCardRarity::Any, 1), nullptr);
    EXPECT_EQ(tables.HeroUpgrades().Count(), 0u);
}

// The count is the position of the last non-empty table plus one, so gaps are included. With "a"
// in slot 0 and "c" in slot 2 it is 3, and clearing slot 0 does not lower it.
TEST(StaticDataTables, StackDistributorCardTables) {
    S::MSStackDistributors row;
    EXPECT_EQ(row.CardTableCount(), 0);
    row.cardTables0 = "a";
    EXPECT_EQ(row.CardTableCount(), 1);
    row.cardTables2 = "c";
    EXPECT_EQ(row.CardTableCount(), 3);
    row.cardTables0.clear();
    EXPECT_EQ(row.CardTableCount(), 3);
    row.cardTables3 = "d";
    EXPECT_EQ(row.CardTableCount(), 4);
}

TEST(StaticDataTables, CardDefinitionsMarkHeroesByType) {
    // IsHero answers from the row alone, so no tables object is needed.
    S::MSCardDefinitionData hero{1, -5, 0, 7, 1};
    S::MSCardDefinitionData trap{2, 6, 0, 2, 1};
    EXPECT_TRUE(hero.IsHero());
    EXPECT_FALSE(trap.IsHero());
}

}  // namespace
