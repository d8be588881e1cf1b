// The offline lobby's rules for what the player owns and wins: cards, heroes, decks and upgrades; PvP wins,
// trophies and arenas; chests and the loot cap.
#include <algorithm>
#include <cmath>
#include <type_traits>

#include <fmt/format.h>

#include "FakeMobileLobby.h"
#include "StringHash.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/debugging/Debug.h"
#include "gamedata/GameConstants.h"
#include "gameplayevents/FakeLobbyGameplayEventManager.h"
#include "gameplayevents/GameplayEventRecords.h"
#include "lobby/offline/rewards/RewardsManager.h"

namespace ProjectVantor::MobileLobby {

using CobbalEngine::Debug;
using namespace GameplayEvents;
using namespace std::chrono;
using Persistence::SerializableDateTime;

namespace {

template <class T>
void Fire(const T& record) {
    FakeLobbyGameplayEventManager::Instance()->FireEvent(record);
}

// Searches linearly by id hash and gives a pointer into the list itself, or null when the item is
// not owned. The pointer is good only until the list grows: an append may move the elements, so
// look the item up again after anything that can add one.
template <class List>
auto* FindOwned(List& list, int32_t hash) {
    auto it =
        std::find_if(list.begin(), list.end(), [hash](const auto& c) { return c.m_idHashCode == hash; });
    return it == list.end() ? nullptr : &*it;
}

// The card and hero twins below differ only in the owned kind: its list in the record, the duplicate
// currency it reports and its ownership event.
template <class Owned>
Owned& AppendOwned(std::vector<Owned>& owned, int32_t hash, CardRarity rarity, const UpgradesData* upgrades,
                   int32_t duplicates) {
    // The fields not set here keep the defaults of the owned type. Without upgrade data the item
    // starts at level 1. The reference returned stays valid only until the next append to the same
    // list.
    Owned item;
    item.m_idHashCode = hash;
    item.m_level = upgrades ? upgrades->GetStartingLevel(rarity) : 1;
    item.m_duplicateCount = duplicates;
    owned.push_back(item);
    return owned.back();
}

// Reports how many different items are owned, not how many copies: the amount is the length of the
// list and duplicates are left out. It therefore has to run after the append it announces.
template <class OwnershipEvent, class Owned>
void FireOwnership(const std::vector<Owned>& owned) {
    OwnershipEvent e;
    e.m_amount = static_cast<int32_t>(owned.size());
    Fire(e);
}

template <class OwnershipEvent, class Owned>
void AddOwned(FakeMobileLobby& lobby, std::vector<Owned>& owned, int32_t hash, int32_t amount,
              ResourcesType duplicateType, const UpgradesData* upgrades) {
    // An owned item takes the whole amount as duplicates, and no ownership event is sent because
    // the number of different items stays the same.
    if (auto* item = FindOwned(owned, hash)) {
        item->m_duplicateCount += amount;
        lobby.SendCurrencyEvent(duplicateType, amount);
        lobby.SavePlayer();
        return;
    }
    // An id hash without a rarity is not in the offline tables. RarityOf logs it, and the call
    // ends with the record unchanged and unsaved.
    auto rarity = lobby.RarityOf(hash);
    if (!rarity) return;
    // The first copy is the item itself and only the rest count as duplicates: adding 3 of an
    // unowned card stores 2 duplicates, while adding 3 of an owned one raises its count by 3. The
    // max keeps the stored count from going negative when the amount is zero.
    AppendOwned(owned, hash, *rarity, upgrades, std::max(amount - 1, 0));
    lobby.SendCurrencyEvent(duplicateType, amount - 1);
    lobby.SavePlayer();
    FireOwnership<OwnershipEvent>(owned);
}

// Raises the duplicates to a minimum instead of adding to them: with 2 duplicates, ensuring 5
// gives 5, and with 7 it leaves 7. Unlike AddOwned it sends no currency event, and a newly owned
// item gets the full amount as duplicates, with none taken off for the item itself.
template <class OwnershipEvent, class Owned>
void EnsureOwnedAmount(FakeMobileLobby& lobby, std::vector<Owned>& owned, int32_t hash, int32_t amount,
                       const UpgradesData* upgrades) {
    if (auto* item = FindOwned(owned, hash)) {
        item->m_duplicateCount = std::max(item->m_duplicateCount, amount);
        lobby.SavePlayer();
        return;
    }
    auto rarity = lobby.RarityOf(hash);
    if (!rarity) return;
    AppendOwned(owned, hash, *rarity, upgrades, amount);
    lobby.SavePlayer();
    FireOwnership<OwnershipEvent>(owned);
}

// Every available item not owned yet, at its starting level; false when all were owned already.
template <class Owned, class Available>
bool UnlockAllOwned(const FakeMobileLobby& lobby, std::vector<Owned>& owned, const Available& available,
                    const UpgradesData* upgrades) {
    // Equal lengths are taken to mean that everything is owned, which spares the search of the
    // owned list for each available item.
    if (owned.size() == available.size()) return false;
    for (const auto& ref : available) {
        if (!ref) continue;
        int32_t hash = ref->GetUniqueIdHashCode();
        // The search covers items appended earlier in this loop too, so an item listed twice among
        // the available ones is still added once.
        if (FindOwned(owned, hash)) continue;
        auto rarity = lobby.RarityOf(hash);
        if (!rarity) continue;
        // Nothing is saved or announced here. The caller saves once after the whole batch, and
        // neither ownership nor currency events go out for these items.
        AppendOwned(owned, hash, *rarity, upgrades, 0);
    }
    return true;
}

// Clears the new mark of an owned item; false when it is not owned.
template <class Owned>
bool MarkNotNew(std::vector<Owned>& owned, int32_t hash) {
    auto* item = FindOwned(owned, hash);
    if (!item) return false;
    item->m_isNew = false;
    return true;
}

SerializableDateTime::Seconds NowSeconds() {
    return floor<seconds>(FakeMobileLobby::Now());
}

// Midnight UTC at the start of the current day, as the system clock counts days from its epoch.
// The daily rules of the participant chest therefore turn over at midnight UTC, not at the
// player's local midnight.
SerializableDateTime::Seconds Today() {
    return floor<days>(NowSeconds());
}

// A span between a stored time and now, in the clock's ticks; held within a century either way so that a
// far date of a save cannot overflow them.
system_clock::duration SinceNow(SerializableDateTime::Seconds at) {
    // Positive while the stored time lies ahead, negative once it has passed. 36525 days are 100
    // years of 365.25 days, and the clamp happens in whole seconds, before the conversion to finer
    // ticks that could overflow.
    auto span = std::clamp<seconds>(at - NowSeconds(), -hours(24 * 36525), hours(24 * 36525));
    // Takes off the part of the current second that NowSeconds dropped. For a stored time of
    // 12:00:10 and a clock at 12:00:07.4, the span is 3 s and the result 2.6 s.
    return duration_cast<system_clock::duration>(span) -
           (FakeMobileLobby::Now() - floor<seconds>(FakeMobileLobby::Now()));
}

}  // namespace

// Doubles as the check that an id is known: the callers in this file stop without changing the
// record when it comes back empty.
std::optional<CardModel::CardRarity> FakeMobileLobby::RarityOf(int32_t idHashCode) const {
    auto it = _cardsRarity.find(idHashCode);
    if (it == _cardsRarity.end()) {
        Debug::LogError(fmt::format("FakeMobileLobby: no rarity for id hash {}", idHashCode));
        return std::nullopt;
    }
    return it->second;
}

// Unlike RarityOf, an unknown id is not logged and falls back to Any, so a level-up event can
// still be sent for it.
CardModel::CardType FakeMobileLobby::TypeOf(int32_t idHashCode) const {
    auto it = _cardTypes.find(idHashCode);
    return it == _cardTypes.end() ? CardType::Any : it->second;
}

bool FakeMobileLobby::HasCard(std::string_view cardGuid) const {
    return FindOwned(_playerObject.m_unlockedCards, rt::StringHash(cardGuid)) != nullptr;
}

bool FakeMobileLobby::HasHero(std::string_view heroGuid) const {
    return FindOwned(_playerObject.m_unlockedHeroes, rt::StringHash(heroGuid)) != nullptr;
}

void FakeMobileLobby::AddCards(std::string_view cardGuid, int32_t amount) {
    AddOwned<CardOwnershipEvent>(*this, _playerObject.m_unlockedCards, rt::StringHash(cardGuid), amount,
                                 ResourcesType::CardDuplicate, _data->m_upgradesData.Get());
}

void FakeMobileLobby::AddHeroes(std::string_view heroGuid, int32_t amount) {
    AddOwned<HeroOwnershipEvent>(*this, _playerObject.m_unlockedHeroes, rt::StringHash(heroGuid), amount,
                                 ResourcesType::HeroDuplicate, _data->m_upgradesData.Get());
}

void FakeMobileLobby::EnsureCardAmount(std::string_view cardGuid, int32_t amount) {
    EnsureOwnedAmount<CardOwnershipEvent>(*this, _playerObject.m_unlockedCards, rt::StringHash(cardGuid),
                                          amount, _data->m_upgradesData.Get());
}

void FakeMobileLobby::EnsureHeroeAmount(std::string_view heroGuid, int32_t amount) {
    EnsureOwnedAmount<HeroOwnershipEvent>(*this, _playerObject.m_unlockedHeroes, rt::StringHash(heroGuid),
                                          amount, _data->m_upgradesData.Get());
}

void FakeMobileLobby::UnlockAllGadgets() {
    if (UnlockAllOwned(*this, _playerObject.m_unlockedCards, _data->m_availableCards,
                       _data->m_upgradesData.Get()))
        SavePlayer();
}

void FakeMobileLobby::UnlockAllHeroes() {
    if (UnlockAllOwned(*this, _playerObject.m_unlockedHeroes, _data->m_availableHeroes,
                       _data->m_upgradesData.Get()))
        SavePlayer();
}

void FakeMobileLobby::SetCardAsNotNew(int32_t cardIdHashCode) {
    if (MarkNotNew(_playerObject.m_unlockedCards, cardIdHashCode))
        SavePlayer();  // not owned: nothing to mark
}

void FakeMobileLobby::SetHeroAsNotNew(int32_t heroIdHashCode) {
    if (MarkNotNew(_playerObject.m_unlockedHeroes, heroIdHashCode)) SavePlayer();
}

// Uses the same rule and the same fallback of 1 as AppendOwned, so the level told here is the one
// a newly added card gets.
int32_t FakeMobileLobby::GetCardStartingLevel(const CardModel::Card& card) const {
    return _data->m_upgradesData ? _data->m_upgradesData->GetStartingLevel(card.Rarity()) : 1;
}

// The pointers refer to cards held through the data's own references, not to copies, and the
// caller must not delete them. Empty references and cards without card info are passed over.
std::vector<CardModel::Card*> FakeMobileLobby::GetGadgetsOfArena(int32_t arena) const {
    std::vector<CardModel::Card*> cards;
    for (const auto& ref : _data->m_availableCards)
        if (ref && ref->CardInfo() && ref->CardInfo()->Arena() == arena) cards.push_back(ref.Get());
    return cards;
}

std::vector<CardModel::Hero*> FakeMobileLobby::GetHeroesOfArena(int32_t arena) const {
    std::vector<CardModel::Hero*> heroes;
    for (const auto& ref : _data->m_availableHeroes) {
        // A hero has no arena of its own here: it is placed by the arena of its power card. A hero
        // without a power card, or whose power card has no card info, belongs to no arena.
        const CardModel::Card* power = ref ? ref->PowerCard() : nullptr;
        if (power && power->CardInfo() && power->CardInfo()->Arena() == arena) heroes.push_back(ref.Get());
    }
    return heroes;
}

void FakeMobileLobby::SetCurrentDeckIndex(int32_t deckIndex) {
    if (deckIndex < 0 || deckIndex >= static_cast<int32_t>(_playerObject.m_decks.size())) {
        Debug::LogError(fmt::format("SetCurrentDeckIndex: no deck {}", deckIndex));
        return;
    }
    _playerObject.m_currentDeckIndex = deckIndex;
    SavePlayer();
}

void FakeMobileLobby::UpdateDeckCard(int32_t deckIndex, int32_t cardIndex, std::string_view newCardId) {
    if (deckIndex < 0 || deckIndex >= static_cast<int32_t>(_playerObject.m_decks.size())) return;
    auto& slots = _playerObject.m_decks[static_cast<size_t>(deckIndex)].m_cardIdHashCodes;
    if (cardIndex < 0 || cardIndex >= static_cast<int32_t>(slots.size())) return;
    int32_t hash = rt::StringHash(newCardId);
    // A deck holds a card at most once, so a card already in any slot, the requested one included,
    // is refused before the ownership check. A refused change leaves the deck as it was and saves
    // nothing.
    if (std::find(slots.begin(), slots.end(), hash) != slots.end()) return;
    if (!HasCard(newCardId)) return;
    slots[static_cast<size_t>(cardIndex)] = hash;
    SavePlayer();
}

void FakeMobileLobby::UpdateDeckHero(int32_t deckIndex, std::string_view newHeroId) {
    if (deckIndex < 0 || deckIndex >= static_cast<int32_t>(_playerObject.m_decks.size())) return;
    if (!HasHero(newHeroId)) return;
    _playerObject.m_decks[static_cast<size_t>(deckIndex)].m_heroIdHashCode = rt::StringHash(newHeroId);
    SavePlayer();
}

// Looks up the cost of the next step from the item's level, checks every balance and only then
// pays, so a player short of one resource loses none of the others. The final balances are worked
// out here and handed to UpgradeCard or UpgradeHero, which store them.
template <class Owned>
void FakeMobileLobby::UpgradeOwnedNoConnection(std::vector<Owned>& owned, int32_t idHashCode) {
    constexpr bool hero = std::is_same_v<Owned, Persistence::Hero>;
    Owned* item = FindOwned(owned, idHashCode);
    if (!item) return;
    auto rarity = RarityOf(idHashCode);
    if (!rarity) return;
    // The row is chosen by kind, rarity and present level. Without a row there is no step to buy,
    // and nothing is charged.
    const UpgradesData::CardLevels* row = _upgradeTables.Row(hero, *rarity, item->m_level);
    if (!row) return;
    const auto& cost = *row;
    const Player& p = _playerObject;
    // Copies of the balances, taken before anything is paid. The setters called during the upgrade
    // receive values computed from these.
    const int32_t tier1 = hero ? p.m_heroResourceTier1 : p.m_cardResourceTier1;
    const int32_t tier2 = hero ? p.m_heroResourceTier2 : p.m_cardResourceTier2;
    const int32_t tier3 = hero ? p.m_heroResourceTier3 : p.m_cardResourceTier3;
    // A balance equal to the cost is enough: with 8 duplicates and a cost of 8 the upgrade goes
    // ahead and leaves 0.
    if (item->m_duplicateCount < cost.m_duplicates || p.m_softCurrency < cost.m_softCurrency ||
        tier1 < cost.m_resourceTier1 || tier2 < cost.m_resourceTier2 || tier3 < cost.m_resourceTier3)
        return;
    item->m_duplicateCount -= cost.m_duplicates;
    const int32_t xp = p.m_experience + cost.m_xpGained, soft = p.m_softCurrency - cost.m_softCurrency;
    // The choice must be made at compile time: the item is either a card or a hero, and the call
    // for the other kind would not compile with it.
    if constexpr (hero)
        UpgradeHero(*item, item->m_duplicateCount, tier1 - cost.m_resourceTier1, tier2 - cost.m_resourceTier2,
                    tier3 - cost.m_resourceTier3, xp, *rarity, true, soft);
    else
        UpgradeCard(*item, item->m_duplicateCount, tier1 - cost.m_resourceTier1, tier2 - cost.m_resourceTier2,
                    tier3 - cost.m_resourceTier3, xp, *rarity, soft);
}

void FakeMobileLobby::UpgradeCardNoConnection(int32_t cardIdHashCode) {
    UpgradeOwnedNoConnection(_playerObject.m_unlockedCards, cardIdHashCode);
}

void FakeMobileLobby::UpgradeHeroNoConnection(int32_t heroIdHashCode) {
    UpgradeOwnedNoConnection(_playerObject.m_unlockedHeroes, heroIdHashCode);
}

// The numbers are the new totals to store, not amounts to subtract, and the caller has already
// checked that the player can pay. The card must be an element of the record's own list, or the
// new level would not be saved with it.
void FakeMobileLobby::UpgradeCard(Persistence::Card& card, int32_t duplicates, int32_t resourceTier1,
                                  int32_t resourceTier2, int32_t resourceTier3, int32_t xp, CardRarity rarity,
                                  int32_t softCurrency) {
    card.m_level += 1;
    card.m_duplicateCount = duplicates;
    int32_t hash = card.m_idHashCode, level = card.m_level;  // the setters below may move the card list
    SetCardResourceTier1(resourceTier1);
    SetCardResourceTier2(resourceTier2);
    SetCardResourceTier3(resourceTier3);
    SetExperience(xp);
    // With no resources service, or one that uses local currency, the record holds the balance and
    // takes the new value. Otherwise the softCurrency argument is ignored and only a wallet
    // refresh is requested.
    auto* service = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IPlayerResourcesManager>();
    if (!service || service->UseLocalCurrency())
        SetSoftCurrency(softCurrency);
    else
        OfflineLobbyNotices::Get().RefreshWallet(CURRENCY_SOFT);
    // Sent after the balances and experience are stored, so a listener that reads the lobby finds
    // the upgrade paid for. It carries the level reached, not the one left behind.
    LevelUpEvent e;
    e.m_idHashCode = hash;
    e.m_rarity = rarity;
    e.m_category = TypeOf(hash);
    e.m_level = level;
    Fire(e);
    OnUpgradeCard.Invoke();
    SavePlayer();
}

// Follows the same steps as UpgradeCard with the hero resources, but the caller decides through
// useSoftCurrency whether the record's balance is charged; the resources service is not asked.
void FakeMobileLobby::UpgradeHero(Persistence::Hero& hero, int32_t duplicates, int32_t resourceTier1,
                                  int32_t resourceTier2, int32_t resourceTier3, int32_t xp, CardRarity rarity,
                                  bool useSoftCurrency, int32_t softCurrency) {
    hero.m_level += 1;
    hero.m_duplicateCount = duplicates;
    int32_t hash = hero.m_idHashCode, level = hero.m_level;
    SetHeroResourceTier1(resourceTier1);
    SetHeroResourceTier2(resourceTier2);
    SetHeroResourceTier3(resourceTier3);
    SetExperience(xp);
    if (useSoftCurrency)
        SetSoftCurrency(softCurrency);
    else
        OfflineLobbyNotices::Get().RefreshWallet(CURRENCY_SOFT);
    LevelUpEvent e;
    e.m_idHashCode = hash;
    e.m_rarity = rarity;
    e.m_category = CardType::Hero;
    e.m_level = level;
    Fire(e);
    OnUpgradeHero.Invoke();
    SavePlayer();
}

void FakeMobileLobby::SetTrophyCount(int32_t value) {
    _playerObject.m_trophyCount = std::max(0, value);
    // The best count follows the present one upwards and stays where it is when trophies are lost.
    _playerObject.m_topTrophyCount = std::max(_playerObject.m_topTrophyCount, _playerObject.m_trophyCount);
    SavePlayer();
    // Has to come after the new count is stored, since the check reads it from the record. It
    // saves again by itself if the arena changes.
    ArenaCheck();
}

// Only reports the change on the event bus. The count itself is stored through SetTrophyCount, so
// a caller that wants both has to call both.
void FakeMobileLobby::IncreaseTrophyCountEvent(int32_t amount) {
    SendCurrencyEvent(ResourcesType::PvPTrophies, amount);
}

// ArenaCheck raises this flag and saves it, so the promotion is still waiting to be shown after a
// restart until this call clears it. ConsumeDemote does the same for a demotion.
void FakeMobileLobby::ConsumePromote() {
    _playerObject.m_shouldDisplayPromoteEvent = false;
    SavePlayer();
}

void FakeMobileLobby::ConsumeDemote() {
    _playerObject.m_shouldDisplayDemoteEvent = false;
    SavePlayer();
}

void FakeMobileLobby::SendLeagueReachedEvent(int32_t newArena) {
    LeagueReachedEvent e;
    e.m_leagueId = newArena;
    Fire(e);
}

// Moves the player by at most one arena per call, even when the trophies would reach further.
void FakeMobileLobby::ArenaCheck() {
    Player& p = _playerObject;
    if (p.m_currentArena >= _arenaTrophyDataManager.GetTopArenaId()) return;
    const ArenaTrophyData* next = _arenaTrophyDataManager.GetArenaData(p.m_currentArena + 1);
    const ArenaTrophyData* current = _arenaTrophyDataManager.GetArenaData(p.m_currentArena);
    // If arena 3 needs 300 trophies and arena 2 demotes at 100, a player in arena 2 moves up at
    // 300 or more, down at 100 or fewer, and stays from 101 to 299. Promotion wins when both would
    // apply, and arena 1 has no way down.
    bool promote = next && p.m_trophyCount >= next->m_minTrophies;
    bool demote =
        !promote && current && p.m_trophyCount <= current->m_demoteTrophies && p.m_currentArena != 1;
    if (!promote && !demote) return;
    p.m_currentArena += promote ? 1 : -1;
    p.m_topArena = std::max(p.m_topArena, p.m_currentArena);
    // Both counts belong to the arena just left and start again in the new one.
    p.m_pvpOpponentsBeatenInCurrentArenaCount = 0;
    p.m_pvpTakenFlagsInCurrentArenaCount = 0;
    (promote ? p.m_shouldDisplayPromoteEvent : p.m_shouldDisplayDemoteEvent) = true;
    SendLeagueReachedEvent(p.m_currentArena);
    SavePlayer();
}

void FakeMobileLobby::WinPvp() {
    Player& p = _playerObject;
    ++p.m_pvpMatchesWonCount;
    ++p.m_pvpOpponentsBeatenInCurrentArenaCount;
    // The timer starts with the win that finds no chest held, and wins that add further chests do
    // not push it back. With 4 opening hours, a first win at 10:00 makes the chests due at 14:00
    // even if another is won at 13:00.
    if (p.m_currentPvpChestsCount == 0)
        p.m_nextPvpChestTime = SerializableDateTime(Now() + hours(_rewardsManager->m_pvpChestOpeningHours));
    if (p.m_currentPvpChestsCount < GameConstants::PVP_CHEST_AMOUNT) {
        // An empty chest cycle (logged) earns no chest: a filled slot always names a chest.
        std::string chest = _rewardsManager->GetPvPChestId(p.m_totalPvpChestsCount);
        if (!chest.empty()) {
            // The slot is written by index, so the list must already hold PVP_CHEST_AMOUNT
            // entries, as ResetPvpChest leaves it.
            p.m_currentPvpChests[static_cast<size_t>(p.m_currentPvpChestsCount)] = std::move(chest);
            ++p.m_currentPvpChestsCount;
            ++p.m_totalPvpChestsCount;
        }
    }
    SavePlayer();
    // Runs after every win, even one that earned no chest, and passes the milliseconds left until
    // the chests are due. The number is negative when that time has already passed.
    if (auto next = p.m_nextPvpChestTime.ToDateTime()) {
        auto ms = duration<double, std::milli>(SinceNow(*next)).count();
        OfflineLobbyNotices::Get().PvpChestIsReadyToClaim(static_cast<int64_t>(std::llround(ms)));
    }
}

void FakeMobileLobby::CollectFlag() {
    Player& p = _playerObject;
    // Flags count towards the participant chest only while it can be claimed, and stop at the
    // number it needs. The arena's own flag count below grows in either case.
    if (!IsParticipantChestLocked() &&
        p.m_currentPvpFlagForParticipantChestCount < GameConstants::FLAGS_FOR_PARTICIPANT_CHEST)
        ++p.m_currentPvpFlagForParticipantChestCount;
    ++p.m_pvpTakenFlagsInCurrentArenaCount;
    SavePlayer();
}

void FakeMobileLobby::OpenChests(const std::vector<std::string>& chestsIdsToOpen, ChestType chestTypeToOpen) {
    // The rewards are given before any event goes out, drawn for the arena the player is in now.
    // The list of ids must not be the record's own m_currentPvpChests: for PvP chests,
    // FinishOpening blanks that list before it passes the ids to the listeners.
    auto rewards =
        _rewardsManager->GiveAndGetAllRewardsFromChests(chestsIdsToOpen, _playerObject.m_currentArena);
    FinishOpening(chestsIdsToOpen, chestTypeToOpen, rewards);
}

void FakeMobileLobby::FinishOpening(const std::vector<std::string>& ids, ChestType type,
                                    const std::vector<Rewards>& rewards) {
    for (const auto& id : ids) {
        OpenChestEvent e;
        e.m_chestId = id;
        Fire(e);
    }
    // Emptying the slots first means that a listener which reads the lobby no longer finds the
    // opened chests there.
    if (type == ChestType::PVP) ResetPvpChest();
    onOpenChestsGiveRewards.Invoke(ids, type, rewards);
}

void FakeMobileLobby::ResetPvpChest() {
    _playerObject.m_currentPvpChestsCount = 0;
    // Fills the list with empty names instead of clearing it, because WinPvp writes to its slots
    // by index. The running total and the timer are kept: the total carries the chest cycle on,
    // and the next win sets a new timer because the count is 0.
    _playerObject.m_currentPvpChests.assign(GameConstants::PVP_CHEST_AMOUNT, std::string());
    SavePlayer();
}

// Writes timeDiff only when a chest is held and a time is on record; the two early returns leave
// the caller's value untouched, so give it a starting value. It is zero or negative once the wait
// is over.
bool FakeMobileLobby::HasPVPChestTimeExceeded(std::chrono::system_clock::duration& timeDiff) const {
    if (_playerObject.m_currentPvpChestsCount <= 0) return false;
    auto next = _playerObject.m_nextPvpChestTime.ToDateTime();
    if (!next) return true;  // no timer on record: nothing to wait for
    timeDiff = SinceNow(*next);
    return timeDiff <= system_clock::duration::zero();
}

bool FakeMobileLobby::IsParticipantChestLocked() const {
    const Player& p = _playerObject;
    // A bonus just received lifts the lock, which is what allows a second claim on the same day. A
    // record without a claim date is unlocked as well.
    if (p.m_hasReceivedBonusParticipationChest || !p.m_lastParticipantChestTime.IsCalendarDate())
        return false;
    // Locked while the last claim lies at or after today's midnight. A claim at 15:00 on the 10th
    // locks the chest for the rest of that day and frees it at 00:00 UTC on the 11th.
    return Today() <= *p.m_lastParticipantChestTime.ToDateTime();
}

bool FakeMobileLobby::CanEarnBonusChest() const {
    const Player& p = _playerObject;
    if (p.m_hasReceivedBonusParticipationChest) return false;
    auto last = p.m_lastParticipantChestTime.ToDateTime();
    if (!last) return false;
    // True when at least one whole day went by without a claim. After a claim on the 10th, the
    // 11th gives 11 < 11 and no bonus, while the 12th gives 11 < 12 and a bonus.
    return floor<days>(*last) + days(1) < Today();
}

bool FakeMobileLobby::IsFreeChestLocked() const {
    auto next = _playerObject.m_nextFreeChestTime.ToDateTime();
    // Without a stored time the free chest counts as locked, the opposite of the participant
    // chest. A stored time also keeps it locked through that exact second.
    if (!next) return true;
    return NowSeconds() <= *next;
}

void FakeMobileLobby::ClaimParticipantChest() {
    if (IsParticipantChestLocked()) return;
    Player& p = _playerObject;
    p.m_currentPvpFlagForParticipantChestCount = 0;
    // Must be worked out before the claim time below is replaced, because it measures the gap
    // since the previous claim. After a missed day it sets the bonus flag and the chest stays
    // claimable; the second claim finds the flag set, clears it, and the chest is then locked
    // until the next day.
    p.m_hasReceivedBonusParticipationChest = CanEarnBonusChest();
    p.m_lastParticipantChestTime = SerializableDateTime(Now());
    OpenChests({std::string(GameConstants::CHEST_PARTICIPANT_ID)}, ChestType::Participant);
    SavePlayer();
}

void FakeMobileLobby::ClaimFreeChest() {
    if (IsFreeChestLocked()) return;
    // The next time is set before the chest is opened, so a listener that asks for the free chest
    // again while its rewards are announced is turned away by the check above.
    _playerObject.m_nextFreeChestTime = SerializableDateTime(Now() + hours(GameConstants::FREE_CHEST_TIME));
    OpenChests({std::string(GameConstants::CHEST_FREE)}, ChestType::Free);
    SavePlayer();
}

void FakeMobileLobby::ClaimTutorialChest() {
    if (_playerObject.m_tutoChestClaimed) return;
    // Marked before opening for the same reason as the free chest: a second request made during
    // the reward event stops at the check above.
    _playerObject.m_tutoChestClaimed = true;
    OpenChests({std::string(GameConstants::CHEST_TUTORIAL)}, ChestType::Tutorial);
    SavePlayer();
}

int32_t FakeMobileLobby::GetMaxLootValue() const {
    const auto& caps = _data->m_lootCapsPerChapters;
    if (caps.empty()) return 0;
    // Chapters count from 1 and the list from 0. With caps of 100 and 200, chapter 1 gives 100,
    // chapter 2 gives 200 and chapter 5 falls back to the last, 200. A chapter below 1 uses the
    // first cap.
    int32_t index = _playerObject.m_currentChapter - 1;
    if (index < static_cast<int32_t>(caps.size())) return caps[static_cast<size_t>(std::max(index, 0))];
    Debug::Log("GetMaxLootValue not possible for chapter " + std::to_string(index) +
               ". Using the last max loot value of the list");
    return caps.back();
}

// Adds the loot regained since the last update to the stored remainder, without storing the sum.
// Only a missing date is filled in, which starts the regeneration from now; that change is not
// saved here.
int32_t FakeMobileLobby::GetCurrentLootValue() {
    Player& p = _playerObject;
    if (!p.m_lastLootCapUpdateTime.IsCalendarDate()) p.m_lastLootCapUpdateTime = SerializableDateTime(Now());
    // Only full hours count. With a rate of 10 per hour and 20 remaining, 3 hours 50 minutes give
    // 20 + 10 * 3 = 50, which is then held to the chapter's maximum. The sum is made in 64 bits so
    // that a long absence cannot overflow it before the cap applies.
    int64_t hoursElapsed =
        duration_cast<hours>(NowSeconds() - *p.m_lastLootCapUpdateTime.ToDateTime()).count();
    int64_t available =
        int64_t{p.m_lootRemaining} + int64_t{GameConstants::LOOT_HOURLY_REGEN_RATE} * hoursElapsed;
    return static_cast<int32_t>(std::min<int64_t>(available, GetMaxLootValue()));
}

void FakeMobileLobby::ChangeCurrentLootCapAmount(int32_t valueUsed) {
    Player& p = _playerObject;
    // Compares the stored remainder, without the hours regained since, and has to do so before the
    // next line replaces it.
    if (p.m_lootRemaining == GetMaxLootValue()) p.m_hasLootCapNotificationPending = false;
    // The regained loot is folded into the remainder before the update time moves to now. In the
    // other order those hours would read as zero and be lost; without the new time they would be
    // counted twice. Using more than is available leaves 0.
    p.m_lootRemaining = std::max(0, GetCurrentLootValue() - valueUsed);
    p.m_lastLootCapUpdateTime = SerializableDateTime(Now());
    SavePlayer();
}

// Changes the record in memory only. The date reaches the disk with the next operation that saves,
// and the same holds for SetFreeChestNotifDate.
void FakeMobileLobby::SetLootPopupDate() {
    _playerObject.m_lastTimeLootCapPopupShown = SerializableDateTime(Now());
}

void FakeMobileLobby::SetFreeChestNotifDate() {
    _playerObject.m_lastTimeFreeChestNotifSend = SerializableDateTime(Now());
}

}  // namespace ProjectVantor::MobileLobby
