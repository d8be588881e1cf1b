// Chests and rewards, the loot cap and daily notices, and the lobby-only prices.
#include <algorithm>
#include <cmath>

#include "Clock.h"
#include "StringHash.h"
#include "gamedata/FogInfo.h"
#include "content/levels/ChapterInfo.h"
#include "engine/core/ITutorialManager.h"
#include "engine/debugging/Debug.h"
#include "lobby/resources/service/LobbyLink.h"
#include "lobby/resources/service/LobbyPlayerResourcesManager.h"
#include "lobby/resources/service/LobbyResourcesCommon.h"

using CobbalEngine::Debug;
using namespace Kyr::Mobile::Messaging::ClientVantorLobby;
using namespace lobby_resources;
using namespace ProjectVantor::Persistence;
namespace E = Kyr::Ulm::UlmMessageEnums;
namespace S = Kyr::Ulm::Messaging::UlmMessageStructs;
using std::chrono::floor;
using Seconds = std::chrono::sys_seconds;

namespace {

// Takes a chest from claim to reward: a successful claim sends an opening request, the lobby's
// chest messages are collected, and the closing answer credits them and raises the event for that
// chest type. Every reward passes through GiveReward, which sorts it by its id into a counter, a
// wallet refresh, or copies of a card or hero. The queries on locks, timers and loot compare
// stamps in the record with the current UTC time, so their results change without any message. The
// price lookups at the end build on those same timers for fog and PvP chests and read the
// remaining prices from a table.
constexpr std::string_view cCardPrefixes[] = {"A_", "B_", "M_", "O_", "CARD_"};
// Both spellings are listed because the comparison is case-sensitive. No card prefix starts with
// H, so an id cannot match both lists.
constexpr std::string_view cHeroPrefixes[] = {"HERO_", "Hero_"};

// Takes the array by reference so that N is deduced; a prefix added to either list needs no change
// here.
template <size_t N>
bool HasPrefix(std::string_view id, const std::string_view (&prefixes)[N]) {
    return std::any_of(std::begin(prefixes), std::end(prefixes),
                       [&](std::string_view p) { return id.starts_with(p); });
}

// Cut down to whole seconds, so that differences with the record's stamps are whole seconds and
// their count() can be used directly.
Seconds Now() {
    return floor<std::chrono::seconds>(rt::Clock::Current().UtcNow());
}

// The table is indexed by the enum's number, so its order must follow ChestType and the bound of 5
// must follow its length. The type may be cast from a lobby message, so a value outside the table,
// such as 7, is printed as "7".
std::string ChestTypeName(ChestType type) {
    static constexpr const char* cNames[] = {"PVP", "Participant", "Free", "Tutorial", "Store"};
    auto value = static_cast<int32_t>(type);
    return value >= 0 && value < 5 ? cNames[value] : std::to_string(value);
}

// True only when the tutorials are loaded and the Ftue one is not completed. With no service
// manager, no tutorial manager or tutorials still loading, the answer is false and the PvP timer
// runs normally.
bool TutorialHoldsPvpTimer() {
    if (!CobbalEngine::Core::ServicesManager::HasInstance()) return false;
    auto* tutorials = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::ITutorialManager>();
    return tutorials && tutorials->HasTutorialBeenLoaded() &&
           !tutorials->HasCompletedTutorialOfType(E::TutorialType::Ftue);
}

// Compares calendar days in UTC and not elapsed time: 23:59 and 00:01 are two minutes apart but on
// different days. A stamp that is not set matches no day.
bool SameUtcDay(const SerializableDateTime& stamp, Seconds now) {
    auto when = stamp.ToDateTime();
    return when && floor<std::chrono::days>(*when) == floor<std::chrono::days>(now);
}

}  // namespace

// Requests.

void LobbyPlayerResourcesManager::ClaimParticipantChest() {
    SendRequest("ClaimParticipantChest", MsgRequestClaimParticipantChest{},
                "MsgResponseClaimParticipantChest");
}

void LobbyPlayerResourcesManager::ClaimFreeChest() {
    // The log line follows the sending of the request, not the lobby's verdict, which comes in
    // HandleMsgClaimFreeChest.
    if (SendRequest("ClaimFreeChest", MsgRequestClaimFreeChest{}, "MsgResponseClaimFreeChest"))
        Debug::Log("[LobbyPlayerResourcesManager.ClaimFreeChest] Free chest claimed");
}

void LobbyPlayerResourcesManager::ClaimTutorialChest() {
    SendRequest("RequestClaimTutorialChest", MsgRequestClaimTutorialChest{}, "MsgResponseClaimTutorialChest");
}

