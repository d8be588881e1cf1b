// LobbyPlayerResourcesManager: the online player-resources service. The lobby is authoritative: the service
// keeps a mirror of the lobby's player record, replaces its static tables from the lobby's payloads, sends
// progression requests and changes the mirror only when an answer or push arrives.
//
// Everything that comes from the lobby is checked before use: an index, slot, position or level outside the
// mirror's lists is a logged refusal of that message and the mirror keeps its previous state. Every request
// that blocks the screen ends in its answer or in its send failure, which releases the wait. The lobby
// handlers are subscriptions of the service and end with it. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cardmodel/Card.h"
#include "cardmodel/Hero.h"
#include "gamedata/CommonCost.h"
#include "content/levels/GameOptionsManager.h"
#include "engine/core/BarrierObject.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ScriptableService.h"
#include "gameplayevents/GameplayEventRecords.h"
#include "playerrecord/Player.h"
#include "lobby/resources/LobbyData.h"
#include "lobby/resources/service/PlayerResourcesTypes.h"
#include "lobby/resources/staticdata/ArenaTrophyDataManager.h"
#include "net/messaging/ClientVantorLobby.h"
#include "net/staticdata/StaticDataTables.h"

class LobbyPlayerResourcesManager
    : public CobbalEngine::Core::ScriptableService<LobbyPlayerResourcesManager,
                                                   CobbalEngine::Core::IPlayerResourcesManager> {
    RT_OBJECT(LobbyPlayerResourcesManager, BaseScriptableService, "LobbyPlayerResourcesManager")
public:
    using Player = ProjectVantor::Persistence::Player;
    using DailyQuestData = ProjectVantor::Persistence::DailyQuestData;
    using MapSectionUnlockType = ProjectVantor::Persistence::MapSectionUnlockType;
    using CardRarity = ProjectVantor::CardModel::CardRarity;
    using CardLevelsTable = std::map<int32_t, UpgradesData::CardLevels>;
    using TutorialType = Kyr::Ulm::UlmMessageEnums::TutorialType;

    static constexpr int32_t cSoftCurrencyType = 3;
    static constexpr int32_t cHardCurrencyType = 2;
    static constexpr int32_t cLobbyDataPayloadTasks = 28;
    static constexpr int32_t cLootRefillPerHour = 104;

    // The quest catalogues' side of quest redemption and match progress; each absent part answers "none".
    struct QuestCatalogues {
        // The category of the daily quest's description; empty when the catalogue has no description.
        std::function<std::optional<DailyDescriptionQuestCategory>(std::string_view questId)>
            dailyDescription;
        // The objective number of a mission or an achievement; empty when neither catalogue has it.
        std::function<std::optional<int32_t>(std::string_view missionId)> questObjectiveNumber;
        std::function<void(const ProjectVantor::MobileLobby::GameplayEvents::QuestProgressEvent&)>
            addProgressedQuest;
        std::function<void(const ProjectVantor::MobileLobby::GameplayEvents::QuestProgressEvent&)>
            addProgressedAchievement;
        std::function<void(const ProjectVantor::MobileLobby::GameplayEvents::QuestProgressEvent&)>
            addProgressedMission;
        // A quest, mission, achievement or special-event table the lobby sent, decoded.
        std::function<void(Kyr::Mobile::StaticData::TableType,
                           const Kyr::Mobile::StaticData::StaticDataTables&)>
            staticTableReceived;
    };
    static QuestCatalogues& Catalogues();

    LobbyPlayerResourcesManager();
    ~LobbyPlayerResourcesManager() override;

    static void RegisterCreateMethod() { RegisterLoad(); }

    // Events.
    rt::Event<>& onPlayerObjectChanged() override { return onPlayerObjectChanged_; }
    rt::Event<ChestType, const std::vector<Rewards>&>& onOpenChestsGiveRewards() override {
        return onOpenChestsGiveRewards_;
    }
    rt::Event<int32_t, int32_t>& onOpenChestCurrency() override { return onOpenChestCurrency_; }
    rt::Event<>& onBuyExtraDailyQuests() override { return onBuyExtraDailyQuests_; }
    rt::Event<>& onProgressedQuests() override { return onProgressedQuests_; }
    rt::Event<>& onFogUnlocked() override { return onFogUnlocked_; }
    rt::Event<const Rewards&>& onOpenFreeChest() override { return onOpenFreeChest_; }
    rt::Event<const Rewards&>& onOpenParticipantChest() override { return onOpenParticipantChest_; }
    rt::Event<const Rewards&>& onOpenTutorialChest() override { return onOpenTutorialChest_; }
    rt::Event<const std::string&, const Rewards&>& onOpenStoreChest() override { return onOpenStoreChest_; }
    rt::Event<const std::vector<std::string>&, const std::vector<Rewards>&>& onOpenPVPChests() override {
        return onOpenPVPChests_;
    }
    rt::Event<const Rewards&>& onRedeemQuestGiveRewards() override { return onRedeemQuestGiveRewards_; }
    rt::Event<>& onMatchResultEventReceived() override { return onMatchResultEventReceived_; }

    ArenaTrophyDataManager* GetArenaTrophyDataManager() override { return _arenaTrophyDataManager.get(); }
    void RegisterListeners() override;
    void LoadPlayer() override;
    void GiveRewards(std::string_view rewardId, int32_t level, float multiplier, Rewards& rewards) override;

    std::optional<std::vector<Card*>> GetGadgets(CardSetType cardAvailability) override;
    std::optional<std::vector<Card*>> GetGadgetsOfArena(int32_t arena) override;
    std::optional<std::vector<Hero*>> GetHeroesOfArena(int32_t arena) override;
    const std::vector<OwnedCard>* GetUnlockedGadgets() override;
    int32_t GetUnlockedGadgetsCount() override;
    const std::vector<OwnedHero>* GetUnlockedHeroes() override;
    std::optional<std::vector<Hero*>> GetHeroes(bool locked) override;
    int32_t GetUnlockedHeroesCount() override;
    int32_t GetAvailableHeroesCount() override;

    UpgradesData* GetUpgradesData() override;
    int32_t GetSoftCurrency() override;
    int32_t GetHardCurrency() override;
    void AddSoftCurrency(int32_t) override {}
    void AddHardCurrency(int32_t) override {}
    int32_t GetCardResourceTier1() override { return Record().m_cardResourceTier1; }
    int32_t GetCardResourceTier2() override { return Record().m_cardResourceTier2; }
    int32_t GetCardResourceTier3() override { return Record().m_cardResourceTier3; }
    int32_t GetHeroResourceTier1() override { return Record().m_heroResourceTier1; }
    int32_t GetHeroResourceTier2() override { return Record().m_heroResourceTier2; }
    int32_t GetHeroResourceTier3() override { return Record().m_heroResourceTier3; }
    int32_t GetExperience() override { return Record().m_experience; }

    int32_t GetTrophies() override { return Record().m_trophyCount; }
    int32_t GetTopTrophies() override { return Record().m_topTrophyCount; }

    Deck* GetDeck(int32_t deckIndex) override;
    Deck* GetCurrentDeck() override;
    int32_t GetCurrentDeckIndex() override { return Record().m_currentDeckIndex; }
    void UpdateCurrentDeckGadget(int32_t aCardIndex, Card* cardToUpdateFrom) override;
    void UpdateCurrentDeckHero(Hero* heroToUpdateFrom) override;
    void SetCurrentDeckIndex(int32_t aDeckIndex) override;
    void UpgradeGadget(int32_t cardIdHashCode) override;
    void UpgradeHero(int32_t heroIdHashCode) override;
    StoppedUpgradeReason CanUpgradeGadget(int32_t cardIdHashCode) override;
    StoppedUpgradeReason CanUpgradeHero(int32_t heroIdHashCode) override;
    std::shared_ptr<CommonCost> GetUpgradeHeroCost(int32_t heroIdHashCode) override;
    std::shared_ptr<CommonCost> GetUpgradeGadgetCost(int32_t cardIdHashCode) override;
    int32_t GetUpgradeGadgetXPGain(int32_t cardIdHashCode) override;
    int32_t GetUpgradeHeroXPGain(int32_t heroIdHashCode) override;
    int32_t GetGadgetLevel(int32_t cardIdHashCode) override;
    int32_t GetHeroLevel(int32_t heroIdHashCode) override;
    void GetGadgetsForUpgrade(int32_t cardIdHashCode, int32_t& current, int32_t& required) override;
    void GetHeroesForUpgrade(int32_t heroIdHashCode, int32_t& current, int32_t& required) override;
    int32_t GetGadgetsAndHeroesMaxLevel() override;

    int32_t GetCompletedQuests() override { return static_cast<int32_t>(Record().m_completedQuests.size()); }

    int32_t GetCompletedLevels() override { return static_cast<int32_t>(Record().m_completedLevels.size()); }
    int32_t GetPVPMatchesWon() override { return Record().m_pvpMatchesWonCount; }
    int32_t GetOpponentsBeatenInCurrentArena() override {
        return Record().m_pvpOpponentsBeatenInCurrentArenaCount;
    }
    PlayerLevelData* GetCurrentPlayerLevelData() override { return &Record().m_playerLevelData; }

    void RedeemQuest(std::string_view missionId) override;
    bool IsQuestRedeemable(std::string_view questId) override;
    bool IsQuestCompleted(std::string_view questId) override;
    std::optional<std::vector<std::string>> GetCurrentDailyQuests() override;
    std::optional<std::vector<std::string>> GetExtraDailyQuests() override;
    std::optional<std::vector<std::string>> GetSpecialEventQuests(
        const std::vector<DailyDescriptionQuestCategory>& filterExclusive) override;
    std::optional<std::vector<const DateTime*>> GetDailyQuestCompletedTimes() override;
    std::optional<std::vector<const DateTime*>> GetExtraDailyQuestCompletedTimes() override;
    std::optional<std::vector<const DateTime*>> GetSpecialEventQuestCompletedTimes() override;
    std::optional<std::vector<Rewards>> GetQuestRewards(QuestCategory questCategory) override;
    bool IsDailyQuestReadyToRedeem(int32_t questSlot) override;
    bool IsExtraDailyQuestReadyToRedeem(int32_t questSlot) override;
    bool IsSpecialEventQuestReadyToRedeem(int32_t questSlot) override;
    bool HasRedeemableQuest() override;

    bool GetShouldDisplayPromotion() override { return Record().m_shouldDisplayPromoteEvent; }
    bool GetShouldDisplayDemote() override { return Record().m_shouldDisplayDemoteEvent; }
    void ConsumePromote() override;
    void ConsumeDemote() override;

    void RedeemDailyQuest(int32_t questSlot) override;
    bool DailyQuestHasBeenRedeemed(int32_t questSlot) override;
    bool ExtraDailyQuestHasBeenRedeemed(int32_t questSlot) override;
    bool SpecialEventQuestHasBeenRedeemed(int32_t questSlot) override;
    bool HasActiveDailyQuest(std::string_view questId) override;

    bool HasUnlockedPVE() override;

    const DateTime* GetTimeLeftBeforeBuyingExtraDailyQuestAgain() override;

    void SetHardCurrency(int32_t) override {}

    int32_t GetQuestValue(std::string_view questId) override;

    void StartMapSectionUnlockTimer(int32_t, float) override {}
    void UnlockMapSection(int32_t) override {}
    void UnlockMapSection(int32_t aSectionId, MapSectionUnlockType unlockType) override;
    bool HasUnlockedMapSection(int32_t sectionId) override;

    int32_t GetCurrentPlayerLevel() override { return Record().m_playerLevelData.m_level; }
    int32_t GetMaxPlayerLevel() override;
    bool IsLevelDone(int32_t levelId) override;
    int32_t GetCurrentChapter() override { return Record().m_currentChapter; }
    int32_t GetCurrentArena() override { return Record().m_currentArena; }
    int32_t GetTopArena() override { return Record().m_topArena; }

    bool IsTutorialCollectionSet() override { return Record().m_tutorialCollectionSet; }
    void SetTutorialCollection(int32_t tutorialCollectionId) override;
    int32_t GetTutorialCollectionId() override { return Record().m_tutorialCollectionId; }
    void StartTutorial(int32_t) override {}
    bool IsTutorialCompleted(int32_t tutorialId) override;
    int32_t GetTutorialVersion(int32_t tutorialId) override;
    void CompleteTutorial(Tutorial* tutorial) override;
    // The completion of one tutorial by its id and version, kept until SendCompletedTutorials.
    void CompleteTutorial(int32_t tutorialId, int32_t tutorialVersion);
    void SendCompletedTutorials() override;
    void ResetCompletedTutorials() override;
    void SetCheckpointTutorialStep(int32_t tutorialStep) override;
    int32_t GetLastCheckpointTutorialStep() override { return Record().m_currentTutorialCheckpoint; }
    MapSection* GetMapSection(int32_t sectionId) override;
    MapSection* GetCurrentMapSection() override;

    void CollectFlag() override {}
    int32_t GetFlagForParticipantChestCount() override {
        return Record().m_currentPvpFlagForParticipantChestCount;
    }
    int32_t GetTakenFlagsInCurrentArena() override { return Record().m_pvpTakenFlagsInCurrentArenaCount; }
    const DateTime* GetStartPvpChestTime() override { return &Record().m_startPvpChestTime; }
    const DateTime* GetNextPvpChestTime() override { return &Record().m_nextPvpChestTime; }
    const DateTime* GetNextParticipantChestTime() override { return &Record().m_nextParticipantChestTime; }
    const DateTime* GetNextFreeChestTime() override { return &Record().m_nextFreeChestTime; }
    bool GetModifiedParticipantChestTime() override { return Record().m_modifiedParticipantChestTime; }
    void ClaimTutorialChest() override;
    void ClaimParticipantChest() override;
    bool IsParticipantChestLocked() override;
    void ClaimFreeChest() override;
    bool IsFreeChestLocked() override;

    std::optional<std::vector<std::string>> GetChestList() override;

    void SetHasRatedTheApp(bool value) override;
    bool HasRatedTheApp() override { return Record().m_hasRatedTheApp; }
    void SetDeclinedRating(bool value) override;
    bool HasDeclinedRating() override { return Record().m_hasDeclinedRating; }

    int32_t GetQuestProgress(std::string_view questId) override { return GetQuestValue(questId); }

    bool IsCardNew(int32_t cardIdHashCode) override;
    void SetCardAsNotNew(int32_t cardIdHashCode) override;
    bool IsHeroNew(int32_t heroIdHashCode) override;
    void SetHeroAsNotNew(int32_t heroIdHashCode) override;
    bool IsPvENew() override { return !Record().m_pveIsNotNew; }
    void SetPvEAsNotNew() override;

    void BuyExtraDailyQuests() override;
    bool CanBuyExtraDailyQuests() override;

    void ChangeCurrentLootCapAmount(int32_t) override {}
    Time GetLootCapMaxTime() override;
    bool HasSeenLootCapPopupToday() override;
    void SetLootPopupDate() override;
    bool HasSentFreeChestNotifToday() override;
    void SetFreeChestNotifDate() override;
    void SetLootCapNotificationPending(bool aHasNotif) override;
    bool IsLootCapEmpty() override { return GetCurrentLootValue() <= 0; }
    // The current chapter's loot cap; 0 (logged) without chapters.
    int32_t GetMaxLootValue();
    // The allowance now; a read, so the mirror does not change.
    int32_t GetCurrentLootValue();

    int32_t GetOpenedPvPChestsCount() override { return Record().m_openedPvpChestsCount; }
    std::string GetPvpChestName(int32_t index) override;
    int32_t GetCurrentPvpChestsCount() override { return Record().m_currentPvpChestsCount; }
    bool HasPVPChestTimeExceeded(std::chrono::system_clock::duration& timeDiff) override;
    void UnlockPVPChests(bool timeIsUp) override;
    void OpenChests(const std::vector<std::string>& chestsIdsToOpen, ChestType chestTypeToOpen) override;

    bool ShouldDisplayRateAppPopup() override;

    bool HasReceivedPlayerData() override { return _hasReceivedPlayerData; }
    void HasReceivedPlayerData(bool recv) override { _hasReceivedPlayerData = recv; }

    bool LastTutorialLevelBeforeMainMenuCompleted() override {
        return Record().m_lastTutorialLevelBeforeMainMenuCompleted;
    }

    bool UseLocalCurrency() override { return false; }

    void WinPvp() override {}

    bool TryGetLobbyPurchasableCurrencyId(LobbyPurchasableId lobbyPurchasableId,
                                          int32_t& currencyId) override;
    bool TryGetLobbyPurchasablePrice(LobbyPurchasableId lobbyPurchasableId, int32_t& price) override;

    void AddChestCurrency(int32_t chestIdx) override;

    void SetLevelDone(int32_t) override {}

    bool GetInitialReceivedPlayerDataState() override { return false; }
    void AddLobbyDataPayloadTasks() override;
    bool HasAddedLobbyDataPayloadTasks() override { return _hasAddedLobbyDataPayloadTasks; }
    bool ShouldConnectToLobby() override { return true; }
    uint32_t GetEulaVersionAccepted() override;
    void SetEulaVersionAccepted(uint32_t version) override;
    void RefreshTimers() override;

    // Outside the interface.
    void OnPlayerObjectChanged(const Player& player);
    void FetchPlayerObject();
    void RequestStaticData();
    void WaitForLobby(std::string_view responseName);
    void LobbyResultReceived(std::string_view responseName);
    void OnBuyExtraDailyQuests() { onBuyExtraDailyQuests_.Invoke(); }
    void OnProgressedQuests() { onProgressedQuests_.Invoke(); }
    void* GetRewardsManager() { return nullptr; }
    void SetSoftCurrency(int32_t) {}
    int32_t GetTrophyCount() { return Record().m_trophyCount; }
    const OwnedCard* GetCardById(int32_t cardIdHashCode) const;
    const OwnedCard* GetHeroById(int32_t heroIdHashCode) const;
    void UpgradeCardToPlayerCurrentLevel(Card* card, bool force);
    void UpgradeHeroToPlayerCurrentHeroLevel(Hero* hero, bool force);
    void UpdateDeckCard(int32_t deckIndex, int32_t cardIndex, std::string_view cardId);
    void UpdateDeckHero(int32_t deckIndex, std::string_view heroId);
    bool GetTutoChestClaimed() { return Record().m_tutoChestClaimed; }
    void GiveRewards(const std::vector<std::pair<std::string, int32_t>>& rewards);
    void GiveReward(const std::pair<std::string, int32_t>& reward, bool refreshBalance);
    void GiveCardReward(int32_t cardUniqueIdHashCode, CardRarity rarity, int32_t duplicateCount);
    void GiveHeroReward(int32_t heroUniqueIdHashCode, CardRarity rarity, int32_t duplicateCount);

    // The mirror; null before the first player record.
    Player* PlayerObject() const { return _playerObject.get(); }
    // The lobby's static tables as last decoded, for the quest and event catalogues.
    Kyr::Mobile::StaticData::StaticDataTables& StaticTables() { return _staticTables; }
    bool IsWaitingForLobby() const { return _isWaitingForLobby; }
    const CardLevelsTable* UpgradeTable(bool heroes, CardRarity rarity) const;

    // Lobby handlers, as the lobby connection dispatches them.
    void HandleMsgPlayerDataPayload(const Kyr::Mobile::Messaging::ClientVantorLobby::MsgPlayerData& msg);
    void HandleMsgGenericStaticDataPayload(
        const Kyr::Mobile::Messaging::ClientVantorLobby::MsgGenericStaticDataPayload& msg);
    void HandleMsgMatchResult(const Kyr::Mobile::Messaging::ClientVantorLobby::MsgMatchResult& msg);

    void OnInitialize() override;

private:
    template <class Msg>
    void Listen(void (LobbyPlayerResourcesManager::*handler)(const Msg&));
    // The common request pattern: the connection test, the send with its failure callback, the wait.
    bool SendRequest(std::string_view requestName, const Kyr::Mobile::Core::KyMessage& message,
                     std::string_view awaitedResponse = {});
    // The mirror for the queries that need it; an empty record before the first player data.
    Player& Record();
    const Player& Record() const;
    void RaiseChanged() { onPlayerObjectChanged_.Invoke(); }
    rt::Routine WaitForLobbyCo();

    // Upgrades.
    struct UpgradeRow {
        const OwnedCard* owned = nullptr;
        const UpgradesData::CardLevels* row = nullptr;
    };
    UpgradeRow FindUpgradeRow(int32_t idHashCode, bool hero) const;
    StoppedUpgradeReason CanUpgrade(int32_t idHashCode, bool hero);
    void InitUpgradesDictionaries();
    void InitializePlayerCardsAndHeroesValues();
    void PopulateUpgradesDataFromLobby(
        const std::vector<Kyr::Ulm::Messaging::UlmMessageStructs::MSUpgradeData>& rows, bool heroes);
    bool ApplyPlayerLevel(uint32_t playerLevel, std::string_view messageName);

    // Chests.
    void OnOpenChests(const std::vector<std::string>& chestIds, ChestType type,
                      const std::vector<Rewards>& stacks);
    void OnOpenChestGiveRewards(const std::vector<std::string>& chestIds, ChestType type,
                                const std::vector<Rewards>& stacks);

    // Handlers of the answers and pushes.
    void HandleMsgPlayerSetCurrentDeck(
        const Kyr::Mobile::Messaging::ClientVantorLobby::MsgResponseSetCurrentDeck& m);
    void HandleMsgPlayerSwappedHero(const Kyr::Mobile::Messaging::ClientVantorLobby::MsgResponseHeroSwap& m);
    void HandleMsgHeroUpgradeReceived(
        const Kyr::Mobile::Messaging::ClientVantorLobby::MsgResponseHeroUpgrade& m);
    void HandleMsgPlayerUpgradeCard(
        const Kyr::Mobile::Messaging::ClientVantorLobby::MsgResponseUpgradeCard& m);
    void HandleMsgPlayerUpdateDeckCard(
        const Kyr::Mobile::Messaging::ClientVantorLobby::MsgResponseUpdateDeck& m);
    void HandleMsgSetCardIsNotNew(
        const Kyr::Mobile::Messaging::ClientVantorLobby::MsgResponseSetCardIsNotNew& m);
    void HandleMsgSetPVEAsNotNew(
        const Kyr::Mobile::Messaging::ClientVantorLobby::MsgResponseSetPVEAsNotNew& m);
    void HandleMsgResponseUnlockAndOpenAllChests(
        const Kyr::Mobile::Messaging::ClientVantorLobby::MsgResponseUnlockAndOpenAllChests& m);
    void HandleMsgResponseGiveRewards(
        const Kyr::Mobile::Messaging::ClientVantorLobby::MsgResponseGiveRewards& m);
    void HandleMsgUnlockMapSection(
        const Kyr::Mobile::Messaging::ClientVantorLobby::MsgResponseUnlockMapSection& m);
    void HandleMsgStartMapSectionUnlockTimer(
        const Kyr::Mobile::Messaging::ClientVantorLobby::MsgResponseStartMapSectionUnlockTimer& m);
    void HandleMsgGetAllRewardsFromChest(
        const Kyr::Mobile::Messaging::ClientVantorLobby::MsgResponseGetAllRewardsFromChest& m);
    void HandleMsgCompleteTutorials(
        const Kyr::Mobile::Messaging::ClientVantorLobby::MsgResponseCompleteTutorials& m);
    void HandleMsgSetCheckPointTutorial(
        const Kyr::Mobile::Messaging::ClientVantorLobby::MsgResponseSetCheckpointTutorial& m);
    void HandleMsgConsumePromote(
        const Kyr::Mobile::Messaging::ClientVantorLobby::MsgResponseConsumePromote& m);
    void HandleMsgConsumeDemote(const Kyr::Mobile::Messaging::ClientVantorLobby::MsgResponseConsumeDemote& m);
    void HandleMsgCollectedFlagReceived(const Kyr::Mobile::Messaging::ClientVantorLobby::MsgCollectedFlag& m);
    void HandleMsgSetHasRatedTheApp(
        const Kyr::Mobile::Messaging::ClientVantorLobby::MsgResponseSetHasRatedTheApp& m);
    void HandleMsgSetDeclinedRating(
        const Kyr::Mobile::Messaging::ClientVantorLobby::MsgResponseSetDeclinedRating& m);
    void HandleMsgClaimFreeChest(
        const Kyr::Mobile::Messaging::ClientVantorLobby::MsgResponseClaimFreeChest& m);
    void HandleMsgClaimTutorialChest(
        const Kyr::Mobile::Messaging::ClientVantorLobby::MsgResponseClaimTutorialChest& m);
    void HandleMsgSetFreeChestNotifDate(
        const Kyr::Mobile::Messaging::ClientVantorLobby::MsgResponseSetFreeChestNotifDate& m);
    void HandleMsgCreditCurrency(
        const Kyr::Mobile::Messaging::ClientVantorLobby::MsgResponseCreditCurrency& m);
    void HandleMsgClaimParticipantChest(
        const Kyr::Mobile::Messaging::ClientVantorLobby::MsgResponseClaimParticipantChest& m);
    void HandleMsgSetLootPopupDate(
        const Kyr::Mobile::Messaging::ClientVantorLobby::MsgResponseSetLootPopupDate& m);
    void HandleMsgSetLootCapNotificationPending(
        const Kyr::Mobile::Messaging::ClientVantorLobby::MsgResponseSetLootCapNotificationPending& m);
    void HandleUpdatePlayerQuests(const Kyr::Mobile::Messaging::ClientVantorLobby::MsgUpdatePlayerQuests& m);
    void HandleMsgBuyExtraDailyQuests(
        const Kyr::Mobile::Messaging::ClientVantorLobby::MsgResponseBuyExtraDailyQuests& m);
    void HandleMsgUnlockDecks(const Kyr::Mobile::Messaging::ClientVantorLobby::MsgUnlockDecks& m);
    void HandleMsgSetTutorialCollection(
        const Kyr::Mobile::Messaging::ClientVantorLobby::MsgResponseSetTutorialCollection& m);

    rt::Event<> onPlayerObjectChanged_;
    rt::Event<ChestType, const std::vector<Rewards>&> onOpenChestsGiveRewards_;
    rt::Event<int32_t, int32_t> onOpenChestCurrency_;
    rt::Event<> onBuyExtraDailyQuests_;
    rt::Event<> onProgressedQuests_;
    rt::Event<> onFogUnlocked_;
    rt::Event<const Rewards&> onOpenFreeChest_;
    rt::Event<const Rewards&> onOpenParticipantChest_;
    rt::Event<const Rewards&> onOpenTutorialChest_;
    rt::Event<const std::string&, const Rewards&> onOpenStoreChest_;
    rt::Event<const std::vector<std::string>&, const std::vector<Rewards>&> onOpenPVPChests_;
    rt::Event<const Rewards&> onRedeemQuestGiveRewards_;
    rt::Event<> onMatchResultEventReceived_;

    std::unique_ptr<Player> _playerObject;
    rt::Ref<LobbyData> _data;
    std::optional<CardLevelsTable> _commonCardsUpgrades, _rareCardsUpgrades, _epicCardsUpgrades,
        _legendaryCardsUpgrades;
    std::optional<CardLevelsTable> _commonHeroesUpgrades, _rareHeroesUpgrades, _epicHeroesUpgrades,
        _legendaryHeroesUpgrades;
    std::map<int32_t, CardRarity> _cardsRarity;
    std::map<int32_t, ProjectVantor::CardModel::CardType> _cardTypes;
    std::unique_ptr<ArenaTrophyDataManager> _arenaTrophyDataManager;
    std::vector<int32_t> _hardCurrencyInChests;
    std::vector<int32_t> _softCurrencyInChests;
    bool _hasReceivedPlayerData = false;
    bool _hasAddedLobbyDataPayloadTasks = false;
    std::vector<int32_t> _completedTutorialIds;
    std::vector<int32_t> _completedTutorialVersions;
    std::vector<Kyr::Mobile::Messaging::ClientVantorLobby::MsgResponseGetAllRewardsFromChest>
        chestToOpenMsgList;
    bool _shouldForceUpgrade = true;
    bool _isWaitingForLobby = false;
    std::shared_ptr<CobbalEngine::Core::BarrierObject> _lobbyResponseBarrier;

    Kyr::Mobile::StaticData::StaticDataTables _staticTables;
    std::vector<rt::Subscription> _lobbyHandlers;
    rt::Subscription _lobbyConnected;
    Player _noRecord;  // what the mirror's queries read before the first player record
};
