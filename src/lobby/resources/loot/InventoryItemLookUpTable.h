// The process-wide registry of loot items, by exact id. Filled from the shipped text tables (LoadAll, which
// adds) or rebuilt from the lobby's four inventory tables once all four have arrived (RepopulateFromLobby).
// Every problem of a row or record is logged and that row is skipped; loading goes on. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lobby/resources/loot/InventoryItem.h"
#include "net/shared/UlmStaticDataStructs.h"

namespace rt {
class TextAsset;
}

class InventoryItemLookUpTable {
public:
    using Items = std::map<std::string, std::unique_ptr<InventoryItem>, std::less<>>;

    static constexpr std::string_view SINGLE_ITEM_TAG = "SingleItem";
    static constexpr std::string_view LEVELED_LIST_TAG = "LeveledList";
    static constexpr std::string_view CARD_LEVELED_LIST_TAG = "CardLeveledList";

    static Items& InventoryItems();
    // The item registered under the id; null when none.
    static const InventoryItem* Find(std::string_view id);

    // Adds the items of the lookup table; list items take their entries from the leveled-list text of the
    // same asset name. `stackDistributors` may be null.
    static void LoadAll(std::string_view lookUpTableText,
                        const std::vector<const rt::TextAsset*>& leveledLists,
                        const rt::TextAsset* stackDistributors);

    static void RepopulateFromLobby(
        const std::vector<Kyr::Ulm::Messaging::UlmMessageStructs::MSStackDistributors>& data);
    static void RepopulateFromLobby(
        const std::vector<Kyr::Ulm::Messaging::UlmMessageStructs::MSRewards>& data);
    static void RepopulateFromLobby(
        const std::vector<Kyr::Ulm::Messaging::UlmMessageStructs::MSLeveledLists>& data);
    static void RepopulateFromLobby(
        const std::vector<Kyr::Ulm::Messaging::UlmMessageStructs::MSInventoryItemLookup>& data);
    // Rebuilds the registry from the four lobby tables; nothing while one of them has not arrived.
    static void RebuildInventoryItems();

    // Forgets the registry and the lobby tables (a new session, a test).
    static void Reset();

    // The entries of one leveled-list text, in row order.
    static std::vector<LeveledItem> ParseLeveledList(std::string_view text);
};