// Sends one list entry per id, in the order given, together with the chest type and the player's
// current arena. The wait is tied to the closing answer, so the chest messages before it leave the
// overlay in place.
void LobbyPlayerResourcesManager::OpenChests(const std::vector<std::string>& chestIds, ChestType type) {
    MsgRequestGetAllRewardsFromChests msg;
    for (const std::string& id : chestIds) {
        Debug::Log("[LobbyPlayerResourcesManager.OpenChests] Requesting open chest of type " + id);
        S::MSChestList chest;
        chest.name = id;
        msg.chestList.push_back(std::move(chest));
    }
    // The event raised later is chosen by the chestType in the closing answer, not by this value.
    msg.chestType = static_cast<uint32_t>(type);
    msg.currentArena = static_cast<uint32_t>(Record().m_currentArena);
    // With a failure callback like every blocking request, so a lost send cannot keep the overlay open.
    SendRequest("OpenChest", msg, "MsgResponseUnlockAndOpenAllChests");
}

void LobbyPlayerResourcesManager::UnlockPVPChests(bool timeIsUp) {
    MsgRequestUnlockPVPChests msg;
    msg.timeIsUp = timeIsUp;
    // No connection test of its own: an unconnected link fails the send, which releases the wait.
    WaitForLobby("MsgResponseUnlockAndOpenAllChests");
    // The callback can run after this method has returned, so it holds a Ref and tests it before
    // using the service.
    rt::Ref<LobbyPlayerResourcesManager> self(this);
    LobbyLink::Current().SendMessageToLobby(msg, [self] {
        if (!self) return;
        // Ends the wait under the same name it was started with, before the popup is shown, so
        // that the popup does not appear under a blocked screen.
        self->LobbyResultReceived("MsgResponseUnlockAndOpenAllChests");
        LobbyLink::Current().ShowLobbyConnectionFailedPopup();
    });
}

// Claim answers.

void LobbyPlayerResourcesManager::HandleMsgClaimParticipantChest(const MsgResponseClaimParticipantChest& m) {
    // The wait ends before the status test, so a refusal frees the screen too. It must also come
    // before OpenChests, which starts a wait of its own for the contents.
    LobbyResultReceived("MsgResponseClaimParticipantChest");
    if (m.status != E::ClaimParticipantChestResult::Success) {
        Debug::LogWarning("ClaimParticipantChest Failed to claim participant chest!  Reason=" +
                          NameOf(m.status));
        return;
    }
    Player& p = Record();
    p.m_currentPvpFlagForParticipantChestCount = static_cast<int32_t>(m.currentPvpFlagsCount);
    p.m_hasReceivedBonusParticipationChest = m.hasReceivedBonusChest;
    p.m_lastParticipantChestTime = FromUnixSeconds(m.lastParticipantChestTime);
    // Sent after the claim's fields are stored. The chest's contents are not in this answer and
    // need the second exchange.
    OpenChests({"Chest_Particip"}, ChestType::Participant);
    RaiseChanged();
}

void LobbyPlayerResourcesManager::HandleMsgClaimFreeChest(const MsgResponseClaimFreeChest& m) {
    Debug::Log(
        "[LobbyPlayerResourcesManager.HandleMsgClaimFreeChest] MsgResponseClaimFreeChest received with "
        "status " +
        NameOf(m.status));
    LobbyResultReceived("MsgResponseClaimFreeChest");
    if (m.status != E::ClaimFreeChestResult::Success) {
        Debug::LogWarning("ClaimFreeChest Failed to claim free chest!  Reason=" + NameOf(m.status));
        return;
    }
    // The lobby's time replaces any time that IsFreeChestLocked made up locally.
    Record().m_nextFreeChestTime = FromUnixSeconds(m.nextFreeChestTime);
    Debug::Log("[LobbyPlayerResourcesManager.HandleMsgClaimFreeChest] _playerObject.m_nextFreeChestTime is " +
               Record().m_nextFreeChestTime.ToString());
    OpenChests({"Chest_Free"}, ChestType::Free);
    RaiseChanged();
}

void LobbyPlayerResourcesManager::HandleMsgClaimTutorialChest(const MsgResponseClaimTutorialChest& m) {
    LobbyResultReceived("MsgResponseClaimTutorialChest");
    if (m.status != E::ClaimTutorialChestResult::Success) {
        Debug::LogWarning("Claim tutorial chest Failed to claim chest!  Reason=" + NameOf(m.status));
        return;
    }
    // The answer carries no flag to copy; its success status alone marks the chest as claimed.
    Record().m_tutoChestClaimed = true;
    OpenChests({"Chest_Tuto"}, ChestType::Tutorial);
    RaiseChanged();
}

// The opening exchange.

