// UpgradeTables: the upgrade steps of cards and of heroes, one table by level per rarity, and the one lookup
// of an item's next step. A rarer table continues the common one, so the key of an item's step is its level
// less the common table's length plus its own table's. A table is unset until it is filled (then it may be
// empty). Shared by the online and the offline player-resources services and the offline lobby.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/UpgradesData.h"

namespace ProjectVantor::CardModel {
enum class CardRarity : int32_t;
}

class UpgradeTables {
public:
    using CardRarity = ProjectVantor::CardModel::CardRarity;
    using Table = std::map<int32_t, UpgradesData::CardLevels>;

    // The table slot of one kind and rarity; null for a rarity without a table.
    std::optional<Table>* Slot(bool heroes, CardRarity rarity);
    // The table of one kind and rarity; null while it is unset.
    const Table* Find(bool heroes, CardRarity rarity) const;
    // The step an item of that kind and rarity takes from `level`; null without the two tables or the step.
    const UpgradesData::CardLevels* Row(bool heroes, CardRarity rarity, int32_t level) const;
    // Every unset table takes the shipped steps of its kind and rarity (none without `shipped`); of two steps
    // of one level the first counts. Returns the first such level, as "<rarity> <card|hero> upgrade level
    // <n>", or nothing.
    std::optional<std::string> FillUnset(const UpgradesData* shipped);

private:
    std::optional<Table> _cards[4], _heroes[4];  // by rarity: common, rare, epic, legendary
};
