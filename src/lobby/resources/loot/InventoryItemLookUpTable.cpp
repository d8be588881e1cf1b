/*
 * Fills one process-wide map from item id to item object by two routes. The text route, LoadAll,
 * parses table rows and adds to what the map holds; the lobby route copies each of four tables as
 * it arrives, then clears the map and builds it anew from those copies. Both routes register
 * single items and lists first and stack distributors last, and the first item to take an id keeps
 * it. The map owns the items, so a pointer obtained from Find ends its life at the next rebuild or
 * Reset.
 */
#include "lobby/resources/loot/InventoryItemLookUpTable.h"

#include <optional>

#include "TextAsset.h"
#include "content/tables/Spreadsheet.h"
#include "content/tables/SpreadsheetOf.h"
#include "engine/debugging/Debug.h"
#include "lobby/resources/loot/LeveledList.h"
#include "lobby/resources/loot/StackDistributor.h"

using CobbalEngine::Debug;
namespace S = Kyr::Ulm::Messaging::UlmMessageStructs;

namespace {

// The last copy received of each lobby table. An empty optional means "not arrived yet"; the
// RepopulateFromLobby overloads turn empty tables away, so a table that is set has at least one
// record.
struct LobbyTables {
    std::optional<std::vector<S::MSRewards>> rewards;
    std::optional<std::vector<S::MSLeveledLists>> leveledLists;
    std::optional<std::vector<S::MSInventoryItemLookup>> lookups;
    std::optional<std::vector<S::MSStackDistributors>> stackDistributors;
};

// The tables are built on the first call, so no other static object's initialisation order
// matters.
LobbyTables& Stored() {
    static LobbyTables tables;
    return tables;
}

// LeveledList and CardLeveledList declare these three fields separately and share no base that has
// them, hence a template and not a base pointer. The entries come by value: LoadAll moves in a
// freshly parsed vector, while the rebuild passes a copy of a list that several lookups may name.
template <class List>
std::unique_ptr<List> MakeList(std::vector<LeveledItem> entries, bool onlyMatchingLevel,
                               bool calcForAllItems) {
    auto list = std::make_unique<List>();
    list->LeveledItems = std::move(entries);
    list->OnlyMatchingLevel = onlyMatchingLevel;
    list->CalculateForAllItems = calcForAllItems;
    return list;
}

// The card tables of a distributor: as many as the last non-empty id names.
void SetCardTables(StackDistributor& distributor, const std::string& id, const std::string* names,
                   const float* weights) {
    // Searches from the back, so a blank name between filled ones still counts. Names "a", "",
    // "c", "" give a count of 3, and the blank slot 1 is pushed along with its weight, which keeps
    // both vectors the same length and in step.
    int count = 0;
    for (int i = 3; i >= 0; --i)
        if (!names[i].empty()) {
            count = i + 1;
            break;
        }
    // This is only reported: the distributor stays in use by the caller, with both card vectors
    // empty.
    if (count == 0) Debug::LogError("Stack Distributor " + id + " has no reward tables set");
    for (int i = 0; i < count; ++i) {
        distributor.CardsTables.push_back(names[i]);
        distributor.CardsProbabilities.push_back(weights[i]);
    }
}

// A distributor from one row of the text table; empty when a cell does not parse or the row is short.
std::unique_ptr<StackDistributor> ParseDistributorRow(const Spreadsheet::Row& row) {
    // Cells 0 to 5 are id, stacks, total, deviation, fixed table and fixed amount; from cell 6 on,
    // names and weights alternate. Cell 12, the fourth name, is the highest one read without a
    // further check, hence the 13.
    if (row.size() < 13) return nullptr;
    auto stacks = Spreadsheet::TryParseInt(row[1]);
    auto total = Spreadsheet::TryParseInt(row[2]);
    auto deviation = Spreadsheet::TryParseFloat(row[3]);
    auto fixedAmount = Spreadsheet::TryParseInt(row[5]);
    if (!stacks || !total || !deviation || !fixedAmount) return nullptr;
    std::string names[4] = {row[6], row[8], row[10], row[12]};
    float weights[4] = {0, 0, 0, 0};
    int last = -1;
    // Finds the last named slot before weights are parsed, so weight cells after it may be blank
    // or malformed. A blank name before it still needs a weight that parses.
    for (int i = 3; i >= 0; --i)
        if (!names[i].empty()) {
            last = i;
            break;
        }
    for (int i = 0; i <= last; ++i) {
        // Slot 0 has its weight in cell 7 and slot 3 in cell 13, one past the minimum width. A row
        // of exactly 13 cells is therefore accepted with up to three names, but rejected once the
        // fourth is filled.
        size_t cell = 7 + 2 * static_cast<size_t>(i);
        auto weight = cell < row.size() ? Spreadsheet::TryParseFloat(row[cell]) : std::nullopt;
        if (!weight) return nullptr;
        weights[i] = *weight;
    }
    auto distributor = std::make_unique<StackDistributor>();
    distributor->Stacks = *stacks;
    distributor->TotalAmount = *total;
    distributor->AcceptableDeviation = *deviation;
    distributor->FixedRewardTableId = row[4];
    distributor->FixedRewardAmount = *fixedAmount;
    SetCardTables(*distributor, row[0], names, weights);
    return distributor;
}

}  // namespace

