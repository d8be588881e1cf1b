// FakeMobileLobby: the lobby server's economy and progression rules, run locally when the game plays
// without a lobby. It owns the player record, applies every request to it at once and saves the whole record
// (JSON under "LOCAL_PLAYER_OBJECT_SAVE") inside the operation that changed it, flushed to disk before the
// operation returns, so that a crash loses at most the change being made. Progress is reported on the lobby
// event bus (FakeLobbyGameplayEventManager) and through the lobby's own events.
//
// A saved record that cannot be read is never lost: its text is kept under a backup key of its own before a
// new record is started, and the lobby says so (HasDiscardedUnreadableSave). A save that cannot be written
// (full disk, unwritable folder, a store at its limit) is told to the player once per run of failures and
// tried again with growing waits until one is written. Main thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "Event.h"
#include "content/levels/GameOptionsManager.h"
#include "engine/core/DelayedActionHandle.h"
#include "engine/core/RewardsManagerRewardStack.h"
#include "gameplayevents/GameplayEventEnums.h"
#include "lobby/offline/lobby/FakeLobbyData.h"
#include "lobby/offline/lobby/OfflineLobbyNeeds.h"
#include "lobby/resources/service/UpgradeTables.h"
#include "lobby/resources/staticdata/ArenaTrophyDataManager.h"
#include "playerrecord/Player.h"

namespace ProjectVantor::MobileLobby {

class RewardsManager;

class FakeMobileLobby {
public:
    using Player = Persistence::Player;
    using Rewards = std::vector<RewardsManagerRewardStack>;
    using TimePoint = std::chrono::system_clock::time_point;
    using CardRarity = CardModel::CardRarity;
    using CardType = CardModel::CardType;
    using QuestType = GameplayEvents::QuestType;
    using ResourcesType = GameplayEvents::ResourcesType;

    static constexpr std::string_view PLAYER_OBJECT_KEY = "LOCAL_PLAYER_OBJECT_SAVE";
    // Unreadable saves are kept under this prefix followed by 1, 2 ...; a later failure takes the next
    // number.
    static constexpr std::string_view UNREADABLE_SAVE_KEY_PREFIX = "LOCAL_PLAYER_OBJECT_SAVE_UNREADABLE_";
    // The number of the last unreadable save the player was told about.
    static constexpr std::string_view UNREADABLE_SAVE_TOLD_KEY = "LOCAL_PLAYER_OBJECT_SAVE_UNREADABLE_TOLD";
    static constexpr int32_t CURRENCY_HARD = 2;  // CurrencyType.HARD_CURRENCY
    static constexpr int32_t CURRENCY_SOFT = 3;  // CurrencyType.SOFT_CURRENCY

    // The application's lobby, created on first use from the FakeLobbyData singleton.
    static FakeMobileLobby& Instance();
    static bool HasInstance();
    // Replaces the application's lobby (start-up of a test, or a reset); empty drops it.
    static void SetInstance(std::unique_ptr<FakeMobileLobby> lobby);

    // Loads the tables from the data and loads or starts the record. Throws std::invalid_argument for data
    // that must not ship: duplicate upgrade levels, id hashes or product ids, missing reward or arena tables.
    explicit FakeMobileLobby(FakeLobbyData* data);
    ~FakeMobileLobby();
    FakeMobileLobby(const FakeMobileLobby&) = delete;
    FakeMobileLobby& operator=(const FakeMobileLobby&) = delete;

    // Lobby events.
    rt::Event<Player&> onPlayerObjectChanged;
    rt::Event<const std::vector<std::string>&, ChestType, const std::vector<Rewards>&>
        onOpenChestsGiveRewards;
    rt::Event<> OnUpgradeCard;
    rt::Event<> OnUpgradeHero;
    rt::Event<const Rewards&> OnRedeemQuestGiveRewards;

    // Record and save.
    Player& GetPlayer() { return _playerObject; }
    // Raises onPlayerObjectChanged with the record when it has a listener.
    void GetPlayerObject();
    void SavePlayer();
    // True from a save that could not be written until one is.
    bool SaveFailing() const { return _saveFailing; }
    // The first wait before a failed save is tried again; it doubles up to a minute.
    static constexpr float SAVE_RETRY_FIRST_SECONDS = 2.0f;
    // Whether the record's text reads back as a whole record (the store's check of this key).
    static bool SaveReadsBack(std::string_view text);
    RewardsManager& GetRewardsManager() { return *_rewardsManager; }
    ArenaTrophyDataManager& GetArenaTrophyDataManager() { return _arenaTrophyDataManager; }
    FakeLobbyData* GetData() const { return _data; }
    bool HasReceivedPlayerData() const { return _hasReceivedPlayerData; }
    void HasReceivedPlayerData(bool value) { _hasReceivedPlayerData = value; }
    // True when this start found a save it could not read (kept aside under UnreadableSaveKey).
    bool HasDiscardedUnreadableSave() const { return !_unreadableSaveKey.empty(); }
    const std::string& UnreadableSaveKey() const { return _unreadableSaveKey; }
    // True once for each save kept aside, the first time it is asked after the save was found unreadable (in
    // that start or a later one): the player is told once, whenever the menus are first reached.
    bool TakeUnreadableSaveNotice();