void LobbyPlayerResourcesManager::HandleMsgGetAllRewardsFromChest(
    const MsgResponseGetAllRewardsFromChest& m) {
    // Only a chest the lobby opened is shown: every status but Success is a failure.
    if (m.status != E::GiveRewardResult::Success) {
        Debug::LogWarning("HandleMsgGetAllRewardsFromChests - failed in lobby");
        return;
    }
    // Copied and kept for the closing answer. A chest that failed is simply missing from the list,
    // and the others of the same opening are still shown.
    _chestToOpenMsgList.push_back(m);
}

// Turns the gathered messages into ids and reward stacks, then credits and announces them. The
// order below matters: cost, snapshot of owned cards, counts, rewards, and the list cleared last.
void LobbyPlayerResourcesManager::HandleMsgResponseUnlockAndOpenAllChests(
    const MsgResponseUnlockAndOpenAllChests& m) {
    Debug::Log(
        "[LobbyPlayerResourcesManager.HandleMsgResponseUnlockAndOpenAllChests] "
        "MsgResponseUnlockAndOpenAllChests "
        "received with status " +
        NameOf(m.status) + " and chest type " + std::to_string(m.chestType));
    LobbyResultReceived("MsgResponseUnlockAndOpenAllChests");
    if (m.status != E::UnlockPVPChestsResult::Success) {
        Debug::LogWarning("HandleMsgGetAllRewardsFromChests - failed in lobby " + NameOf(m.status));
        // Chests gathered for a failed opening would otherwise appear as part of the next one.
        _chestToOpenMsgList.clear();
        return;
    }
    const auto cost = static_cast<int32_t>(m.cost);
    // The event takes the hard amount first and the soft amount second. A cost of 50 is announced
    // as (0, -50) in soft or (-50, 0) in hard currency; another currency type announces nothing.
    if (m.currencyType == cSoftCurrencyType) _onOpenChestCurrency.Invoke(0, -cost);
    if (m.currencyType == cHardCurrencyType) _onOpenChestCurrency.Invoke(-cost, 0);

    // Has to run before OnOpenChests, while the record still lists just the cards owned before
    // this opening.
    if (GameOptionsManager* options = GameOptionsManager::Instance())
        options->KeepAllUnlockedCardsBeforeChest(*this);
    std::vector<std::string> opened;
    std::vector<Rewards> stacks;
    for (const auto& chest : _chestToOpenMsgList) {
        // Skipped before either list grows, so opened and stacks keep the same length and entry i
        // of both is the same chest.
        if (chest.chest.name.empty()) continue;
        Debug::Log("[LobbyPlayerResourcesManager.HandleMsgResponseUnlockAndOpenAllChests] Chest: " +
                   chest.chest.name);
        opened.push_back(chest.chest.name);
        Rewards rewards;
        for (const auto& r : chest.ChestRewards()) rewards.emplace_back(r.key, static_cast<int32_t>(r.value));
        stacks.push_back(std::move(rewards));
    }
    // Both counts are stored before the rewards, because OnOpenChests raises the changed event and
    // listeners should read the new numbers then.
    Record().m_openedPvpChestsCount = static_cast<int32_t>(m.openedPvPChestsCount);
    Record().m_currentPvpChestsCount = static_cast<int32_t>(m.currentPvPChestsCount);
    OnOpenChests(opened, static_cast<ChestType>(m.chestType), stacks);
    _chestToOpenMsgList.clear();
}

// Credits all chests, then raises the changed event, then announces the opening, so a screen
// reacting to the announcement finds the record already updated.
void LobbyPlayerResourcesManager::OnOpenChests(const std::vector<std::string>& chestIds, ChestType type,
                                               const std::vector<Rewards>& stacks) {
    Debug::Log("[LobbyPlayerResourcesManager.OnOpenChests] ChestType: " + ChestTypeName(type));
    // Both sums start over, since AddChestCurrency must count this opening and not the one before
    // it.
    _softCurrencyInChests.clear();
    _hardCurrencyInChests.clear();
    for (const Rewards& chest : stacks) {
        int32_t soft = 0, hard = 0;
        for (const auto& stack : chest) {
            // With false, a currency stack neither changes the record nor refreshes the wallet; it
            // is only added to the sums below. Stacks of 100 and 50 soft in one chest give 150
            // soft and 0 hard for it.
            GiveReward({stack.m_rewardId, stack.m_quantity}, false);
            if (stack.m_rewardId == "SOFT_CURRENCY") soft += stack.m_quantity;
            if (stack.m_rewardId == "HARD_CURRENCY") hard += stack.m_quantity;
        }
        // Pushed even when the sum is 0, which keeps the list index equal to the chest index.
        _softCurrencyInChests.push_back(soft);
        _hardCurrencyInChests.push_back(hard);
    }
    RaiseChanged();
    OnOpenChestGiveRewards(chestIds, type, stacks);
}

