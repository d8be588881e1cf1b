// The static game-data tables as the lobby last sent them. Each payload is decoded whole, right when it
// arrives, into the rows of its table kind; a payload that does not decode whole is refused and the table
// held before stays. What combines several tables (player levels with their features, the inventory data set)
// is derived from the tables held when it is asked for, so the order in which the payloads arrive never
// matters. Main thread only.
#pragma once

#include <bitset>
#include <cstdint>
#include <map>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "Event.h"
#include "net/messaging/ClientVantorLobbyMatchmaking.h"
#include "net/staticdata/StaticDataTableTypes.h"

namespace Kyr::Mobile::StaticData {

namespace Structs = Ulm::Messaging::UlmMessageStructs;

// One player level with the features it grants.
struct PlayerLevel {
    struct Feature {
        Ulm::UlmMessageEnums::FeatureType feature = Ulm::UlmMessageEnums::FeatureType::DeckLoadout;
        uint32_t level = 0;
        bool operator==(const Feature&) const = default;
    };

    Structs::MSPlayerLevelData data;
    // By feature value: the level's own feature row and every other kind as the level below has it.
    std::vector<Feature> features;

    // The feature's level here; 0 when this player level has none of it.
    uint32_t FeatureLevel(Ulm::UlmMessageEnums::FeatureType feature) const;
    bool operator==(const PlayerLevel&) const = default;
};

// Upgrade costs of one upgrade table, by rarity and level. Rows of a rarity outside Common to Legendary are
// left out; of two rows for one rarity and level the first counts.
class UpgradeCosts {
public:
    explicit UpgradeCosts(std::span<const Structs::MSUpgradeData> rows);

    // Empty when the table has no row for them.
    const Structs::MSUpgradeData* Find(Ulm::UlmMessageEnums::MSCardRarity rarity, uint32_t level) const;
    size_t Count() const { return rows_.size(); }

private:
    std::map<std::pair<uint32_t, uint32_t>, Structs::MSUpgradeData> rows_;
};

class StaticDataTables {
public:
    StaticDataTables() = default;
    StaticDataTables(const StaticDataTables&) = delete;
    StaticDataTables& operator=(const StaticDataTables&) = delete;

    // Decodes one table and keeps its rows in place of those held before, then raises onTableChanged. A type
    // that names no table, or data that ends inside a row, is logged and refused (false), changing nothing.
    bool Apply(TableType type, std::span<const uint8_t> data);
    bool Apply(const Messaging::ClientVantorLobby::MsgGenericStaticDataPayload& payload) {
        return Apply(payload.type, payload.data);
    }

    // The rows last received, in the order sent; empty until the table arrives.
    template <TableType T>
    const std::vector<RecordOf<T>>& Rows() const {
        return std::get<StaticTableIndex(T)>(tables_);
    }
    bool Has(TableType type) const;
    size_t ReceivedCount() const { return received_.count(); }
    bool Complete() const { return received_.all(); }
    // The stack distributors, leveled lists, their entries and the inventory items, which build the inventory
    // items together.
    bool InventoryTablesComplete() const;

    // One entry per row of the player-level table, with the features of the unlockable-features table by
    // position; levels past the last feature row keep the features of the level below.
    std::vector<PlayerLevel> PlayerLevels() const;
    UpgradeCosts HeroUpgrades() const { return UpgradeCosts(Rows<TableType::VANTOR_HeroUpgradesData>()); }
    UpgradeCosts CardUpgrades() const { return UpgradeCosts(Rows<TableType::VANTOR_CardUpgradesData>()); }

    // Raised with the table's kind after its rows were replaced.
    rt::Event<TableType> onTableChanged;

private:
    template <size_t I>
    bool Decode(std::span<const uint8_t> data);
    template <class Tables>
    struct Storage;
    template <class... Entries>
    struct Storage<std::tuple<Entries...>> {
        using type = std::tuple<std::vector<typename Entries::Record>...>;
    };

    typename Storage<AllStaticTables>::type tables_;
    std::bitset<cStaticTableCount> received_;
};

}  // namespace Kyr::Mobile::StaticData