    // Currencies, resources and player level.
    int32_t GetSoftCurrency() const { return _playerObject.m_softCurrency; }
    int32_t GetHardCurrency() const { return _playerObject.m_hardCurrency; }
    int32_t GetCardResourceTier1() const { return _playerObject.m_cardResourceTier1; }
    int32_t GetCardResourceTier2() const { return _playerObject.m_cardResourceTier2; }
    int32_t GetCardResourceTier3() const { return _playerObject.m_cardResourceTier3; }
    int32_t GetHeroResourceTier1() const { return _playerObject.m_heroResourceTier1; }
    int32_t GetHeroResourceTier2() const { return _playerObject.m_heroResourceTier2; }
    int32_t GetHeroResourceTier3() const { return _playerObject.m_heroResourceTier3; }
    // Each stores the value, saves and sends its currency event when the value changes.
    void SetSoftCurrency(int32_t value);
    void SetHardCurrency(int32_t value);
    void SetCardResourceTier1(int32_t value);
    void SetCardResourceTier2(int32_t value);
    void SetCardResourceTier3(int32_t value);
    void SetHeroResourceTier1(int32_t value);
    void SetHeroResourceTier2(int32_t value);
    void SetHeroResourceTier3(int32_t value);
    // A negative value spends; a spend below zero is refused (false, nothing changes).
    bool AddSoftCurrency(int32_t value);
    bool AddHardCurrency(int32_t value);
    void SendCurrencyEvent(ResourcesType currencyType, int32_t amountChanged);
    bool HasEnoughCurrency(int32_t currencyType, int32_t price) const;
    // Subtracts without event or save (the caller saves); nothing when the balance is too low.
    void SpendCurrency(int32_t currencyType, int32_t price);
    int32_t GetExperience() const { return _playerObject.m_experience; }
    void SetExperience(int32_t value);
    int32_t GetPlayerLevel() const { return _playerObject.m_playerLevelData.m_level; }
    int32_t GetMaxPlayerLevel() const;
    int32_t GetExperienceToReachMaxLevel() const;
    // The level row for the current experience with every feature unlocked up to it; empty without rows.
    std::optional<PlayerLevelData> GetCurrentPlayerLevelData() const;
    bool TryGetLobbyPurchasablePrice(LobbyPurchasableId id, int32_t& price) const;
    bool TryGetLobbyPurchasableCurrencyId(LobbyPurchasableId id, int32_t& currencyId) const;

    // Collection and decks.
    bool HasCard(std::string_view cardGuid) const;
    bool HasHero(std::string_view heroGuid) const;
    void AddCards(std::string_view cardGuid, int32_t amount);
    void AddHeroes(std::string_view heroGuid, int32_t amount);
    void EnsureCardAmount(std::string_view cardGuid, int32_t amount);
    void EnsureHeroeAmount(std::string_view heroGuid, int32_t amount);
    void UnlockAllGadgets();
    void UnlockAllHeroes();
    void SetCardAsNotNew(int32_t cardIdHashCode);
    void SetHeroAsNotNew(int32_t heroIdHashCode);
    int32_t GetCardStartingLevel(const CardModel::Card& card) const;
    std::vector<CardModel::Card*> GetGadgetsOfArena(int32_t arena) const;
    std::vector<CardModel::Hero*> GetHeroesOfArena(int32_t arena) const;
    void SetCurrentDeckIndex(int32_t deckIndex);
    void UpdateDeckCard(int32_t deckIndex, int32_t cardIndex, std::string_view newCardId);
    void UpdateDeckHero(int32_t deckIndex, std::string_view newHeroId);
    void UpgradeCardNoConnection(int32_t cardIdHashCode);
    void UpgradeHeroNoConnection(int32_t heroIdHashCode);
    void UpgradeCard(Persistence::Card& card, int32_t duplicates, int32_t resourceTier1,
                     int32_t resourceTier2, int32_t resourceTier3, int32_t xp, CardRarity rarity,
                     int32_t softCurrency);
    void UpgradeHero(Persistence::Hero& hero, int32_t duplicates, int32_t resourceTier1,
                     int32_t resourceTier2, int32_t resourceTier3, int32_t xp, CardRarity rarity,
                     bool useSoftCurrency, int32_t softCurrency);