// Raises the general event with every stack, then the event of the chest's type. PvP listeners get
// all chests, while the other types get the first chest alone.
void LobbyPlayerResourcesManager::OnOpenChestGiveRewards(const std::vector<std::string>& chestIds,
                                                         ChestType type, const std::vector<Rewards>& stacks) {
    const char* none = _onOpenChestsGiveRewards.Count() == 0 ? "True" : "False";
    Debug::Log(
        std::string("[LobbyPlayerResourcesManager.OnOpenChestGiveRewards] onOpenChestsGiveRewards is NULL:") +
        none);
    Debug::Log("[LobbyPlayerResourcesManager.OnOpenChestGiveRewards] ChestType:" + ChestTypeName(type));
    _onOpenChestsGiveRewards.Invoke(type, stacks);
    // An opening without a chest announces an empty one, so the screen waiting for it still closes.
    const Rewards empty;
    // Binds to a named empty list and not to a temporary, so the reference stays valid through the
    // switch.
    const Rewards& first = stacks.empty() ? empty : stacks.front();
    switch (type) {
        case ChestType::PVP:
            _onOpenPVPChests.Invoke(chestIds, stacks);
            break;
        case ChestType::Participant:
            _onOpenParticipantChest.Invoke(first);
            break;
        case ChestType::Free:
            Debug::Log("[LobbyPlayerResourcesManager.OnOpenChestGiveRewards] Fire onOpenFreeChest event");
            Debug::Log(
                std::string("[LobbyPlayerResourcesManager.OnOpenChestGiveRewards] onOpenFreeChest is NULL:") +
                (_onOpenFreeChest.Count() == 0 ? "True" : "False"));
            _onOpenFreeChest.Invoke(first);
            break;
        case ChestType::Tutorial:
            _onOpenTutorialChest.Invoke(first);
            break;
        case ChestType::Store:
            // The store event also carries the chest's id, which becomes an empty string when no
            // chest was opened.
            _onOpenStoreChest.Invoke(chestIds.empty() ? std::string() : chestIds.front(), first);
            break;
        // The type is cast from a number in the answer, so it may match no case; then the general
        // event above is the only announcement.
        default:
            break;
    }
}

// Announces a running total and not one chest's share. With soft sums 100, 50 and 0, index 0 gives
// 100, index 1 gives 150, and index 5 stops at the last chest and gives 150. A negative index adds
// nothing, so no event is raised.
void LobbyPlayerResourcesManager::AddChestCurrency(int32_t chestIdx) {
    int32_t hard = 0, soft = 0;
    const auto n = static_cast<int32_t>(std::min(_hardCurrencyInChests.size(), _softCurrencyInChests.size()));
    for (int32_t i = 0; i <= chestIdx && i < n; ++i) {
        hard += _hardCurrencyInChests[static_cast<size_t>(i)];
        soft += _softCurrencyInChests[static_cast<size_t>(i)];
    }
    if (hard != 0 || soft != 0) _onOpenChestCurrency.Invoke(hard, soft);
}

// Rewards.

void LobbyPlayerResourcesManager::GiveRewards(std::string_view, int32_t, float, Rewards&) {}

// The event at the end covers rewards such as currencies, for which GiveReward returns without
// raising one itself.
void LobbyPlayerResourcesManager::GiveRewards(const std::vector<std::pair<std::string, int32_t>>& rewards) {
    for (const auto& reward : rewards) GiveReward(reward, true);
    RaiseChanged();
}