InventoryItemLookUpTable::Items& InventoryItemLookUpTable::InventoryItems() {
    static Items items;
    return items;
}

const InventoryItem* InventoryItemLookUpTable::Find(std::string_view id) {
    const Items& items = InventoryItems();
    // The transparent comparator of the map lets a string_view be looked up without building a
    // std::string.
    auto it = items.find(id);
    return it == items.end() ? nullptr : it->second.get();
}

// Both stores have to go together. If the lobby tables stayed, the first table of a new session
// would complete the set with three old ones and trigger a rebuild from mixed data.
void InventoryItemLookUpTable::Reset() {
    InventoryItems().clear();
    Stored() = LobbyTables{};
}

std::vector<LeveledItem> InventoryItemLookUpTable::ParseLeveledList(std::string_view text) {
    SpreadsheetOf<LeveledItem> sheet;
    sheet.Load(text);
    sheet.ParseSpreadsheet();
    // The explicit move is needed because a member of a local object is not moved implicitly on
    // return; without it the entries would be copied.
    return std::move(sheet.m_spreadsheetObjectsList);
}

// Runs two passes, lookup rows and then distributors, on top of the existing map. Loading the same
// tables twice adds nothing new the second time, as the ids are then reported as duplicates.
void InventoryItemLookUpTable::LoadAll(std::string_view lookUpTableText,
                                       const std::vector<const rt::TextAsset*>& leveledLists,
                                       const rt::TextAsset* stackDistributors) {
    Items& items = InventoryItems();
    // Borrowed pointers, used only during this call. If two assets have the same name, emplace
    // keeps the first.
    std::map<std::string, const rt::TextAsset*, std::less<>> listsByName;
    for (const rt::TextAsset* list : leveledLists)
        if (list) listsByName.emplace(list->GetName(), list);

    Spreadsheet lookUp;
    lookUp.Load(lookUpTableText);
    // Row 0 is not read as an item, which leaves it free for column headings.
    for (int r = 1; r < lookUp.GetNbRows(); ++r) {
        const Spreadsheet::Row& row = lookUp.GetRow(r);
        // A row of fewer than six cells is taken as the end of the table: the loop stops there and
        // loading carries on with the distributors. The check also covers the reads up to row[5]
        // below.
        if (row.size() < 6) break;
        const std::string& id = row[0];
        const std::string& kind = row[1];
        if (kind == SINGLE_ITEM_TAG) {
            if (items.contains(id)) {
                Debug::Log("Duplicate Item : " + id);
                continue;
            }
            auto item = std::make_unique<SingleItem>();
            item->ItemId = id;
            item->ItemIcon = row[5];
            items.emplace(id, std::move(item));
            continue;
        }
        const bool card = kind == CARD_LEVELED_LIST_TAG;
        // The kind must match a tag exactly, including case. Other kinds are passed over silently
        // here, while the lobby route logs them.
        if (!card && kind != LEVELED_LIST_TAG) continue;
        Debug::Log((card ? "Loading Card Leveled List Named : " : "Loading Leveled List Named : ") + row[4]);
        auto text = listsByName.find(row[4]);
        if (text == listsByName.end()) {
            Debug::LogError("Missing leveled list named " + row[4]);
            continue;
        }
        auto onlyMatching = Spreadsheet::TryParseBool(row[2]);
        auto allItems = Spreadsheet::TryParseBool(row[3]);
        if (!onlyMatching || !allItems) {
            Debug::LogError("Item named " + id + " at line " + std::to_string(r) +
                            " has a level or all-items flag that is neither True nor False");
            continue;
        }
        // Tested before the list text is parsed, so a duplicate costs no parsing.
        if (items.contains(id)) {
            Debug::Log("Item named " + id + " at line " + std::to_string(r) + " is a duplicate");
            continue;
        }
        // The text is parsed anew for each row that names it, so two items using one list own
        // separate entries and the vector can be moved into the item.
        std::vector<LeveledItem> entries = ParseLeveledList(text->second->text());
        std::unique_ptr<InventoryItem> item;
        if (card) {
            // A card list gets false whatever row[3] says, though that cell must still parse. Its
            // GetRewardInfos then returns nullopt, and a parent list describes it as one line with
            // its icon.
            item = MakeList<CardLeveledList>(std::move(entries), *onlyMatching, false);
            item->ItemIcon = row[5];
        } else {
            item = MakeList<LeveledList>(std::move(entries), *onlyMatching, *allItems);
            // An all-items list answers a description with lines of its own, so the code in
            // LeveledList.cpp does not read its icon.
            if (!*allItems) item->ItemIcon = row[5];
        }
        items.emplace(id, std::move(item));
    }

    if (!stackDistributors) return;
    Spreadsheet distributors;
    distributors.Load(stackDistributors->text());
    for (int r = 1; r < distributors.GetNbRows(); ++r) {
        const Spreadsheet::Row& row = distributors.GetRow(r);
        std::unique_ptr<StackDistributor> distributor = ParseDistributorRow(row);
        // The order of the two tests matters: row[0] is read only after the row has parsed, which
        // proves that it has cells.
        if (!distributor || items.contains(row[0])) {
            Debug::Log("Error parsing row " + std::to_string(r));
            continue;
        }
        items.emplace(row[0], std::move(distributor));
    }
}

