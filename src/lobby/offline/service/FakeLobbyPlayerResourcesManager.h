// FakeLobbyPlayerResourcesManager: the player-resources service of a game without a lobby. Requests go to
// the offline lobby (FakeMobileLobby), which applies them to its record and saves it before the call
// returns; the service relays the lobby's reports as its own events and answers the queries from the
// lobby's record, the offline data asset and the lobby. It never connects and never waits.
//
// A won match reported here (WinPvp, SetLevelDone), and a lost or drawn one heard on the client's gameplay
// event bus (StageLost, StageDraw), is also announced as a match result: one MatchResult on the lobby event
// bus for the quests and the HUD, then onMatchResultEventReceived, raised once, on the next frame, for all
// the reports of one frame. The result carries the cards and powers the match played (heard on the same bus
// since its level started), the PvP trophy change of the current arena and the match's rewards (a won
// campaign stage rolls "Stage_Rewards" at its chapter, a won PvP match "PVP_Match_Rewards" at its arena),
// granted and left in GameOptionsManager for the result screens with the new PvP chest.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ScriptableService.h"
#include "engine/events/IGameplayEventManager.h"
#include "lobby/offline/lobby/FakeMobileLobby.h"
#include "lobby/resources/service/PlayerRecordResources.h"

namespace ProjectVantor::MobileLobby {

class FakeLobbyPlayerResourcesManager
    : public CobbalEngine::Core::ScriptableService<FakeLobbyPlayerResourcesManager, PlayerRecordResources> {
    RT_OBJECT(FakeLobbyPlayerResourcesManager, BaseScriptableService,
              "ProjectVantor.MobileLobby.FakeLobbyPlayerResourcesManager")
public:
    FakeLobbyPlayerResourcesManager();
    ~FakeLobbyPlayerResourcesManager() override;

    void OnInitialize() override;
    void OnStart() override;
    void OnDispose() override;

    // This class only.
    rt::Event<bool> onUnlockPVPChests;

    ArenaTrophyDataManager* GetArenaTrophyDataManager() override;
    void RegisterListeners() override;
    void FetchPlayerObject();
    void LoadPlayer() override;
    void InitUpgradesDictionaries();
    void GiveRewards(std::string_view rewardId, int32_t level, float multiplier, Rewards& rewards) override;

    std::optional<std::vector<Card*>> GetGadgets(CardSetType cardAvailability) override;
    std::optional<std::vector<Card*>> GetGadgetsOfArena(int32_t arena) override;
    std::optional<std::vector<Hero*>> GetHeroesOfArena(int32_t arena) override;
    std::optional<std::vector<Hero*>> GetHeroes(bool locked) override;
    int32_t GetAvailableHeroesCount() override;

    UpgradesData* GetUpgradesData() override;
    int32_t GetSoftCurrency() override { return Record().m_softCurrency; }
    int32_t GetHardCurrency() override { return Record().m_hardCurrency; }
    void AddSoftCurrency(int32_t value) override { Lobby().AddSoftCurrency(value); }
    void AddHardCurrency(int32_t value) override { Lobby().AddHardCurrency(value); }
    void UpdateCurrentDeckGadget(int32_t aCardIndex, Card* cardToUpdateFrom) override;
    void UpdateCurrentDeckHero(Hero* heroToUpdateFrom) override;
    // The offline lobby answers at once: a request that left the record as it was is refused.
    void SetCurrentDeckIndex(int32_t aDeckIndex) override;
    void UpgradeGadget(int32_t cardIdHashCode) override;
    void UpgradeHero(int32_t heroIdHashCode) override;
    StoppedUpgradeReason CanUpgradeGadget(int32_t cardIdHashCode) override;
    StoppedUpgradeReason CanUpgradeHero(int32_t heroIdHashCode) override;
    PlayerLevelData* GetCurrentPlayerLevelData() override;

    void RedeemQuest(std::string_view missionId) override;
    bool IsQuestCompleted(std::string_view questId) override { return Lobby().IsQuestCompleted(questId); }
    std::optional<std::vector<std::string>> GetSpecialEventQuests(
        const std::vector<DailyDescriptionQuestCategory>& filterExclusive) override;
    std::optional<std::vector<Rewards>> GetQuestRewards(QuestCategory questCategory) override;
    bool IsSpecialEventReadyToRedeem(int32_t questSlot) {
        return IsSpecialEventQuestReadyToRedeem(questSlot);
    }
    bool HasRedeemableQuest() override { return false; }

    void ConsumePromote() override { Lobby().ConsumePromote(); }
    void ConsumeDemote() override { Lobby().ConsumeDemote(); }

    void RedeemDailyQuest(int32_t questSlot) override;
    bool DailyQuestHasBeenRedeemed(int32_t questSlot) override;

    // From the offline player's level: the features merged up to it include the campaign.
    bool HasUnlockedPVE() override;

    const DateTime* GetTimeLeftBeforeBuyingExtraDailyQuestAgain() override;

    void SetHardCurrency(int32_t value) override { Lobby().SetHardCurrency(value); }

    void StartMapSectionUnlockTimer(int32_t aSectionId, float duration) override;
    void UnlockMapSection(int32_t sectionId) override;
    void UnlockMapSection(int32_t aSectionId, Persistence::MapSectionUnlockType unlockType) override;

    int32_t GetMaxPlayerLevel() override { return Lobby().GetMaxPlayerLevel(); }
    int32_t GetCurrentChapter() override;
    void SetTutorialCollection(int32_t id) override { Lobby().SetTutorialCollection(id); }
    void StartTutorial(int32_t tutorialId) override { Lobby().StartTutorial(tutorialId); }
    bool IsTutorialCompleted(int32_t tutorialId) override;
    void CompleteTutorial(Tutorial* tutorial) override;
    // The tutorial's id and version as CompleteTutorial reads them from the tutorial asset.
    void CompleteTutorial(int32_t tutorialId, int32_t tutorialVersion);
    void SendCompletedTutorials() override;
    void ResetCompletedTutorials() override;
    void SetCheckpointTutorialStep(int32_t step) override { Lobby().SetCheckpointTutorialStep(step); }

    void CollectFlag() override { Lobby().CollectFlag(); }
    void ClaimTutorialChest() override { Lobby().ClaimTutorialChest(); }
    void ClaimParticipantChest() override { Lobby().ClaimParticipantChest(); }
    bool IsParticipantChestLocked() override { return Lobby().IsParticipantChestLocked(); }
    void ClaimFreeChest() override { Lobby().ClaimFreeChest(); }
    bool IsFreeChestLocked() override;

    std::optional<std::vector<std::string>> GetChestList() override;

    void SetHasRatedTheApp(bool value) override { Lobby().SetHasRatedTheApp(value); }
    void SetDeclinedRating(bool value) override { Lobby().SetDeclinedRating(value); }

    void SetCardAsNotNew(int32_t cardIdHashCode) override { Lobby().SetCardAsNotNew(cardIdHashCode); }
    void SetHeroAsNotNew(int32_t heroIdHashCode) override { Lobby().SetHeroAsNotNew(heroIdHashCode); }
    bool IsPvENew() override { return false; }
    void SetPvEAsNotNew() override {}

    void BuyExtraDailyQuests() override;
    bool CanBuyExtraDailyQuests() override { return Lobby().CanBuyExtraDailyQuests(); }

    void ChangeCurrentLootCapAmount(int32_t aValueUsed) override {
        Lobby().ChangeCurrentLootCapAmount(aValueUsed);
    }
    Time GetLootCapMaxTime() override;
    bool HasSeenLootCapPopupToday() override;
    void SetLootPopupDate() override { Lobby().SetLootPopupDate(); }
    bool HasSentFreeChestNotifToday() override;
    void SetFreeChestNotifDate() override { Lobby().SetFreeChestNotifDate(); }
    void SetLootCapNotificationPending(bool aHasNotif) override {
        Record().m_hasLootCapNotificationPending = aHasNotif;
    }
    bool IsLootCapEmpty() override { return GetCurrentLootValue() <= 0; }
    int32_t GetMaxLootValue();
    int32_t GetCurrentLootValue();

    int32_t GetOpenedPvPChestsCount() override;
    bool HasPVPChestTimeExceeded(std::chrono::system_clock::duration& timeDiff) override {
        return Lobby().HasPVPChestTimeExceeded(timeDiff);
    }
    void UnlockPVPChests(bool) override { onUnlockPVPChests.Invoke(true); }
    void OpenChests(const std::vector<std::string>& chestsIdsToOpen, ChestType chestTypeToOpen) override;

    bool ShouldDisplayRateAppPopup() override;

    bool HasReceivedPlayerData() override { return Lobby().HasReceivedPlayerData(); }
    void HasReceivedPlayerData(bool recv) override { Lobby().HasReceivedPlayerData(recv); }

    bool UseLocalCurrency() override { return true; }

    void WinPvp() override;

    bool TryGetLobbyPurchasableCurrencyId(LobbyPurchasableId id, int32_t& currencyId) override {
        return Lobby().TryGetLobbyPurchasableCurrencyId(id, currencyId);
    }
    bool TryGetLobbyPurchasablePrice(LobbyPurchasableId id, int32_t& price) override {
        return Lobby().TryGetLobbyPurchasablePrice(id, price);
    }

    void AddChestCurrency(int32_t) override {}

    void SetLevelDone(int32_t levelId) override;

    bool GetInitialReceivedPlayerDataState() override { return true; }
    void AddLobbyDataPayloadTasks() override {}
    bool HasAddedLobbyDataPayloadTasks() override { return false; }
    bool ShouldConnectToLobby() override { return false; }
    uint32_t GetEulaVersionAccepted() override { return Lobby().GetEulaVersionAccepted(); }
    void SetEulaVersionAccepted(uint32_t version) override { Lobby().SetEulaVersionAccepted(version); }
    void RefreshTimers() override {}

    // Re-levels every owned card and hero asset to the record's levels.
    void InitializePlayerCardsAndHeroesValues();

    template <class V>
    void Reflect(V& v) {
        BaseScriptableService::Reflect(v);
    }

private:
    FakeMobileLobby& Lobby() const;
    Persistence::Player& Record() const override;
    // The asset's card information, else the offline tables' rarity.
    std::optional<CardRarity> UpgradeRarity(int32_t idHashCode, bool hero) const override;
    void OnPlayerObjectChanged(Persistence::Player& player);
    void OnOpenChestsGiveRewards(const std::vector<std::string>& ids, ChestType type,
                                 const std::vector<Rewards>& rewards);
    void OnQuestRedeemed(const Rewards& rewards);
    void ReportMatchResult(bool pvp, int32_t levelId, bool success, bool draw = false,
                           std::string newPvpChest = {});
    // A match that ended without a win, heard on the client's gameplay event bus.
    void OnStageNotWon(CobbalEngine::Core::GameplayEvent gameplayEvent,
                       CobbalEngine::Core::GameplayEventData data);
    void OnStageNotWonBlocking(CobbalEngine::Core::GameplayEvent gameplayEvent,
                               CobbalEngine::Core::GameplayEventData data, std::function<void()> done);
    // A card or power the match played, heard on the client's gameplay event bus (a card by its id).
    void OnPlayed(CobbalEngine::Core::GameplayEvent gameplayEvent,
                  CobbalEngine::Core::GameplayEventData data);
    void ListenForMatches(bool listen);
    // Upgrade checks stop at the first reason, and read the soft currency from the record.
    StoppedUpgradeReason CanUpgrade(int32_t idHashCode, bool hero);

    Persistence::Player* _playerObject = nullptr;
    bool _shouldForceUpgrade = true;
    std::vector<int32_t> _completedTutorialIds;
    std::vector<int32_t> _completedTutorialVersions;
    std::optional<PlayerLevelData> _currentLevelData;

    struct PendingMatchResult {
        bool pvp = false;
        int32_t levelId = 0;
        bool success = false;
        bool draw = false;
        std::string newPvpChest;
    };
    // What the running match played, for its result's quests; started anew with each level.
    struct MatchPlay {
        std::vector<std::string> cards;
        std::vector<CardModel::CardType> cardTypes;
        int32_t powerUses = 0;
    };
    // Subscriptions to the lobby and pending work: a copy of the service (the engine copies the service's
    // asset) starts with none of them.
    struct RunState {
        rt::Subscription onUpgradeCard, onUpgradeHero, onOpenChests, onPlayerChanged, onQuestRedeemed,
            onLevelStarted;
        std::optional<PendingMatchResult> pendingMatchResult;
        MatchPlay matchPlay;
        std::shared_ptr<bool> alive = std::make_shared<bool>(true);
        RunState() = default;
        RunState(const RunState&) {}
        RunState& operator=(const RunState&) { return *this; }
    };
    RunState _run;
};

}  // namespace ProjectVantor::MobileLobby