// Tries the id as a counter, then as a currency, then as a card or hero. An id that fits none of
// them is ignored without a log line.
void LobbyPlayerResourcesManager::GiveReward(const std::pair<std::string, int32_t>& reward,
                                             bool refreshBalance) {
    const auto& [id, amount] = reward;
    Player& p = Record();
    // Points at the field to increase, or stays null when the id names no counter. A new counted
    // resource needs just one more line here.
    int32_t* counter = id == "EXPERIENCE"            ? &p.m_experience
                       : id == "RESOURCE_CARD_TIER1" ? &p.m_cardResourceTier1
                       : id == "RESOURCE_CARD_TIER2" ? &p.m_cardResourceTier2
                       : id == "RESOURCE_CARD_TIER3" ? &p.m_cardResourceTier3
                       : id == "RESOURCE_HERO_TIER1" ? &p.m_heroResourceTier1
                       : id == "RESOURCE_HERO_TIER2" ? &p.m_heroResourceTier2
                       : id == "RESOURCE_HERO_TIER3" ? &p.m_heroResourceTier3
                                                     : nullptr;
    if (counter) {
        *counter += amount;
        RaiseChanged();
        return;
    }
    // The record keeps its values: the new balance has to come from the wallet refresh. During a
    // chest opening refreshBalance is false and the reward ends here.
    if (id == "SOFT_CURRENCY" || id == "HARD_CURRENCY") {
        if (refreshBalance)
            LobbyLink::Current().RefreshWalletBalance(id == "SOFT_CURRENCY" ? cSoftCurrencyType
                                                                            : cHardCurrencyType);
        return;
    }
    const bool card = HasPrefix(id, cCardPrefixes);
    const bool hero = !card && HasPrefix(id, cHeroPrefixes);
    if (!card && !hero) return;
    auto* assets = Assets();
    // An empty id covers both a missing asset manager and an unknown key. The return below
    // therefore also guards the uses of assets that follow.
    std::string uniqueId = assets ? assets->GetUniqueIdByLocalizationKey(id) : std::string();
    if (uniqueId.empty()) {
        Debug::LogError((card ? "Cannot find GUID for card " : "Cannot find GUID for hero ") + id);
        return;
    }
    const int32_t hash = rt::StringHash(uniqueId);
    std::optional<CardRarity> rarity;
    // The asset is loaded before the rarity lookups, because the fallback below reads the rarity
    // from the asset itself.
    card ? assets->LoadCardAsset(hash) : assets->LoadHeroAsset(hash);
    // A bundled rarity takes precedence; the asset is consulted only when there is none.
    if (std::optional<CardRarity> bundled = assets->GetBundledCardRarity(hash)) {
        rarity = bundled;
    } else if (card) {
        if (auto* asset = assets->GetCardByUniqueID(uniqueId)) rarity = asset->Rarity();
    } else if (auto* asset = assets->GetHeroByUniqueID(uniqueId)) {
        rarity = asset->Rarity();
    }
    // Without a rarity there is no starting level to give a new entry, so the reward is logged and
    // dropped instead of stored with a guess.
    if (!rarity) {
        Debug::LogError((card ? "Cannot find the card asset of " : "Cannot find the hero asset of ") + id);
        return;
    }
    card ? GiveCardReward(hash, *rarity, amount) : GiveHeroReward(hash, *rarity, amount);
}

namespace {

// For an owned id the copies all become duplicates and the level stays as it is: 4 duplicates plus
// 3 copies makes 7. For a new id the first copy is the unlock, so 3 copies leave 2 duplicates. A
// count of 0 still adds the entry, and the max keeps its duplicates from going to -1.
template <class List>
void AddCopies(List& list, int32_t hash, int32_t startingLevel, int32_t count) {
    for (auto& entry : list)
        if (entry.m_idHashCode == hash) {
            entry.m_duplicateCount += count;
            return;
        }
    typename List::value_type entry;
    entry.m_idHashCode = hash;
    entry.m_level = startingLevel;
    entry.m_duplicateCount = std::max(count - 1, 0);
    list.push_back(entry);
}

}  // namespace

// The starting level depends on the rarity and applies to a card not owned yet. Without upgrade
// data it falls back to level 1.
void LobbyPlayerResourcesManager::GiveCardReward(int32_t hash, CardRarity rarity, int32_t count) {
    const UpgradesData* upgrades = GetUpgradesData();
    AddCopies(Record().m_unlockedCards, hash, upgrades ? upgrades->GetStartingLevel(rarity) : 1, count);
    RaiseChanged();
}

void LobbyPlayerResourcesManager::GiveHeroReward(int32_t hash, CardRarity rarity, int32_t count) {
    const UpgradesData* upgrades = GetUpgradesData();
    AddCopies(Record().m_unlockedHeroes, hash, upgrades ? upgrades->GetStartingLevel(rarity) : 1, count);
    RaiseChanged();
}

// Builds the same rewards in two forms: pairs that change the record, and stacks for the event.
// The event comes last, so its listeners read a record that already includes the rewards.
void LobbyPlayerResourcesManager::HandleMsgResponseGiveRewards(const MsgResponseGiveRewards& m) {
    if (m.status != E::GiveRewardResult::Success) {
        Debug::LogWarning("HandleMsgResponseGiveRewards - failed to give rewards");
        return;
    }
    std::vector<std::pair<std::string, int32_t>> rewards;
    Rewards stacks;
    for (const auto& r : m.rewards) {
        rewards.emplace_back(r.key, static_cast<int32_t>(r.value));
        stacks.emplace_back(r.key, static_cast<int32_t>(r.value));
    }
    GiveRewards(rewards);
    _onRedeemQuestGiveRewards.Invoke(stacks);
}