    // PvP.
    int32_t GetTrophyCount() const { return _playerObject.m_trophyCount; }
    void SetTrophyCount(int32_t value);
    void IncreaseTrophyCountEvent(int32_t amount);
    int32_t GetCurrentArena() const { return _playerObject.m_currentArena; }
    int32_t GetTopArena() const { return _playerObject.m_topArena; }
    bool GetShouldDisplayPromotion() const { return _playerObject.m_shouldDisplayPromoteEvent; }
    bool GetShouldDisplayDemote() const { return _playerObject.m_shouldDisplayDemoteEvent; }
    void ConsumePromote();
    void ConsumeDemote();
    void SendLeagueReachedEvent(int32_t newArena);
    void WinPvp();
    void CollectFlag();

    // Chests and loot cap.
    void OpenChests(const std::vector<std::string>& chestsIdsToOpen, ChestType chestTypeToOpen);
    void ClaimParticipantChest();
    void ClaimFreeChest();
    void ClaimTutorialChest();
    void ResetPvpChest();
    bool HasPVPChestTimeExceeded(std::chrono::system_clock::duration& timeDiff) const;
    bool IsParticipantChestLocked() const;
    bool CanEarnBonusChest() const;
    bool IsFreeChestLocked() const;
    int32_t GetMaxLootValue() const;
    int32_t GetCurrentLootValue();
    bool IsLootCapEmpty() { return GetCurrentLootValue() <= 0; }
    void ChangeCurrentLootCapAmount(int32_t valueUsed);
    void SetLootPopupDate();
    void SetFreeChestNotifDate();
    void SetLootCapNotificationPending(bool hasNotif) {
        _playerObject.m_hasLootCapNotificationPending = hasNotif;
    }

    // Quests.
    void SetInitialDailyQuests();
    void RefreshDailyQuests(bool save);
    bool CanBuyExtraDailyQuests() const;
    void RequestBuyExtraDailyQuests();
    void InitializeSpecialEventQuestsList();
    void RefreshSpecialEventQuests(bool save);
    bool HasActiveDailyQuest(std::string_view questId) const;
    bool HasCurrentDailyQuest(std::string_view questId) const;
    bool HasPreviousDailyQuest(std::string_view questId) const;
    bool IsAllDailyQuestCompleted() const;
    int32_t IncrementQuestValue(QuestType questType, std::string_view questId, int32_t amount);
    void UpdateQuestValue(QuestType questType, std::string_view questId, int32_t amount);
    int32_t GetQuestValue(std::string_view questId) const;
    void ResetQuestProgress(std::string_view questId);
    void CompleteQuest(QuestType questType, std::string_view questId, std::string_view rewardId,
                       int32_t idNumber);
    bool IsQuestCompleted(std::string_view questId) const;
    // Changes whenever the completed-quest list may have changed, never repeats across lobbies: an answer
    // of IsQuestCompleted stays right while this stays the same.
    uint64_t CompletedQuestsVersion() const;
    void RedeemDailyQuest(int32_t questSlot);
    void RedeemQuest(std::string_view questId);
    void CompleteQuest(std::string_view questId);
    void RedeemDailyQuest(std::string_view questId, int64_t questCompletedTime);
    void QuestCompleted(int32_t rewardType, std::string_view questId, int64_t questCompletedTime);
    void GiveRewards(const std::vector<Persistence::QuestValue>& rewards);

    // Campaign map, levels and tutorial progress.
    void SetLevelDone(int32_t levelId);
    bool IsLevelDone(int32_t levelId) const;
    int32_t GetCurrentChapter() const { return _playerObject.m_currentChapter; }
    // Null when the record holds no section.
    Persistence::MapSection* GetCurrentMapSection();
    bool HasUnlockedMapSection(int32_t mapSectionId) const;
    void StartMapSectionUnlockTimer(int32_t sectionId, TimePoint unlockTime);
    void RequestUnlockMapSection(int32_t sectionId, Persistence::MapSectionUnlockType unlockType);
    void UnlockMapSection(int32_t sectionId);
    void StartTutorial(int32_t tutorialId);
    void CompleteTutorial(int32_t tutorialId, int32_t tutorialVersion);
    void SetCheckpointTutorialStep(int32_t tutorialStep);
    int32_t GetLastCheckpointTutorialStep() const { return _playerObject.m_currentTutorialCheckpoint; }
    void ClearTutorialSave();
    void SetTutorialCollection(int32_t tutorialCollectionId);
    void SetHasRatedTheApp(bool value);
    void SetDeclinedRating(bool value);
    // The accepted licence version lives in the record so that it survives a restart.
    uint32_t GetEulaVersionAccepted() const { return _playerObject.m_eulaVersionAccepted; }
    void SetEulaVersionAccepted(uint32_t version);

    // The rarity of a card or hero id hash from the offline tables; empty (logged) when unknown.
    std::optional<CardRarity> RarityOf(int32_t idHashCode) const;