// An empty table leaves the earlier copy and the registry as they were. Otherwise the new data
// replaces the old copy, and a rebuild is tried after each arrival, so the four tables may come in
// any order and a later update of one is combined with the stored other three.
void InventoryItemLookUpTable::RepopulateFromLobby(const std::vector<S::MSStackDistributors>& data) {
    if (data.empty()) return Debug::LogWarning("No stack distributors sent from lobby");
    Stored().stackDistributors = data;
    RebuildInventoryItems();
}

void InventoryItemLookUpTable::RepopulateFromLobby(const std::vector<S::MSRewards>& data) {
    if (data.empty()) return Debug::LogWarning("No rewards sent from lobby");
    Stored().rewards = data;
    RebuildInventoryItems();
}

void InventoryItemLookUpTable::RepopulateFromLobby(const std::vector<S::MSLeveledLists>& data) {
    if (data.empty()) return Debug::LogWarning("No leveled lists sent from lobby");
    Stored().leveledLists = data;
    RebuildInventoryItems();
}

void InventoryItemLookUpTable::RepopulateFromLobby(const std::vector<S::MSInventoryItemLookup>& data) {
    if (data.empty()) return Debug::LogWarning("No inventory item lookups sent from lobby");
    Stored().lookups = data;
    RebuildInventoryItems();
}