void LobbyPlayerResourcesManager::HandleMsgCollectedFlagReceived(const MsgCollectedFlag& m) {
    // Both counts are totals from the lobby, so they replace the stored values and are not added
    // to them.
    Record().m_currentPvpFlagForParticipantChestCount = static_cast<int32_t>(m.currentPvPFlagsCount);
    Record().m_pvpTakenFlagsInCurrentArenaCount = static_cast<int32_t>(m.pvpFlagsCurrentArenaCount);
    RaiseChanged();
}

void LobbyPlayerResourcesManager::HandleMsgCreditCurrency(const MsgResponseCreditCurrency& m) {
    if (m.status != E::CreditWalletResult::Success)
        Debug::LogWarning("CreditCurrency Failed!  Reason=" + NameOf(m.status));
}

// Chest locks and timers.

bool LobbyPlayerResourcesManager::IsParticipantChestLocked() {
    const Player& p = Record();
    // The bonus flag opens the chest whatever the time of the last claim, and a player without a
    // recorded claim is not locked either.
    if (p.m_hasReceivedBonusParticipationChest || !p.m_lastParticipantChestTime.IsValid()) return false;
    auto last = p.m_lastParticipantChestTime.ToDateTime();
    // Compares today's midnight in UTC with the last claim. After a claim at 10:00 the midnight
    // before it is earlier, so the chest is locked; from the next midnight on it is open, fourteen
    // hours after the claim.
    return last && floor<std::chrono::days>(Now()) <= *last;
}

bool LobbyPlayerResourcesManager::IsFreeChestLocked() {
    Player& p = Record();
    const Seconds now = Now();
    if (auto next = p.m_nextFreeChestTime.ToDateTime()) {
        Debug::Log(
            "[LobbyPlayerResourcesManager.IsFreeChestLocked] DateTime.UtcNow <= "
            "_playerObject.m_nextFreeChestTime: " +
            SerializableDateTime(now).ToString() + " <= " + p.m_nextFreeChestTime.ToString());
        // Inclusive, so the chest is still locked during the exact second stored and opens one
        // second later.
        return now <= *next;
    }
    // Stored in the record so that later calls count down to the same moment; computing it afresh
    // each time would keep the chest locked for good. The next successful claim overwrites it.
    p.m_nextFreeChestTime = SerializableDateTime(now + std::chrono::hours(4));
    Debug::Log(
        "[LobbyPlayerResourcesManager.IsFreeChestLocked] Item is free chest, time is not valid. Regenerated "
        "new time: " +
        p.m_nextFreeChestTime.ToString());
    return true;
}

// The result tells whether the chests can be opened without paying. timeDiff is written on the
// last path alone, where a negative value says how long ago the time ran out.
bool LobbyPlayerResourcesManager::HasPVPChestTimeExceeded(std::chrono::system_clock::duration& timeDiff) {
    const Player& p = Record();
    if (p.m_currentPvpChestsCount <= 0) return false;
    auto next = p.m_nextPvpChestTime.ToDateTime();
    // Chests without a stored end time count as ready.
    if (!next) return true;
    Seconds reference = Now();
    // While the tutorial holds the timer, the time left is measured from the start stamp, so it
    // stays at the full duration and does not count down. If no start stamp is set, the current
    // time is used after all.
    if (TutorialHoldsPvpTimer())
        if (auto start = p.m_startPvpChestTime.ToDateTime()) reference = *start;
    timeDiff = std::chrono::duration_cast<std::chrono::system_clock::duration>(*next - reference);
    return timeDiff <= std::chrono::system_clock::duration::zero();
}

// Loot cap and daily notices.

int32_t LobbyPlayerResourcesManager::GetMaxLootValue() {
    auto* assets = Assets();
    std::vector<ChapterInfo*> chapters = assets ? assets->GetChaptersInfo() : std::vector<ChapterInfo*>{};
    if (chapters.empty()) {
        Debug::LogError("No chapter to read the loot cap from");
        return 0;
    }
    const int32_t count = static_cast<int32_t>(chapters.size());
    // Chapters are numbered from 1 and the list from 0. With 5 chapters, a stored 0 reads the
    // first and a stored 9 the last. The empty test above guarantees a count of at least 1, which
    // clamp needs for a valid range.
    const int32_t chapter = std::clamp(Record().m_currentChapter, 1, count);
    ChapterInfo* info = chapters[static_cast<size_t>(chapter - 1)];
    return info ? info->ChapterLootCap() : 0;
}