    // Fog skip: the gems per remaining hour of a section's fog, from the chapter assets; empty when unknown.
    std::optional<int32_t> FogSkipCostGems(int32_t sectionId) const;

    static TimePoint Now();

private:
    template <class T>
    void FireLobbyEvent(const T& record);
    void SetBalance(int32_t Player::*field, ResourcesType type, int32_t value);
    void LoadOrStartRecord();
    void InitializePlayer();
    void KeepUnreadableSave(const std::string& text, const std::string& reason);
    // Writes the record to the store and flushes it; false (told, and tried again later) when it failed.
    bool WriteRecord();
    void NoteSaveFailed();
    CardType TypeOf(int32_t idHashCode) const;
    // Upgrades an owned card or hero (Persistence::Card or Persistence::Hero) by its next step when the
    // player can pay for it: its duplicates, soft currency and the three resources of its kind.
    template <class Owned>
    void UpgradeOwnedNoConnection(std::vector<Owned>& owned, int32_t idHashCode);
    void ArenaCheck();
    void FinishOpening(const std::vector<std::string>& ids, ChestType type,
                       const std::vector<Rewards>& rewards);
    Persistence::QuestValue QuestReward(std::string_view rewardId, int32_t level);
    Persistence::DailyQuestData* DailyQuestBySlot(int32_t questSlot);
    bool SpecialEventIsRunning(std::string_view eventName) const;

    FakeLobbyData* _data = nullptr;
    Player _playerObject;
    UpgradeTables _upgradeTables;
    std::map<int32_t, CardRarity> _cardsRarity;
    std::map<int32_t, CardType> _cardTypes;
    std::map<LobbyPurchasableId, int32_t> _lobbyPurchasablePriceDict;
    std::map<LobbyPurchasableId, int32_t> _lobbyPurchasableCurrencyIdDict;
    float _pvpChestsPriceIncreasePerMinutes = 0;
    std::unique_ptr<RewardsManager> _rewardsManager;
    ArenaTrophyDataManager _arenaTrophyDataManager;
    bool _hasReceivedPlayerData = false;
    std::vector<int32_t> _toRefresh;

    // An index of the record's completed quests for IsQuestCompleted, which every quest event asks. The
    // list grows at its end or is replaced whole; the index follows appends and sees a replacement by a new
    // buffer, a shorter list or an entry of another quick key where its last indexed one was.
    struct ShortIdHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const {
            uint64_t h = 1469598103934665603ull;  // FNV-1a: quest ids are short
            for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
            return static_cast<size_t>(h);
        }
    };
    struct CompletedQuestIndex {
        std::unordered_set<std::string, ShortIdHash, std::equal_to<>> ids;
        // One bit per cheap key of every id: a clear bit answers "not completed" without hashing.
        uint64_t filter[4] = {0, 0, 0, 0};
        const std::string* data = nullptr;
        size_t count = 0;
        uint32_t lastKey = 0;  // QuickKey of the entry at count - 1 when indexed

        // From the length and the first, middle and two last characters (ids differ mostly at the end);
        // 0..255.
        static uint32_t QuickKey(std::string_view s) {
            const size_t n = s.size();
            uint64_t h = n;
            if (n > 0) {
                const auto at = [&](size_t i) {
                    return static_cast<uint64_t>(static_cast<unsigned char>(s[i]));
                };
                h ^= at(0) << 8 ^ at(n / 2) << 16 ^ at(n - 1) << 24 ^ at(n > 1 ? n - 2 : 0) << 32;
            }
            return static_cast<uint32_t>((h * 0x9E3779B97F4A7C15ull) >> 56);
        }
        void Add(const std::string& id) {
            ids.insert(id);
            const uint32_t k = QuickKey(id);
            filter[k >> 6] |= uint64_t{1} << (k & 63);
        }
        bool Contains(std::string_view id) const {
            const uint32_t k = QuickKey(id);
            if (!(filter[k >> 6] & (uint64_t{1} << (k & 63)))) return false;
            return ids.find(id) != ids.end();
        }
    };
    // Brings the index up to the record's list, taking a new version when it changes.
    void SyncCompletedQuestIndex() const;
    static uint64_t NextCompletedQuestsVersion();

    mutable CompletedQuestIndex _completedQuestIndex;
    mutable uint64_t _completedQuestsVersion = NextCompletedQuestsVersion();
    std::vector<int32_t> _specialEventQuestsToRefresh;
    std::string _unreadableSaveKey;
    bool _saveFailing = false;
    bool _saveFailureTold = false;
    float _saveRetrySeconds = SAVE_RETRY_FIRST_SECONDS;
    CobbalEngine::Core::DelayedActionHandle _saveRetry;
    // Expires with the lobby, so that its delayed actions never run on a destroyed lobby.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace ProjectVantor::MobileLobby