void InventoryItemLookUpTable::RebuildInventoryItems() {
    LobbyTables& stored = Stored();
    // Until the fourth table is in, the registry keeps its present content, such as items from
    // LoadAll. The check has to precede the clear below.
    if (!stored.rewards || !stored.leveledLists || !stored.lookups || !stored.stackDistributors) return;
    Items& items = InventoryItems();
    items.clear();

    // Joins the tables in two steps: rewards are grouped by list id here, then filed under the
    // list's name, which is what lookups refer to. A reward with leveledListsId 7 reaches the list
    // with id 7, and through its name each lookup whose lootTableFilename equals it.
    std::map<uint32_t, std::vector<LeveledItem>> groups;
    for (const S::MSRewards& reward : *stored.rewards) {
        LeveledItem entry;
        entry.Level = static_cast<int32_t>(reward.level);
        entry.AmountMin = static_cast<int32_t>(reward.amountMin);
        entry.AmountMax = static_cast<int32_t>(reward.amountMax);
        entry.IndividualRollsForAmount = reward.individualRollsForAmount;
        entry.ItemId = reward.itemName;
        entry.Probability = reward.probability;
        groups[reward.leveledListsId].push_back(std::move(entry));
    }
    std::map<std::string, std::vector<LeveledItem>, std::less<>> lists;
    for (const S::MSLeveledLists& list : *stored.leveledLists) {
        // A list without rewards is still filed, with no entries. A lookup naming it then succeeds
        // and gives an item that yields nothing, where an unknown name would be an error.
        auto group = groups.find(list.id);
        if (group == groups.end())
            Debug::LogWarning(
                "InventoryItemLookupTable::RepopulateFromLobby - no rewards found for leveled list " +
                list.name);
        // Of two lists with one name the first stays.
        lists.emplace(list.name, group == groups.end() ? std::vector<LeveledItem>{} : group->second);
    }

    for (size_t i = 0; i < stored.lookups->size(); ++i) {
        const S::MSInventoryItemLookup& lookup = (*stored.lookups)[i];
        if (lookup.itemType == SINGLE_ITEM_TAG) {
            if (items.contains(lookup.itemName)) {
                Debug::Log("Duplicate Item : " + lookup.itemName);
                continue;
            }
            auto item = std::make_unique<SingleItem>();
            item->ItemId = lookup.itemName;
            item->ItemIcon = lookup.iconName;
            items.emplace(lookup.itemName, std::move(item));
            continue;
        }
        const bool card = lookup.itemType == CARD_LEVELED_LIST_TAG;
        if (!card && lookup.itemType != LEVELED_LIST_TAG) {
            Debug::Log("Unknown inventory item type : " + lookup.itemType);
            continue;
        }
        Debug::Log((card ? "Loading Card Leveled List Named : " : "Loading Leveled List Named : ") +
                   lookup.lootTableFilename);
        auto list = lists.find(lookup.lootTableFilename);
        if (list == lists.end()) {
            Debug::LogError("Missing leveled list named " + lookup.lootTableFilename);
            continue;
        }
        if (items.contains(lookup.itemName)) {
            Debug::Log("Item named " + lookup.itemName + (card ? " at line " : " at index ") +
                       std::to_string(i) + " is a duplicate");
            continue;
        }
        std::unique_ptr<InventoryItem> item;
        if (card) {
            // The entries are copied, not moved, since a later lookup may name the same list. The
            // all-items flag is passed on for cards too; it affects only what GetRewardInfos
            // describes, not the roll.
            item = MakeList<CardLeveledList>(list->second, lookup.onlyMatchingLevel, lookup.calcForAllItems);
            item->ItemIcon = lookup.iconName;
        } else {
            item = MakeList<LeveledList>(list->second, lookup.onlyMatchingLevel, lookup.calcForAllItems);
            if (!lookup.calcForAllItems) item->ItemIcon = lookup.iconName;
        }
        items.emplace(lookup.itemName, std::move(item));
    }

    for (size_t i = 0; i < stored.stackDistributors->size(); ++i) {
        const S::MSStackDistributors& record = (*stored.stackDistributors)[i];
        // Distributors come last, so one whose name is already taken by an item or list is
        // dropped. The number logged is the record's index from 0.
        if (items.contains(record.stackDistributorName)) {
            Debug::Log("Error parsing row " + std::to_string(i));
            continue;
        }
        auto distributor = std::make_unique<StackDistributor>();
        distributor->Stacks = static_cast<int32_t>(record.stacks);
        distributor->TotalAmount = static_cast<int32_t>(record.totalAmount);
        distributor->AcceptableDeviation = record.acceptableDeviation;
        distributor->FixedRewardTableId = record.fixedRewardTableId;
        distributor->FixedRewardAmount = static_cast<int32_t>(record.fixedRewardAmount);
        // Gathers the numbered fields into arrays so that SetCardTables serves both routes; name
        // and weight must stand at the same position.
        const std::string names[4] = {record.cardTables0, record.cardTables1, record.cardTables2,
                                      record.cardTables3};
        const float weights[4] = {record.cardProbabilities0, record.cardProbabilities1,
                                  record.cardProbabilities2, record.cardProbabilities3};
        SetCardTables(*distributor, record.stackDistributorName, names, weights);
        items.emplace(record.stackDistributorName, std::move(distributor));
    }
}