int32_t LobbyPlayerResourcesManager::GetCurrentLootValue() {
    const Player& p = Record();
    // An unset update time counts from now, without writing it into the mirror.
    auto last = p.m_lastLootCapUpdateTime.ToDateTime().value_or(Now());
    // Only full hours count: after 2 h 59 min this is 2. An update time in the future gives a
    // negative number, which the max below turns into no refill.
    const int64_t hours = std::chrono::floor<std::chrono::hours>(Now() - last).count();
    // With 100 left and 2 hours passed this is 100 + 2 * 104 = 308, and a cap of 250 then limits
    // the result to 250. The sum is made in 64 bits, so a very old stamp cannot overflow it before
    // the cap applies.
    const int64_t refilled =
        static_cast<int64_t>(p.m_lootRemaining) + std::max<int64_t>(hours, 0) * cLootRefillPerHour;
    return static_cast<int32_t>(std::min<int64_t>(GetMaxLootValue(), refilled));
}

// With a cap of 520 and 312 available, 208 are missing, which takes 2 hours at 104 per hour. The
// max keeps the result from falling before the present moment.
LobbyPlayerResourcesManager::Time LobbyPlayerResourcesManager::GetLootCapMaxTime() {
    // From now: the allowance still missing refills at the hourly rate from this moment on.
    const double hoursLeft = static_cast<double>(GetMaxLootValue() - GetCurrentLootValue()) /
                             static_cast<double>(cLootRefillPerHour);
    const auto now = rt::Clock::Current().UtcNow();
    return now + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                     std::chrono::duration<double, std::ratio<3600>>(std::max(hoursLeft, 0.0)));
}

bool LobbyPlayerResourcesManager::HasSeenLootCapPopupToday() {
    return SameUtcDay(Record().m_lastTimeLootCapPopupShown, Now());
}

bool LobbyPlayerResourcesManager::HasSentFreeChestNotifToday() {
    return SameUtcDay(Record().m_lastTimeFreeChestNotifSend, Now());
}

// Names no awaited answer, so the screen is not blocked. The request carries no date: the lobby
// chooses it and returns it in the answer, and until then HasSeenLootCapPopupToday keeps its old
// result.
void LobbyPlayerResourcesManager::SetLootPopupDate() {
    SendRequest("SetLootPopupDate", MsgRequestSetLootPopupDate{});
}

void LobbyPlayerResourcesManager::SetFreeChestNotifDate() {
    SendRequest("SetFreeChestNotifDate", MsgRequestSetFreeChestNotifDate{});
}

// Sent without blocking the screen. The flag in the record changes when the answer arrives, not
// here.
void LobbyPlayerResourcesManager::SetLootCapNotificationPending(bool aHasNotif) {
    MsgRequestSetLootCapNotificationPending msg;
    msg.hasNotif = aHasNotif;
    SendRequest("SetLootCapNotificationPending", msg);
}

void LobbyPlayerResourcesManager::HandleMsgSetLootPopupDate(const MsgResponseSetLootPopupDate& m) {
    if (m.status != E::SetLootPopupDateResult::Success) {
        Debug::LogWarning("SetLootPopupDate Failed to set popup date!  Reason=" + NameOf(m.status));
        return;
    }
    // Stores the lobby's date and not the local clock's; the daily check then compares it with the
    // current UTC day.
    Record().m_lastTimeLootCapPopupShown = FromUnixSeconds(m.lootPopupDate);
    RaiseChanged();
}

void LobbyPlayerResourcesManager::HandleMsgSetFreeChestNotifDate(const MsgResponseSetFreeChestNotifDate& m) {
    if (m.status != E::SetFreeChestNotifDateResult::Success) {
        Debug::LogWarning("SetFreeChestNotifDate Failed to set notification date!  Reason=" +
                          NameOf(m.status));
        return;
    }
    Record().m_lastTimeFreeChestNotifSend = FromUnixSeconds(m.freeChestNotifDate);
    RaiseChanged();
}

void LobbyPlayerResourcesManager::HandleMsgSetLootCapNotificationPending(
    const MsgResponseSetLootCapNotificationPending& m) {
    if (m.status != E::SetLootCapNotificationPendingResult::Success) {
        Debug::LogWarning("SetLootCapNotificationPending Failed to set notification pending flag!  Reason=" +
                          NameOf(m.status));
        return;
    }
    // Takes the value from the answer, so the record follows what the lobby confirmed even if
    // several requests were sent in a row.
    Record().m_hasLootCapNotificationPending = m.hasNotif;
    RaiseChanged();
}

// Lobby-only prices.

namespace {

// Used for log messages. A value outside the named ones leaves the switch and is printed as its
// number.
std::string PurchasableName(LobbyPurchasableId id) {
    switch (id) {
        case LobbyPurchasableId::FreeChest:
            return "FreeChest";
        case LobbyPurchasableId::PVPChest:
            return "PVPChest";
        case LobbyPurchasableId::ExtraDailyQuests:
            return "ExtraDailyQuests";
        case LobbyPurchasableId::MapSectionFogUnlock:
            return "MapSectionFogUnlock";
    }
    return std::to_string(static_cast<int32_t>(id));
}

}  // namespace

