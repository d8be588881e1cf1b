// Creation, the record's load, start and save, the login checks, currencies, player level and prices.
#include "FakeMobileLobby.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "Clock.h"
#include "KeyValueStore.h"
#include "content/levels/ChapterInfo.h"
#include "engine/core/DelayedActionPool.h"
#include "engine/core/IAssetManager.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/debugging/Debug.h"
#include "gamedata/FogInfo.h"
#include "gamedata/GameConstants.h"
#include "gameplayevents/FakeLobbyGameplayEventManager.h"
#include "gameplayevents/GameplayEventRecords.h"
#include "lobby/offline/rewards/RewardsManager.h"
#include "playerrecord/PlayerSaveFormat.h"
#include "session/errors/ConnectionErrorPopup.h"

namespace ProjectVantor::MobileLobby {

using CobbalEngine::Debug;
using namespace GameplayEvents;
using namespace std::chrono;

namespace {

// The owner of the one lobby. As a local static it is created at first use, so it does not depend
// on the initialisation order of other globals, and it stays null until Instance or SetInstance
// fills it.
std::unique_ptr<FakeMobileLobby>& InstanceSlot() {
    static std::unique_ptr<FakeMobileLobby> lobby;
    return lobby;
}

// Gives the text for log lines and exception messages about a product.
std::string ProductName(LobbyPurchasableId id) {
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
    // An id without a case above is shown as its number, so a message still tells which product
    // was meant.
    return std::to_string(static_cast<int32_t>(id));
}

// Runs the action one frame later unless the lobby is gone by then.
void NextFrame(const std::shared_ptr<bool>& alive, std::function<void()> action) {
    // The closure gets a weak pointer only. A shared one would keep the flag alive while the
    // action waits, the test below would always pass, and an action that captured the lobby's this
    // could run after its destruction.
    std::weak_ptr<bool> weak = alive;
    CobbalEngine::Core::DelayedActionPool::AddFrames(
        [weak, action = std::move(action)] {
            if (weak.lock()) action();
        },
        1);
}

}  // namespace

// Creates the lobby at the first call. The slot is filled after the constructor returns, so
// nothing run by the constructor may call this: it would find the slot empty and start building a
// second lobby. If the constructor throws, the slot stays empty and the next call tries again.
FakeMobileLobby& FakeMobileLobby::Instance() {
    auto& slot = InstanceSlot();
    if (!slot) {
        // The asset manager resolves the heroes' power cards while the offline data loads.
        CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IAssetManager>();
        slot = std::make_unique<FakeMobileLobby>(FakeLobbyData::Instance());
    }
    return *slot;
}

// Asks without creating, unlike Instance.
bool FakeMobileLobby::HasInstance() {
    return static_cast<bool>(InstanceSlot());
}

// Takes ownership and destroys the lobby held before. Passing null drops it, and the next Instance
// call then builds a new one from what the store holds.
void FakeMobileLobby::SetInstance(std::unique_ptr<FakeMobileLobby> lobby) {
    InstanceSlot() = std::move(lobby);
}

// Login stamps, a new player's chest times and the fog price take UTC time from here, so stored
// and current times can be compared directly.
FakeMobileLobby::TimePoint FakeMobileLobby::Now() {
    return rt::Clock::Current().UtcNow();
}

// Loads tables first and the player record after them, because starting a new player reads the
// level rows. Bad or missing required data throws, so a lobby that exists has its required tables.
FakeMobileLobby::FakeMobileLobby(FakeLobbyData* data) : _data(data) {
    if (!_data) throw std::invalid_argument("FakeMobileLobby: no FakeLobbyData");
    if (auto duplicate = _upgradeTables.FillUnset(_data->m_upgradesData.Get()))
        throw std::invalid_argument("FakeLobbyData: duplicate " + *duplicate);
    // The loop below indexes both lists by position in the hash list: three hashes with two
    // rarities would read past the end at index 2. Longer lists are accepted and their extra
    // entries ignored.
    if (_data->m_rarityValues.size() < _data->m_cardsKeyHashCodes.size() ||
        _data->m_typeValues.size() < _data->m_cardsKeyHashCodes.size())
        throw std::invalid_argument("FakeLobbyData: rarity and type lists shorter than the id hash list");
    for (size_t i = 0; i < _data->m_cardsKeyHashCodes.size(); ++i) {
        int32_t hash = _data->m_cardsKeyHashCodes[i];
        // The hash list holds cards and heroes alike, so a clash between a card and a hero is
        // caught here too.
        if (!_cardsRarity.emplace(hash, _data->m_rarityValues[i]).second)
            throw std::invalid_argument(fmt::format("FakeLobbyData: duplicate id hash {}", hash));
        _cardTypes.emplace(hash, _data->m_typeValues[i]);
    }

    // The loot tables are optional as a whole; without the lookup table the leveled lists are not
    // loaded either.
    if (_data->m_inventoryLookUpTable) {
        std::vector<const rt::TextAsset*> leveled;
        for (const auto& t : _data->m_leveledLists)
            if (t) leveled.push_back(t.Get());
        OfflineLoot::Get().LoadTables(_data->m_inventoryLookUpTable->text(), leveled,
                                      _data->m_stackDistributors.Get());
    }
    Debug::Log("Fake Mobile Lobby constructor");
    auto* service = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IPlayerResourcesManager>();
    // Without a resources service there is nothing to wait for, so the player data counts as
    // received.
    _hasReceivedPlayerData = service ? service->GetInitialReceivedPlayerDataState() : true;

    {
        // Each row pairs a catalogue name with a pointer to its asset reference. A table that is
        // not set is passed over, unlike the required ones below.
        const std::pair<const char*, const FakeLobbyData::TextRef*> tables[] = {
            {"missions", &_data->m_missionsData},
            {"specialEventMissions", &_data->m_specialEventMissionsData},
            {"dailyQuests", &_data->m_dailyQuestsData},
            {"specialEventQuests", &_data->m_specialEventQuestsData},
            {"achievements", &_data->m_achievementsData},
            {"specialEvents", &_data->m_specialEventData},
        };
        for (const auto& [kind, asset] : tables)
            if (*asset) OfflineQuestCatalogues::Get().LoadTable(kind, (*asset)->text());
    }

    // Checked before any of the three is read, since the calls below dereference them without a
    // further test.
    if (!_data->m_PvpChestRewards || !_data->m_lootRewardValue || !_data->m_chestList)
        throw std::invalid_argument(
            "FakeLobbyData: the PvP chest, loot value and chest list tables are required");
    // The manager receives this lobby while it is still being built: the player record is not
    // loaded and the price maps are empty at this point.
    _rewardsManager = std::make_unique<RewardsManager>(*_data, *this);
    _rewardsManager->LoadPvpChestRewards(_data->m_PvpChestRewards->text());
    _rewardsManager->LoadLootRewardsValues(_data->m_lootRewardValue->text());
    _rewardsManager->LoadChestList(_data->m_chestList->text());

    if (!_data->m_ArenaTrophyData)
        throw std::invalid_argument("FakeLobbyData: the arena trophy table is required");
    _arenaTrophyDataManager = ArenaTrophyDataManager(_data->m_ArenaTrophyData->text());

    // Fills the run-time level rows from the exported ones when there are none. This has to come
    // before the record is loaded, because InitializePlayer gives a new player the first row.
    if (_data->m_upgradesData && _data->m_upgradesData->PlayerDataPerLevel().empty())
        _data->m_upgradesData->SetPlayerDataPerLevel(_data->m_upgradesData->m_playerDataPerLevelForExport);

    LoadOrStartRecord();

    // A product listed twice is an error, as the map would otherwise keep the first price and
    // silently ignore the second.
    for (const auto& p : _data->m_lobbyPurchasablePriceData)
        if (!_lobbyPurchasablePriceDict.emplace(p.m_id, p.m_price).second)
            throw std::invalid_argument("FakeLobbyData: duplicate price of " + ProductName(p.m_id));
    for (const auto& c : _data->m_lobbyPurchasableCurrencyData)
        if (!_lobbyPurchasableCurrencyIdDict.emplace(c.m_id, c.m_currencyId).second)
            throw std::invalid_argument("FakeLobbyData: duplicate currency of " + ProductName(c.m_id));
    _pvpChestsPriceIncreasePerMinutes = _data->m_pvpChestsPriceIncreasePerMinutes;
}

// Defined here, where RewardsManager is a complete type, as the owning pointer needs that to
// delete it.
FakeMobileLobby::~FakeMobileLobby() = default;

// Sends the record at once, within the caller's frame, whereas the start-up events wait for the
// next one.
template <class T>
void FakeMobileLobby::FireLobbyEvent(const T& record) {
    FakeLobbyGameplayEventManager::Instance()->FireEvent(record);
}

// Ends in one of two ways. A stored record that reads back is used and gets the login checks; with
// no record, or one that does not read, a new player is created and saved. Both run inside the
// constructor, so events and quest refreshes are put off by a frame.
void FakeMobileLobby::LoadOrStartRecord() {
    auto& store = rt::KeyValueStore::Default();
    const auto& alive = _alive;
    if (store.HasKey(PLAYER_OBJECT_KEY)) {
        std::string text = store.GetString(PLAYER_OBJECT_KEY);
        auto read = Persistence::PlayerSaveFormat::Read(text);
        if (read.player) {
            _playerObject = std::move(*read.player);
            // Cut to whole seconds, the precision of the stored times.
            const Persistence::SerializableDateTime::Seconds now = floor<seconds>(Now());
            auto lastLogin = _playerObject.m_lastDailyLoginTime.ToDateTime();
            // A missing or invalid time counts as due. The comparison is strict: after a login at
            // 08:00:00 the next one counts from 14:00:01, not at 14:00:00.
            if (!lastLogin || *lastLogin + hours(6) < now) {
                _playerObject.m_lastDailyLoginTime = Persistence::SerializableDateTime(now);
                SavePlayer();
                // Sent now, the event would reach listeners while the constructor is still running
                // and Instance has no lobby to return.
                NextFrame(alive, [] {
                    FakeLobbyGameplayEventManager::Instance()->FireEvent(GameplayEvent::Login,
                                                                         LoginEvent().ToJson());
                });
            }
            auto today = Persistence::SerializableDateTime(now).Date();
            auto lastDate = _playerObject.m_lastLoginDate.ToDateTime();
            // Compares UTC dates, independently of the six hours above: logins at 23:00 and at
            // 01:00 count as two days although only two hours apart. A clock set back to an
            // earlier date counts nothing.
            if (!lastDate || *lastDate < *today.ToDateTime()) {
                ++_playerObject.m_rateAppDaysCounter;
                _playerObject.m_lastLoginDate = today;
                SavePlayer();
            }
            NextFrame(alive, [this] {
                RefreshDailyQuests(true);
                RefreshSpecialEventQuests(true);
            });
            return;
        }
        // Must come before the save below, which overwrites the key the unreadable text was read
        // from.
        KeepUnreadableSave(text, read.error);
    }
    InitializePlayer();
    SavePlayer();
    // Counted now and captured by value, so the events report the starting collection even if it
    // changes before the next frame.
    int32_t cards = static_cast<int32_t>(_playerObject.m_unlockedCards.size());
    int32_t heroes = static_cast<int32_t>(_playerObject.m_unlockedHeroes.size());
    NextFrame(alive, [cards, heroes] {
        auto* bus = FakeLobbyGameplayEventManager::Instance();
        bus->FireEvent(GameplayEvent::Login, LoginEvent().ToJson());
        CardOwnershipEvent c;
        c.m_amount = cards;
        bus->FireEvent(GameplayEvent::CardOwnership, c.ToJson());
        HeroOwnershipEvent h;
        h.m_amount = heroes;
        bus->FireEvent(GameplayEvent::HeroOwnership, h.ToJson());
    });
}

// Returns true once for each batch of newly kept saves. With two kept and one told it stores 2 and
// returns true; the next call finds 2 and 2 and returns false.
bool FakeMobileLobby::TakeUnreadableSaveNotice() {
    auto& store = rt::KeyValueStore::Default();
    // Counts from key 1 up to the first missing number. This matches KeepUnreadableSave, which
    // takes the first free number and so leaves no gaps.
    int kept = 0;
    while (store.HasKey(fmt::format("{}{}", UNREADABLE_SAVE_KEY_PREFIX, kept + 1))) ++kept;
    const int told = store.GetInt(std::string(UNREADABLE_SAVE_TOLD_KEY), 0);
    if (kept <= told) return false;
    // Written out before returning, so the player is not told again after a restart.
    store.SetInt(std::string(UNREADABLE_SAVE_TOLD_KEY), kept);
    store.Save();
    return true;
}

// Puts the text under the first free number, so a save kept earlier is not overwritten.
void FakeMobileLobby::KeepUnreadableSave(const std::string& text, const std::string& reason) {
    auto& store = rt::KeyValueStore::Default();
    std::string key;
    for (int n = 1;; ++n) {
        key = fmt::format("{}{}", UNREADABLE_SAVE_KEY_PREFIX, n);
        if (!store.HasKey(key)) break;
    }
    // Not flushed here: the SavePlayer call that follows in LoadOrStartRecord writes this copy out
    // together with the new player's record.
    store.SetString(key, text);
    _unreadableSaveKey = key;
    Debug::LogError(
        fmt::format("The saved player could not be read ({}); it is kept under {} and a new player "
                    "is started",
                    reason, key));
}

// Builds the new player in memory, starting from an empty Player so that nothing of an earlier one
// remains. Saving is left to the caller.
void FakeMobileLobby::InitializePlayer() {
    _playerObject = Player();
    Player& p = _playerObject;
    UpgradesData* upgrades = _data->m_upgradesData.Get();
    if (upgrades && !upgrades->PlayerDataPerLevel().empty())
        p.m_playerLevelData = upgrades->PlayerDataPerLevel().front();
    p.m_softCurrency = _data->m_startingSoftCurrency;
    p.m_hardCurrency = _data->m_startingHardCurrency;
    p.m_cardResourceTier1 = _data->m_startingCardResourceTier1;
    p.m_cardResourceTier2 = _data->m_startingCardResourceTier2;
    p.m_cardResourceTier3 = _data->m_startingCardResourceTier3;
    p.m_heroResourceTier1 = _data->m_startingHeroResourceTier1;
    p.m_heroResourceTier2 = _data->m_startingHeroResourceTier2;
    p.m_heroResourceTier3 = _data->m_startingHeroResourceTier3;
    p.m_currentDeckIndex = 0;
    for (const auto& start : _data->m_startingDecks) {
        Persistence::Deck deck;
        // An unset hero or card in a starting deck becomes hash 0, which keeps the positions of
        // the others in the deck. The owned cards and heroes below skip unset entries instead.
        deck.m_heroIdHashCode = start.m_deckHero ? start.m_deckHero->GetUniqueIdHashCode() : 0;
        for (const auto& card : start.m_deck)
            deck.m_cardIdHashCodes.push_back(card ? card->GetUniqueIdHashCode() : 0);
        p.m_decks.push_back(std::move(deck));
    }
    for (const auto& card : _data->m_startingCards) {
        if (!card) continue;
        Persistence::Card owned;
        owned.m_idHashCode = card->GetUniqueIdHashCode();
        // The starting level depends on the rarity; without upgrade data it is 1.
        owned.m_level = upgrades ? upgrades->GetStartingLevel(card->Rarity()) : 1;
        p.m_unlockedCards.push_back(owned);
    }
    for (const auto& hero : _data->m_startingHeroes) {
        if (!hero) continue;
        Persistence::Hero owned;
        owned.m_idHashCode = hero->GetUniqueIdHashCode();
        owned.m_level = upgrades ? upgrades->GetStartingLevel(hero->Rarity()) : 1;
        p.m_unlockedHeroes.push_back(owned);
    }
    // Both lists get one empty entry per slot, so a slot number is a valid index in either.
    for (int i = 0; i < GameConstants::DAILY_QUESTS_SLOTS; ++i) {
        p.m_currentDailyQuests.emplace_back();
        p.m_previousDailyQuestIds.emplace_back();
    }
    // Runs after the caller's first save, so that save still holds the empty quest slots made
    // above.
    NextFrame(_alive, [this] {
        SetInitialDailyQuests();
        RefreshSpecialEventQuests(true);
    });
    p.m_mapSections = {Persistence::MapSection{0, true, {}, false}};
    const TimePoint now = Now();
    p.m_lastDailyLoginTime = Persistence::SerializableDateTime(now);
    p.m_lastParticipantChestTime = Persistence::SerializableDateTime(now - hours(24));
    // All three times start at now, so a new player begins without a wait.
    p.m_nextPvpChestTime = p.m_nextParticipantChestTime = p.m_nextFreeChestTime =
        Persistence::SerializableDateTime(now);
    p.m_modifiedParticipantChestTime = false;
    p.m_currentPvpChests = {"", "", ""};
    p.m_currentPvpChestsCount = 0;
    p.m_currentArena = p.m_topArena = 1;
    p.m_currentTutorialCheckpoint = -1;
    // The first day is already counted. Together with today's date below, another load on the same
    // day leaves 1 and one on the next day makes it 2.
    p.m_rateAppDaysCounter = 1;
    p.m_lastLoginDate = Persistence::SerializableDateTime(now).Date();
    p.m_currentChapter = 1;
    // The first cap goes with chapter 1, set just above; with no caps listed there is no loot
    // left.
    p.m_lootRemaining = _data->m_lootCapsPerChapters.empty() ? 0 : _data->m_lootCapsPerChapters.front();
    p.m_lastLootCapUpdateTime = Persistence::SerializableDateTime(now);
}

// Returns nothing: the player reaches the caller through the change listeners, without a write to
// the store.
void FakeMobileLobby::GetPlayerObject() {
    if (!onPlayerObjectChanged.Empty()) onPlayerObjectChanged.Invoke(_playerObject);
}

// Listeners are told even when the write fails, because the change does hold in memory and
// WriteRecord arranges its own retry.
void FakeMobileLobby::SavePlayer() {
    WriteRecord();
    if (!onPlayerObjectChanged.Empty()) onPlayerObjectChanged.Invoke(_playerObject);
}

// Uses the same reader as LoadOrStartRecord, so the store and the lobby agree on which saves can
// be loaded.
bool FakeMobileLobby::SaveReadsBack(std::string_view text) {
    return Persistence::PlayerSaveFormat::Read(text).player.has_value();
}

// Succeeds when the store has both accepted the text and written it out. A failure goes to
// NoteSaveFailed, which plans the next attempt.
bool FakeMobileLobby::WriteRecord() {
    auto& store = rt::KeyValueStore::Default();
    // A refused value leaves the previous record in the store: the save failed even if the file is written.
    const bool stored =
        store.SetString(PLAYER_OBJECT_KEY, Persistence::PlayerSaveFormat::Write(_playerObject));
    // Flushed at once: the record on disk is never more than the change in progress behind.
    const bool written = store.Save();
    if (stored && written) {
        // Entered at the first success after a failure. It cancels the waiting retry, allows the
        // popup again and puts the wait back to its first value, so a later failure starts afresh.
        if (std::exchange(_saveFailing, false)) {
            Debug::Log("The player is saved again");
            _saveRetry.Cancel();
            _saveFailureTold = false;
            _saveRetrySeconds = SAVE_RETRY_FIRST_SECONDS;
        }
        return true;
    }
    NoteSaveFailed();
    return false;
}

// Handles a failed write: one log line per run of failures, a popup until it has been shown once,
// and one pending retry at a time.
void FakeMobileLobby::NoteSaveFailed() {
    if (!std::exchange(_saveFailing, true))
        Debug::LogError(
            "The player could not be saved; the progress is kept in memory and saved again later");
    // Told once per run of failures; a popup held back by another one is tried again at the next failure.
    if (!_saveFailureTold) _saveFailureTold = Session::ConnectionErrorPopup::ShowSaveFailed();
    // Further failures while a retry is waiting neither postpone it nor lengthen the wait.
    if (_saveRetry.IsActive()) return;
    const float wait = _saveRetrySeconds;
    // Doubles the wait for the following attempt up to a minute: after 40 seconds comes 60, not
    // 80, and it stays there until a save works.
    _saveRetrySeconds = std::min(_saveRetrySeconds * 2, 60.0f);
    std::weak_ptr<bool> alive = _alive;
    _saveRetry = CobbalEngine::Core::DelayedActionPool::AddUnscaled(
        [this, alive] {
            // Writes the player as it is by then, including later changes. It does not go through
            // SavePlayer, since a retry changes nothing the listeners need to hear about.
            if (alive.lock()) WriteRecord();
        },
        wait);
}

// The common path of the currency setters, with the balance chosen by a member pointer. An
// unchanged value causes no save and no event. The event goes out after the save, so its listeners
// find the new balance in place.
void FakeMobileLobby::SetBalance(int32_t Player::*field, ResourcesType type, int32_t value) {
    int32_t old = _playerObject.*field;
    if (old == value) return;
    _playerObject.*field = value;
    SavePlayer();
    SendCurrencyEvent(type, value - old);
}

void FakeMobileLobby::SetSoftCurrency(int32_t v) {
    SetBalance(&Player::m_softCurrency, ResourcesType::SoftCurrency, v);
}
void FakeMobileLobby::SetHardCurrency(int32_t v) {
    SetBalance(&Player::m_hardCurrency, ResourcesType::HardCurrency, v);
}
void FakeMobileLobby::SetCardResourceTier1(int32_t v) {
    SetBalance(&Player::m_cardResourceTier1, ResourcesType::CardCraftsMaterialTier1, v);
}
void FakeMobileLobby::SetCardResourceTier2(int32_t v) {
    SetBalance(&Player::m_cardResourceTier2, ResourcesType::CardCraftsMaterialTier2, v);
}
void FakeMobileLobby::SetCardResourceTier3(int32_t v) {
    SetBalance(&Player::m_cardResourceTier3, ResourcesType::CardCraftsMaterialTier3, v);
}
void FakeMobileLobby::SetHeroResourceTier1(int32_t v) {
    SetBalance(&Player::m_heroResourceTier1, ResourcesType::HeroCraftsMaterialTier1, v);
}
void FakeMobileLobby::SetHeroResourceTier2(int32_t v) {
    SetBalance(&Player::m_heroResourceTier2, ResourcesType::HeroCraftsMaterialTier2, v);
}
void FakeMobileLobby::SetHeroResourceTier3(int32_t v) {
    SetBalance(&Player::m_heroResourceTier3, ResourcesType::HeroCraftsMaterialTier3, v);
}

// Adds or, with a negative value, takes away. With a balance of 50, -60 is refused and changes
// nothing, while -50 leaves 0.
bool FakeMobileLobby::AddSoftCurrency(int32_t value) {
    // Summed in 64 bits, as int32 could overflow before the cap below is applied. A balance 10
    // short of INT32_MAX that gains 100 stops at INT32_MAX, and the event reports 10.
    int64_t next = int64_t{GetSoftCurrency()} + value;
    if (value < 0 && next < 0) return false;
    SetSoftCurrency(static_cast<int32_t>(std::min<int64_t>(next, INT32_MAX)));
    return true;
}

bool FakeMobileLobby::AddHardCurrency(int32_t value) {
    int64_t next = int64_t{GetHardCurrency()} + value;
    if (value < 0 && next < 0) return false;
    SetHardCurrency(static_cast<int32_t>(std::min<int64_t>(next, INT32_MAX)));
    return true;
}

void FakeMobileLobby::SendCurrencyEvent(ResourcesType currencyType, int32_t amountChanged) {
    CurrencyEvent e;
    e.m_currencyType = currencyType;
    e.m_amount = amountChanged;
    FireLobbyEvent(e);
}

// Knows soft and hard currency alone; any other id counts as not affordable, even at price 0.
bool FakeMobileLobby::HasEnoughCurrency(int32_t currencyType, int32_t price) const {
    if (currencyType == CURRENCY_SOFT) return GetSoftCurrency() >= price;
    if (currencyType == CURRENCY_HARD) return GetHardCurrency() >= price;
    return false;
}

// Changes the balance in memory without a save, a listener call or a currency event, so the caller
// has to save. It does not report a refusal either; call HasEnoughCurrency first if the outcome
// matters.
void FakeMobileLobby::SpendCurrency(int32_t currencyType, int32_t price) {
    // A negative price would add currency.
    if (price < 0) {
        Debug::LogError(fmt::format("SpendCurrency refused the negative price {}", price));
        return;
    }
    if (!HasEnoughCurrency(currencyType, price)) return;
    // The check above has let through soft or hard currency only, so the else branch can mean
    // nothing but hard.
    if (currencyType == CURRENCY_SOFT)
        _playerObject.m_softCurrency -= price;
    else
        _playerObject.m_hardCurrency -= price;
}

// Stores the experience first, because the level lookup reads it from the player. Any difference
// in level counts, a lower one too. The level event goes out before the save, the reverse of
// SetBalance.
void FakeMobileLobby::SetExperience(int32_t value) {
    _playerObject.m_experience = value;
    if (auto level = GetCurrentPlayerLevelData();
        level && level->m_level != _playerObject.m_playerLevelData.m_level) {
        _playerObject.m_playerLevelData = *level;
        PlayerLevelEvent e;
        e.m_level = level->m_level;
        FireLobbyEvent(e);
    }
    SavePlayer();
}

int32_t FakeMobileLobby::GetMaxPlayerLevel() const {
    return _data->m_upgradesData ? _data->m_upgradesData->MaxPlayerLevel() : 0;
}

// Turns negative once the player is past the last row: a last threshold of 1000 and 1200
// experience give -200.
int32_t FakeMobileLobby::GetExperienceToReachMaxLevel() const {
    if (!_data->m_upgradesData || _data->m_upgradesData->PlayerDataPerLevel().empty()) return 0;
    return _data->m_upgradesData->PlayerDataPerLevel().back().m_cumulativeExperience -
           _playerObject.m_experience;
}

// Finds the last row whose threshold is reached and gathers the features of all rows up to it. The
// rows must be in ascending order of cumulative experience: with 0, 100 and 250, an experience of
// 120 stops at 250 and yields the 100 row.
std::optional<PlayerLevelData> FakeMobileLobby::GetCurrentPlayerLevelData() const {
    const std::vector<PlayerLevelData>* rows =
        _data->m_upgradesData ? &_data->m_upgradesData->PlayerDataPerLevel() : nullptr;
    if (!rows || rows->empty()) {
        Debug::Log("No data per level have been found");
        return std::nullopt;
    }
    std::vector<PlayerLevelUnlockableFeature> features;
    // Stands when the loop runs to its end, which means every threshold has been reached.
    const PlayerLevelData* result = &rows->back();
    for (size_t i = 0; i < rows->size(); ++i) {
        const PlayerLevelData& row = (*rows)[i];
        if (_playerObject.m_experience < row.m_cumulativeExperience) {
            // Below even the first threshold the first row is still returned, with an empty
            // feature list.
            result = &(*rows)[i == 0 ? 0 : i - 1];
            break;
        }
        for (const auto& f : row.m_unlockableFeatures) {
            // A feature appears once in the result, with the level from the latest row reached
            // that names it.
            auto it = std::find_if(features.begin(), features.end(),
                                   [&](const auto& have) { return have.m_feature == f.m_feature; });
            if (it != features.end())
                it->m_level = f.m_level;
            else
                features.push_back(f.Copy());
        }
    }
    // Works on a copy, so replacing the feature list leaves the shared level table as it was.
    PlayerLevelData level = *result;
    level.m_unlockableFeatures = std::move(features);
    return level;
}

// Splits a section id that counts on across chapters: with 10 sections per chapter, id 23 is fog 3
// of the chapter at index 2. Yields no value if the chapter or its fog entry is absent.
std::optional<int32_t> FakeMobileLobby::FogSkipCostGems(int32_t sectionId) const {
    auto* assets = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IAssetManager>();
    if (!assets || sectionId < 0) return std::nullopt;
    auto chapters = assets->GetChaptersInfo();
    size_t chapter = static_cast<size_t>(sectionId / GameConstants::SECTIONS_PER_CHAPTER);
    size_t fog = static_cast<size_t>(sectionId % GameConstants::SECTIONS_PER_CHAPTER);
    if (chapter >= chapters.size() || !chapters[chapter]) return std::nullopt;
    const auto& fogs = chapters[chapter]->ListFogInfos();
    if (fog >= fogs.size() || !fogs[fog]) return std::nullopt;
    return fogs[fog]->SkipCostGems();
}

// Fog and PvP chest prices are worked out from the time left; other products have a fixed price
// from the data. On false the price is 0 and must not be taken as free.
bool FakeMobileLobby::TryGetLobbyPurchasablePrice(LobbyPurchasableId id, int32_t& price) const {
    price = 0;
    if (id == LobbyPurchasableId::MapSectionFogUnlock) {
        const auto& sections = _playerObject.m_mapSections;
        if (sections.empty()) return false;
        const auto& section = sections.back();
        // Only the newest section can be bought open, and only while it is locked and has a valid
        // unlock time. That validity is tested before the time is dereferenced below.
        if (section.m_unlocked || !section.m_unlockTime.IsCalendarDate()) return false;
        auto left = *section.m_unlockTime.ToDateTime() - floor<seconds>(Now());
        auto gems = FogSkipCostGems(section.m_sectionId);
        if (!gems) return false;
        // Seconds left / 3600 x gems per hour, single precision, to nearest (halves to even), at least 1.
        float cost = static_cast<float>(left.count()) / 3600.0f * static_cast<float>(*gems);
        // 5400 seconds at 10 gems an hour cost 15; 900 seconds give 2.5, which rounds to 2. An
        // unlock time already past gives a negative cost, raised to 1.
        price = std::max(1, static_cast<int32_t>(std::nearbyint(cost)));
        return true;
    }
    if (id == LobbyPurchasableId::PVPChest) {
        std::chrono::system_clock::duration diff{};
        // Once the chest time has passed there is nothing to skip and so no price; otherwise the
        // time left is taken from diff.
        if (HasPVPChestTimeExceeded(diff)) return false;
        float minutes = _playerObject.m_currentPvpChestsCount > 0
                            ? static_cast<float>(duration<double, std::ratio<60>>(diff).count())
                            : 0.0f;
        float raw = _pvpChestsPriceIncreasePerMinutes * minutes *
                    static_cast<float>(_playerObject.m_currentPvpChestsCount);
        // Rounds up, unlike the fog price: at 0.5 per minute, 30.5 minutes and 2 chests give 30.5,
        // so 31. Without chests the product is 0 and the price 1.
        price = std::max(1, static_cast<int32_t>(std::ceil(raw)));
        return true;
    }
    auto it = _lobbyPurchasablePriceDict.find(id);
    if (it == _lobbyPurchasablePriceDict.end()) {
        Debug::LogError("No price found for lobby purchasable " + ProductName(id));
        return false;
    }
    price = it->second;
    return true;
}

// Has no computed cases, so the fog unlock and the PvP chest need an entry in the currency list
// although their prices are worked out.
bool FakeMobileLobby::TryGetLobbyPurchasableCurrencyId(LobbyPurchasableId id, int32_t& currencyId) const {
    currencyId = 0;
    auto it = _lobbyPurchasableCurrencyIdDict.find(id);
    if (it == _lobbyPurchasableCurrencyIdDict.end()) {
        Debug::LogError("No currency id found for lobby purchasable " + ProductName(id));
        return false;
    }
    currencyId = it->second;
    return true;
}

// Accepting the same version again neither writes the record nor calls the listeners.
void FakeMobileLobby::SetEulaVersionAccepted(uint32_t version) {
    if (_playerObject.m_eulaVersionAccepted == version) return;
    _playerObject.m_eulaVersionAccepted = version;
    SavePlayer();
}

}  // namespace ProjectVantor::MobileLobby
