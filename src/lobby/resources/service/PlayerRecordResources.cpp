/*
 * Answers player-resources queries by reading the record that Record() returns at the moment of
 * each call, so no player data is cached here. Card and hero queries find the owned entry by id
 * hash; upgrade queries pass through FindUpgradeRow, which joins that entry, its rarity and the
 * upgrade tables. Quest queries share the file-local templates, which work on whichever quest list
 * they are handed. Raw pointers handed out lead into the record's own containers, so they last
 * only until those are changed or replaced.
 */
#include "lobby/resources/service/PlayerRecordResources.h"

#include <algorithm>

#include "cardmodel/CardInfoNode.h"
#include "engine/debugging/Debug.h"
#include "gamedata/CommonCost.h"

using CobbalEngine::Debug;
using ProjectVantor::Persistence::DailyQuestData;

namespace {

template <class List>
auto* FirstOwnedWithHash(List& list, int32_t hash) {
    auto it = std::find_if(list.begin(), list.end(), [hash](const auto& c) { return c.m_idHashCode == hash; });
    return it == list.end() ? nullptr : &*it;
}

template <class List>
std::vector<std::string> QuestIdsOf(const List& quests) {
    std::vector<std::string> ids;
    for (const auto& quest : quests) ids.push_back(quest.m_questId);
    return ids;
}

// Null entries stand in for unfinished quests instead of being skipped, so index i here matches
// index i of QuestIdsOf for the same list. The pointers refer to fields inside the list, which
// must therefore outlive the result; a temporary must not be passed.
template <class List>
std::vector<const ProjectVantor::Persistence::SerializableDateTime*> CompletionTimesOf(const List& quests) {
    std::vector<const ProjectVantor::Persistence::SerializableDateTime*> times;
    for (const auto& quest : quests)
        times.push_back(quest.m_completedTime.IsValid() ? &quest.m_completedTime : nullptr);
    return times;
}

template <class List>
const DailyQuestData* QuestInSlot(const List& quests, int32_t slot) {
    // The slot is tested as a signed number before the cast; without the test, -1 would become a
    // huge index. With three quests, slots 0 to 2 pass and 3 gives null.
    if (slot < 0 || slot >= static_cast<int32_t>(quests.size())) return nullptr;
    return &quests[static_cast<size_t>(slot)];
}

// Redeemed means completed with the ready flag down: a completion time with the flag still up is a
// reward waiting, and no completion time is an unfinished quest. A null quest, from a slot outside
// the list, counts as not redeemed.
bool QuestRedeemed(const DailyQuestData* quest) {
    return quest && quest->m_completedTime.IsValid() && !quest->m_readyToRedeem;
}

}  // namespace

const PlayerRecordResources::OwnedCard* PlayerRecordResources::GetCardById(int32_t hash) const {
    return FirstOwnedWithHash(Record().m_unlockedCards, hash);
}

const PlayerRecordResources::OwnedHero* PlayerRecordResources::GetHeroById(int32_t hash) const {
    return FirstOwnedWithHash(Record().m_unlockedHeroes, hash);
}

int32_t PlayerRecordResources::GetGadgetLevel(int32_t hash) {
    const OwnedCard* card = GetCardById(hash);
    return card ? card->m_level : 0;
}

int32_t PlayerRecordResources::GetHeroLevel(int32_t hash) {
    const OwnedHero* hero = GetHeroById(hash);
    return hero ? hero->m_level : 0;
}

bool PlayerRecordResources::IsCardNew(int32_t hash) {
    const OwnedCard* card = GetCardById(hash);
    return card && card->m_isNew;
}

bool PlayerRecordResources::IsHeroNew(int32_t hash) {
    const OwnedHero* hero = GetHeroById(hash);
    return hero && hero->m_isNew;
}

// The deck is returned writable, so a caller's change goes straight into the record.
// GetCurrentDeck passes the stored index through this same check and gets null when that index is
// out of range.
PlayerRecordResources::Deck* PlayerRecordResources::GetDeck(int32_t deckIndex) {
    auto& decks = Record().m_decks;
    if (deckIndex < 0 || deckIndex >= static_cast<int32_t>(decks.size())) return nullptr;
    return &decks[static_cast<size_t>(deckIndex)];
}

int32_t PlayerRecordResources::GetGadgetsAndHeroesMaxLevel() {
    const UpgradesData* upgrades = GetUpgradesData();
    return upgrades ? upgrades->MaxGadgetsAndHeroesLevel() : 0;
}

PlayerRecordResources::UpgradeRow PlayerRecordResources::FindUpgradeRow(int32_t hash, bool hero) const {
    UpgradeRow out;
    out.owned = hero ? GetHeroById(hash) : GetCardById(hash);
    if (!out.owned) return out;
    // From here on owned stays set even when row ends up null, so callers can still report the
    // duplicates of an item that has no further step.
    const std::optional<CardRarity> rarity = UpgradeRarity(hash, hero);
    if (!rarity) return out;
    out.row = _upgradeTables.Row(hero, *rarity, out.owned->m_level);
    return out;
}

// Both outputs are written on every path: 0 and 0 for an item not owned, the real duplicate count
// and 0 when the item has no next step. A required of 0 therefore does not by itself mean a free
// upgrade.
void PlayerRecordResources::GetGadgetsForUpgrade(int32_t hash, int32_t& current, int32_t& required) {
    UpgradeRow found = FindUpgradeRow(hash, false);
    current = found.owned ? found.owned->m_duplicateCount : 0;
    required = found.row ? found.row->m_duplicates : 0;
}