// A missing data object, a missing table and a missing entry all end in the same log line and in
// currencyId 0.
bool LobbyPlayerResourcesManager::TryGetLobbyPurchasableCurrencyId(LobbyPurchasableId id,
                                                                   int32_t& currencyId) {
    if (_data && _data->m_lobbyPurchasableCurrencyIdDict) {
        auto it = _data->m_lobbyPurchasableCurrencyIdDict->find(id);
        if (it != _data->m_lobbyPurchasableCurrencyIdDict->end()) {
            currencyId = it->second;
            return true;
        }
    }
    Debug::LogError(
        "[LobbyPlayerResourcesManager.TryGetLobbyPurchasableCurrencyId] CurrencyId not found for "
        "LobbyPurchasable of "
        "id " +
        PurchasableName(id));
    currencyId = 0;
    return false;
}

// Fog and PvP chest prices are computed from the time left, and other ids are read from the
// lobby's table. The price is zeroed first, so that each return of false leaves 0.
bool LobbyPlayerResourcesManager::TryGetLobbyPurchasablePrice(LobbyPurchasableId id, int32_t& price) {
    price = 0;
    if (id == LobbyPurchasableId::MapSectionFogUnlock) {
        const MapSection* section = GetCurrentMapSection();
        // No section, a section already open and one without an unlock time have nothing to skip,
        // so they return false without logging an error.
        if (!section || section->m_unlocked) return false;
        auto unlock = section->m_unlockTime.ToDateTime();
        if (!unlock) return false;
        const auto secondsLeft = (*unlock - Now()).count();
        auto* assets = Assets();
        std::vector<ChapterInfo*> chapters = assets ? assets->GetChaptersInfo() : std::vector<ChapterInfo*>{};
        // Section ids run through the chapters in groups of five, both parts counted from 0:
        // section 7 is chapter 1, fog 2. A negative id such as -1 divides to chapter 0 with
        // remainder -1, which is why fog is tested against 0 as well.
        const int32_t chapter = section->m_sectionId / 5, fog = section->m_sectionId % 5;
        const FogInfo* info = nullptr;
        if (chapter >= 0 && chapter < static_cast<int32_t>(chapters.size()) &&
            chapters[static_cast<size_t>(chapter)]) {
            const auto& fogs = chapters[static_cast<size_t>(chapter)]->ListFogInfos();
            if (fog >= 0 && fog < static_cast<int32_t>(fogs.size()))
                info = fogs[static_cast<size_t>(fog)].Get();
        }
        if (!info) {
            Debug::LogError(
                "[LobbyPlayerResourcesManager.TryGetLobbyPurchasablePrice] No fog info for map section " +
                std::to_string(section->m_sectionId));
            return false;
        }
        // SkipCostGems acts as a price per hour: 5400 seconds left at 10 gems comes to 1.5 * 10 =
        // 15.
        const float cost =
            static_cast<float>(secondsLeft) / 3600.f * static_cast<float>(info->SkipCostGems());
        // Rounds to the nearest whole number, and the minimum of 1 also applies when the unlock
        // time has already passed but the section is not marked unlocked.
        price = std::max(1, static_cast<int32_t>(std::nearbyint(cost)));
        return true;
    }
    if (id == LobbyPurchasableId::PVPChest) {
        // Starts at zero because HasPVPChestTimeExceeded does not write it on its early returns.
        std::chrono::system_clock::duration left{};
        // Once the time is over there is no wait left to pay for, so no price is given.
        if (HasPVPChestTimeExceeded(left)) return false;
        const float minutes = static_cast<float>(std::chrono::duration<double, std::ratio<60>>(left).count());
        const float rate = _data ? _data->m_pvpChestsPriceIncreasePerMinutes : 0.f;
        // The price grows with both the minutes left and the number of chests: a rate of 0.5, 15
        // minutes and 3 chests give 22.5, rounded up to 23. Without lobby data the rate is 0 and
        // the minimum of 1 applies.
        const float total = rate * minutes * static_cast<float>(Record().m_currentPvpChestsCount);
        price = std::max(1, static_cast<int32_t>(std::ceil(total)));
        return true;
    }
    // Table prices are returned as they stand, without the minimum of 1 used for the computed
    // ones.
    if (_data && _data->m_lobbyPurchasablePriceDict) {
        auto it = _data->m_lobbyPurchasablePriceDict->find(id);
        if (it != _data->m_lobbyPurchasablePriceDict->end()) {
            price = it->second;
            return true;
        }
    }
    Debug::LogError(
        "[LobbyPlayerResourcesManager.TryGetLobbyPurchasablePrice] Price not found for LobbyPurchasable of "
        "id " +
        PurchasableName(id));
    return false;
}
