/*
 * Turns a reward id and level into changes of the player's record. The constructor indexes cards
 * and heroes by upper-cased name key; a roll then yields id and amount pairs, and each pair goes
 * either to GiveReward, which adds, or to EnsureAmount, which raises to a minimum. Both match the
 * fixed tags first, then the card prefixes, then the hero prefixes, and write through the lobby's
 * setters. The small tables are loaded from text separately and have to be filled before their
 * getters give useful answers.
 */
#include "RewardsManager.h"

#include <cmath>

#include "StringHash.h"
#include "content/tables/Spreadsheet.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/debugging/Debug.h"
#include "lobby/offline/lobby/FakeLobbyData.h"
#include "lobby/offline/lobby/FakeMobileLobby.h"

namespace ProjectVantor::MobileLobby {

using CobbalEngine::Debug;

namespace {

// The comparison is case-sensitive. An id shorter than a prefix simply fails to match, since
// substr(0, n) stops at the end of the id.
bool StartsWithAny(std::string_view id, const auto& prefixes) {
    for (std::string_view p : prefixes)
        if (id.substr(0, p.size()) == p) return true;
    return false;
}

// Without a registered resources service the balance counts as local, so currency rewards still
// reach the record.
bool UsesLocalCurrency() {
    auto* service = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IPlayerResourcesManager>();
    return !service || service->UseLocalCurrency();
}

// amount x multiplier in single precision, halves away from zero.
int32_t Scale(int32_t amount, float multiplier) {
    // 5 x 1.5 = 7.5 gives 8, and -5 x 1.5 = -7.5 gives -8. A float holds whole numbers exactly up
    // to 16777216; larger amounts may be rounded before the multiplication.
    float scaled = static_cast<float>(amount) * multiplier;
    return static_cast<int32_t>(std::round(scaled));
}

}  // namespace

RewardsManager::RewardsManager(const FakeLobbyData& data, FakeMobileLobby& lobby) : _lobby(lobby) {
    // Cards are indexed before heroes, so when a card and a hero share a key, the card keeps it
    // and the hero is logged.
    for (const auto& ref : data.m_availableCards) {
        const CardModel::Card* card = ref.Get();
        if (!card) continue;
        // Only a repeated key needs the card's graph (its designer's name).
        if (!card->HasCardInfo()) {
            Debug::LogWarning("Card With Name : " + card->GetName() + " has no CardInfo node.");
            continue;
        }
        std::string key = ToUpperAscii(card->NameKey());
        // The first card with a key wins; a later one falls through to the warning and cannot be
        // given by that id.
        if (!card->NameKey().empty() && !_rewardIdToGUID.count(key)) {
            _rewardIdToGUID.emplace(key, card->GetUniqueID());
            continue;
        }
        Debug::LogWarning("Card With Name : " + card->CardInfo()->m_name +
                          " has the same localization key as another card, or an empty localization key");
    }
    for (const auto& ref : data.m_availableHeroes) {
        const CardModel::Hero* hero = ref.Get();
        if (!hero) continue;
        std::string key = ToUpperAscii(hero->NameLocalizationKey());
        // emplace leaves an existing entry untouched and reports false, which covers a clash with
        // a card as well as with another hero.
        if (key.empty() || !_rewardIdToGUID.emplace(key, hero->GetUniqueID()).second)
            Debug::LogWarning("Hero With Name : " + hero->GetName() +
                              " has the same localization key as another card or hero, or an empty one");
    }
}

std::string RewardsManager::ToUpperAscii(std::string_view text) {
    std::string out(text);
    // Changes just the bytes a to z, so the result doesn't depend on the locale and multi-byte
    // UTF-8 characters pass through unchanged.
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// Expects an id that is already upper-cased, as GiveReward and EnsureAmount pass it; "card_x" in
// lower case would not match.
bool RewardsManager::IsCard(std::string_view id) {
    return StartsWithAny(id, CARD_PREFIXES);
}
bool RewardsManager::IsHero(std::string_view id) {
    return StartsWithAny(id, HERO_PREFIXES);
}

// An empty optional means the roll failed, while an empty list is a roll that gave nothing.
// GiveRewards and EnsureInventoryAmounts treat the two alike.
std::optional<RewardPairs> RewardsManager::GetRewards(std::string_view rewardId, int32_t level) const {
    std::optional<RewardPairs> pairs = OfflineLoot::Get().Roll(rewardId, level);
    if (!pairs) Debug::LogError(std::string(rewardId) + " not found.");
    return pairs;
}

RewardPairs RewardsManager::GiveRewards(std::string_view rewardId, int32_t level,
                                        float rewardValuesMultiplier, bool autoSavePlayer) {
    RewardPairs pairs = GetRewards(rewardId, level).value_or(RewardPairs{});
    // A multiplier of 1 skips the trip through float, so large amounts stay exact: 16777217 would
    // otherwise come back as 16777216.
    if (rewardValuesMultiplier != 1.0f)
        for (auto& [id, amount] : pairs) amount = Scale(amount, rewardValuesMultiplier);
    for (const auto& pair : pairs) GiveReward(pair);
    // The save comes after all pairs are applied, and happens even when the roll gave nothing.
    if (autoSavePlayer) _lobby.SavePlayer();
    return pairs;
}

// Suited to grants that may be repeated: a second call with the same roll leaves the amounts as
// they are instead of adding to them.
RewardPairs RewardsManager::EnsureInventoryAmounts(std::string_view rewardId, int32_t level,
                                                   bool autoSavePlayer) {
    RewardPairs pairs = GetRewards(rewardId, level).value_or(RewardPairs{});
    for (const auto& pair : pairs) EnsureAmount(pair);
    if (autoSavePlayer && !pairs.empty()) _lobby.SavePlayer();
    return pairs;
}

// Tags are compared exactly as written; just the card and hero lookup is upper-cased. Each branch
// returns, so one pair changes one value at most.
void RewardsManager::GiveReward(const std::pair<std::string, int32_t>& reward) {
    const auto& [id, amount] = reward;
    FakeMobileLobby& l = _lobby;
    if (id == EXPERIENCE_TAG) return l.SetExperience(l.GetExperience() + amount);
    if (id == RESOURCE_CARD_TIER1_TAG) return l.SetCardResourceTier1(l.GetCardResourceTier1() + amount);
    if (id == RESOURCE_CARD_TIER2_TAG) return l.SetCardResourceTier2(l.GetCardResourceTier2() + amount);
    if (id == RESOURCE_CARD_TIER3_TAG) return l.SetCardResourceTier3(l.GetCardResourceTier3() + amount);
    if (id == RESOURCE_HERO_TIER1_TAG) return l.SetHeroResourceTier1(l.GetHeroResourceTier1() + amount);
    if (id == RESOURCE_HERO_TIER2_TAG) return l.SetHeroResourceTier2(l.GetHeroResourceTier2() + amount);
    if (id == RESOURCE_HERO_TIER3_TAG) return l.SetHeroResourceTier3(l.GetHeroResourceTier3() + amount);
    if (id == SOFT_CURRENCY_TAG || id == HARD_CURRENCY_TAG) {
        bool soft = id == SOFT_CURRENCY_TAG;
        if (UsesLocalCurrency()) {
            soft ? l.SetSoftCurrency(l.GetSoftCurrency() + amount)
                 : l.SetHardCurrency(l.GetHardCurrency() + amount);
        } else {
            // When balances are not local, the amount is not added here; the platform wallet is
            // asked for its new balance instead.
            OfflineLobbyNotices::Get().RefreshWallet(soft ? FakeMobileLobby::CURRENCY_SOFT
                                                          : FakeMobileLobby::CURRENCY_HARD);
        }
        return;
    }
    std::string upper = ToUpperAscii(id);
    // A card-like id that isn't in the index stops here with a warning and is never tried as a
    // hero.
    if (IsCard(upper)) {
        if (auto it = _rewardIdToGUID.find(upper); it != _rewardIdToGUID.end())
            return l.AddCards(it->second, amount);
        return Debug::LogWarning("Failed to add card reward with id: " + id);
    }
    if (IsHero(upper)) {
        if (auto it = _rewardIdToGUID.find(upper); it != _rewardIdToGUID.end())
            return l.AddHeroes(it->second, amount);
        return Debug::LogWarning("Failed to add hero reward with id: " + id);
    }
    Debug::LogWarning("Unknown Reward Id " + id);
}

void RewardsManager::EnsureAmount(const std::pair<std::string, int32_t>& reward) {
    const auto& [id, amount] = reward;
    FakeMobileLobby& l = _lobby;
    // With an amount of 50, a current value of 30 becomes 50 and one of 80 stays 80. The setter is
    // called in both cases.
    auto atLeast = [amount = amount](int32_t current) { return std::max(current, amount); };
    if (id == EXPERIENCE_TAG) return l.SetExperience(atLeast(l.GetExperience()));
    if (id == RESOURCE_CARD_TIER1_TAG) return l.SetCardResourceTier1(atLeast(l.GetCardResourceTier1()));
    if (id == RESOURCE_CARD_TIER2_TAG) return l.SetCardResourceTier2(atLeast(l.GetCardResourceTier2()));
    if (id == RESOURCE_CARD_TIER3_TAG) return l.SetCardResourceTier3(atLeast(l.GetCardResourceTier3()));
    if (id == RESOURCE_HERO_TIER1_TAG) return l.SetHeroResourceTier1(atLeast(l.GetHeroResourceTier1()));
    if (id == RESOURCE_HERO_TIER2_TAG) return l.SetHeroResourceTier2(atLeast(l.GetHeroResourceTier2()));
    if (id == RESOURCE_HERO_TIER3_TAG) return l.SetHeroResourceTier3(atLeast(l.GetHeroResourceTier3()));
    if (id == SOFT_CURRENCY_TAG) return l.SetSoftCurrency(atLeast(l.GetSoftCurrency()));
    if (id == HARD_CURRENCY_TAG) return l.SetHardCurrency(atLeast(l.GetHardCurrency()));
    std::string upper = ToUpperAscii(id);
    // One lookup serves both kinds, because cards and heroes share the index; the prefix decides
    // which lobby method gets the unique id.
    auto it = _rewardIdToGUID.find(upper);
    if (IsCard(upper) && it != _rewardIdToGUID.end()) return l.EnsureCardAmount(it->second, amount);
    if (IsHero(upper) && it != _rewardIdToGUID.end()) return l.EnsureHeroeAmount(it->second, amount);
    Debug::LogWarning("Unknown Reward Id " + id);
}

void RewardsManager::LoadPvpChestRewards(std::string_view text) {
    Spreadsheet table;
    table.Load(text);
    // Reloading replaces the cycle. Row order matters, as GetPvPChestId uses the position in this
    // list.
    _pvpChestRewards.clear();
    for (int row = 1; row < table.GetNbRows(); ++row) _pvpChestRewards.push_back(table.GetValue(row, 1));
    // A table with just a header leaves the opening hours at their earlier value.
    if (table.GetNbRows() > 1) m_pvpChestOpeningHours = table.ParseInt(1, 3);
}

void RewardsManager::LoadLootRewardsValues(std::string_view text) {
    Spreadsheet table;
    table.Load(text);
    // A repeated id takes the value of its last row.
    for (int row = 1; row < table.GetNbRows(); ++row)
        _lootRewardValues[table.GetValue(row, 0)] = table.ParseInt(row, 1);
}

void RewardsManager::LoadChestList(std::string_view text) {
    _chestList.clear();
    size_t start = 0;
    // "a\r\n\nb" yields "a" and "b": the carriage return is cut and the blank line skipped. With a
    // trailing newline, start equals the size, the last line is empty and the loop ends there.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string_view line =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty()) _chestList.emplace_back(line);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
}

std::string RewardsManager::GetPvPChestId(int32_t totalChestCount) const {
    if (_pvpChestRewards.empty()) {
        Debug::LogError("GetPvPChestId: the PvP chest cycle is empty");
        return {};
    }
    auto n = static_cast<int64_t>(_pvpChestRewards.size());
    // Adding n before the second remainder keeps the index in range for negative counts too: with
    // 3 chests, 7 gives 1 and -1 gives 2. The 64-bit type keeps the sum from overflowing.
    int64_t index = ((static_cast<int64_t>(totalChestCount) % n) + n) % n;
    return _pvpChestRewards[static_cast<size_t>(index)];
}

int32_t RewardsManager::GetLootValueForReward(std::string_view rewardId) const {
    auto it = _lootRewardValues.find(rewardId);
    return it == _lootRewardValues.end() ? 0 : it->second;
}

std::vector<RewardsManager::RewardStack> RewardsManager::GetRewardStacks(const RewardPairs& rewards) {
    std::vector<RewardStack> stacks;
    for (const auto& [id, amount] : rewards) {
        // The pointer is used at once, before emplace_back can move the stacks. Pairs (A,2),
        // (B,1), (A,3) become A with 5 and B with 1.
        if (RewardStack* found = TryFindRewardInList(stacks, id))
            found->m_quantity += amount;
        else
            stacks.emplace_back(id, amount);
    }
    return stacks;
}

std::vector<std::vector<RewardsManager::RewardStack>> RewardsManager::GiveAndGetAllRewardsFromChests(
    const std::vector<std::string>& chestIds, int32_t currentArena) {
    std::vector<std::vector<RewardStack>> all;
    // A chest whose roll fails adds an empty list, so the result keeps the same positions as
    // chestIds.
    for (const auto& id : chestIds) all.push_back(GetRewardStacks(GiveRewards(id, currentArena, 1.0f, true)));
    return all;
}

// The result points into the list and is valid until the list grows or is otherwise changed.
RewardsManager::RewardStack* RewardsManager::TryFindRewardInList(std::vector<RewardStack>& list,
                                                                 std::string_view id) {
    for (auto& s : list)
        if (s.m_rewardId == id) return &s;
    return nullptr;
}

}  // namespace ProjectVantor::MobileLobby