void PlayerRecordResources::GetHeroesForUpgrade(int32_t hash, int32_t& current, int32_t& required) {
    UpgradeRow found = FindUpgradeRow(hash, true);
    current = found.owned ? found.owned->m_duplicateCount : 0;
    required = found.row ? found.row->m_duplicates : 0;
}

std::shared_ptr<CommonCost> PlayerRecordResources::GetUpgradeGadgetCost(int32_t hash) {
    UpgradeRow found = FindUpgradeRow(hash, false);
    if (!found.row) return nullptr;
    const auto& r = *found.row;
    return std::make_shared<CommonCost>(r.m_resourceTier3, r.m_resourceTier2, r.m_resourceTier1, 0,
                                        r.m_softCurrency);
}

std::shared_ptr<CommonCost> PlayerRecordResources::GetUpgradeHeroCost(int32_t hash) {
    UpgradeRow found = FindUpgradeRow(hash, true);
    if (!found.row) return nullptr;
    const auto& r = *found.row;
    return std::make_shared<CommonCost>(r.m_resourceTier3, r.m_resourceTier2, r.m_resourceTier1, 0,
                                        r.m_softCurrency);
}

int32_t PlayerRecordResources::GetUpgradeGadgetXPGain(int32_t hash) {
    UpgradeRow found = FindUpgradeRow(hash, false);
    // -1 rather than 0 keeps a missing step apart from a step that grants no experience.
    return found.row ? found.row->m_xpGained : -1;
}

int32_t PlayerRecordResources::GetUpgradeHeroXPGain(int32_t hash) {
    UpgradeRow found = FindUpgradeRow(hash, true);
    return found.row ? found.row->m_xpGained : -1;
}

// Searches the record's separate list of redeemable quest ids; the per-slot m_readyToRedeem flags
// are not consulted.
bool PlayerRecordResources::IsQuestRedeemable(std::string_view questId) {
    const auto& list = Record().m_redeemableQuests;
    return std::find(list.begin(), list.end(), questId) != list.end();
}

std::optional<std::vector<std::string>> PlayerRecordResources::GetCurrentDailyQuests() {
    return QuestIdsOf(Record().m_currentDailyQuests);
}

std::optional<std::vector<std::string>> PlayerRecordResources::GetExtraDailyQuests() {
    return QuestIdsOf(Record().m_extraDailyQuests);
}

std::optional<std::vector<const PlayerRecordResources::DateTime*>>
PlayerRecordResources::GetDailyQuestCompletedTimes() {
    return CompletionTimesOf(Record().m_currentDailyQuests);
}

std::optional<std::vector<const PlayerRecordResources::DateTime*>>
PlayerRecordResources::GetExtraDailyQuestCompletedTimes() {
    return CompletionTimesOf(Record().m_extraDailyQuests);
}

std::optional<std::vector<const PlayerRecordResources::DateTime*>>
PlayerRecordResources::GetSpecialEventQuestCompletedTimes() {
    return CompletionTimesOf(Record().m_specialEventQuests);
}

bool PlayerRecordResources::IsDailyQuestReadyToRedeem(int32_t slot) {
    const DailyQuestData* quest = QuestInSlot(Record().m_currentDailyQuests, slot);
    return quest && quest->m_readyToRedeem;
}

bool PlayerRecordResources::IsExtraDailyQuestReadyToRedeem(int32_t slot) {
    const DailyQuestData* quest = QuestInSlot(Record().m_extraDailyQuests, slot);
    return quest && quest->m_readyToRedeem;
}

bool PlayerRecordResources::IsSpecialEventQuestReadyToRedeem(int32_t slot) {
    const DailyQuestData* quest = QuestInSlot(Record().m_specialEventQuests, slot);
    return quest && quest->m_readyToRedeem;
}

bool PlayerRecordResources::ExtraDailyQuestHasBeenRedeemed(int32_t slot) {
    return QuestRedeemed(QuestInSlot(Record().m_extraDailyQuests, slot));
}

bool PlayerRecordResources::SpecialEventQuestHasBeenRedeemed(int32_t slot) {
    return QuestRedeemed(QuestInSlot(Record().m_specialEventQuests, slot));
}

int32_t PlayerRecordResources::GetTutorialVersion(int32_t tutorialId) {
    const Player& p = Record();
    auto it = std::find(p.m_completedTutorials.begin(), p.m_completedTutorials.end(), tutorialId);
    if (it == p.m_completedTutorials.end()) return -1;
    const auto index = static_cast<size_t>(it - p.m_completedTutorials.begin());
    // Versions are matched to completions by position, and the version list may be the shorter
    // one. With completed tutorials 3 and 7 and the single version 2, tutorial 3 gives 2, while 7
    // sits at index 1, past the end, and gives -1.
    return index < p.m_completedTutorialsVersions.size() ? p.m_completedTutorialsVersions[index] : -1;
}

PlayerRecordResources::MapSection* PlayerRecordResources::GetMapSection(int32_t sectionId) {
    for (auto& section : Record().m_mapSections)
        if (section.m_sectionId == sectionId) return &section;
    return nullptr;
}

std::string PlayerRecordResources::GetPvpChestName(int32_t index) {
    const auto& chests = Record().m_currentPvpChests;
    // The bound is the chest list's own size, not the separate m_currentPvpChestsCount, so the
    // index below stays valid even if the two differ.
    if (index < 0 || index >= static_cast<int32_t>(chests.size())) {
        Debug::LogError("Index out of boundaries");
        return {};
    }
    return chests[static_cast<size_t>(index)];
}
