// LobbyPlayerResourcesManager: the online player-resources service. The lobby is authoritative: the service
// keeps a mirror of the lobby's player record, replaces its static tables from the lobby's payloads, sends
// progression requests and changes the mirror only when an answer or push arrives.
//
// Everything that comes from the lobby is checked before use: an index, slot, position or level outside the
// mirror's lists is a logged refusal of that message and the mirror keeps its previous state. Every request
// that blocks the screen ends in its answer or in its send failure, which releases the wait. The lobby
// handlers are subscriptions of the service and end with it. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cardmodel/Card.h"
#include "cardmodel/Hero.h"
#include "content/levels/GameOptionsManager.h"
#include "engine/core/BarrierObject.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/PlayerRequestRefusals.h"
#include "engine/core/ScriptableService.h"
#include "engine/core/UpperLayer.h"
#include "gamedata/CommonCost.h"
#include "gameplayevents/GameplayEventRecords.h"
#include "lobby/resources/LobbyData.h"
#include "lobby/resources/service/PlayerRecordResources.h"
#include "lobby/resources/service/PlayerResourcesTypes.h"
#include "lobby/resources/staticdata/ArenaTrophyDataManager.h"
#include "net/messaging/ClientVantorLobby.h"
#include "net/staticdata/StaticDataTables.h"
#include "playerrecord/Player.h"

// Holds the player's record and turns each change to it into a request and an answer: a public
// call sends a message, the matching HandleMsg method later checks the status, writes the record
// and raises the changed event. Requests that block the screen name the answer they wait for, and
// the handler of that answer ends the wait by the same name. Chest openings take more steps,
// because chest contents are gathered message by message and handed out when a closing answer
// arrives. Many interface methods that would change progress or balances locally have empty bodies
// here, since those values come from the lobby.
class LobbyPlayerResourcesManager
    : public CobbalEngine::Core::ScriptableService<LobbyPlayerResourcesManager, PlayerRecordResources> {
    RT_OBJECT(LobbyPlayerResourcesManager, BaseScriptableService, "LobbyPlayerResourcesManager")
public:
    using DailyQuestData = ProjectVantor::Persistence::DailyQuestData;
    using MapSectionUnlockType = ProjectVantor::Persistence::MapSectionUnlockType;
    using TutorialType = Kyr::Ulm::UlmMessageEnums::TutorialType;

    // These two numbers are compared with the currencyType of the chest-opening answer and passed
    // to the wallet refresh, so they have to agree with the numbering the lobby uses.
    static constexpr int32_t cSoftCurrencyType = 3;
    static constexpr int32_t cHardCurrencyType = 2;
    static constexpr int32_t cLobbyDataPayloadTasks = 28;
    // Loot allowance regained per full hour. GetCurrentLootValue multiplies it by whole hours
    // elapsed, while GetLootCapMaxTime divides the missing amount by it, so 208 missing means two
    // hours until full.
    static constexpr int32_t cLootRefillPerHour = 104;

    // The quest catalogues' side of quest redemption and match progress, registered by the quests; with none,
    // no quest is described and progress and tables go nowhere.
    struct QuestCatalogues : CobbalEngine::Core::UpperLayer<QuestCatalogues> {
        using QuestProgressEvent = ProjectVantor::MobileLobby::GameplayEvents::QuestProgressEvent;
        // The category of the daily quest's description; empty when the catalogue has no description.
        virtual std::optional<DailyDescriptionQuestCategory> DailyCategory(std::string_view questId) {
            return std::nullopt;
        }
        // The objective number of a mission or an achievement; empty when neither catalogue has it.
        virtual std::optional<int32_t> QuestObjectiveNumber(std::string_view missionId) {
            return std::nullopt;
        }
        // The three progress calls take the same event type but separate quests, achievements and
        // missions. Their empty default bodies let a catalogue override just the kinds it tracks.
        virtual void AddProgressedQuest(const QuestProgressEvent&) {}
        virtual void AddProgressedAchievement(const QuestProgressEvent&) {}
        virtual void AddProgressedMission(const QuestProgressEvent&) {}
        // A quest, mission, achievement or special-event table the lobby sent, decoded.
        virtual void StaticTableReceived(Kyr::Mobile::StaticData::TableType,
                                         const Kyr::Mobile::StaticData::StaticDataTables&) {}
    };

    LobbyPlayerResourcesManager();
    ~LobbyPlayerResourcesManager() override;

    static void RegisterCreateMethod() { RegisterLoad(); }

    // Events.

    ArenaTrophyDataManager* GetArenaTrophyDataManager() override { return _arenaTrophyDataManager.get(); }
    void RegisterListeners() override;
    void LoadPlayer() override;
    // Empty in this service. Rewards reach the record through the overloads further down, which
    // take id and amount pairs from the lobby's answers.
    void GiveRewards(std::string_view rewardId, int32_t level, float multiplier, Rewards& rewards) override;

    std::optional<std::vector<Card*>> GetGadgets(CardSetType cardAvailability) override;
    std::optional<std::vector<Card*>> GetGadgetsOfArena(int32_t arena) override;
    std::optional<std::vector<Hero*>> GetHeroesOfArena(int32_t arena) override;
    std::optional<std::vector<Hero*>> GetHeroes(bool locked) override;
    int32_t GetAvailableHeroesCount() override;

    UpgradesData* GetUpgradesData() override;
    int32_t GetSoftCurrency() override;
    int32_t GetHardCurrency() override;
    // Balances are not adjusted locally: a currency reward causes a wallet refresh instead, see
    // GiveReward. A caller that adds an amount here sees no change.
    void AddSoftCurrency(int32_t) override {}
    void AddHardCurrency(int32_t) override {}

    void UpdateCurrentDeckGadget(int32_t aCardIndex, Card* cardToUpdateFrom) override;
    void UpdateCurrentDeckHero(Hero* heroToUpdateFrom) override;
    void SetCurrentDeckIndex(int32_t aDeckIndex) override;
    void UpgradeGadget(int32_t cardIdHashCode) override;
    void UpgradeHero(int32_t heroIdHashCode) override;
    StoppedUpgradeReason CanUpgradeGadget(int32_t cardIdHashCode) override;
    StoppedUpgradeReason CanUpgradeHero(int32_t heroIdHashCode) override;

    // Points into whatever Record() returns at the time of the call. Before the first player data
    // that is the empty record, so a pointer kept from then does not follow the real record; fetch
    // it again instead of storing it.
    PlayerLevelData* GetCurrentPlayerLevelData() override { return &Record().m_playerLevelData; }

    void RedeemQuest(std::string_view missionId) override;
    bool IsQuestCompleted(std::string_view questId) override;
    std::optional<std::vector<std::string>> GetSpecialEventQuests(
        const std::vector<DailyDescriptionQuestCategory>& filterExclusive) override;
    std::optional<std::vector<Rewards>> GetQuestRewards(QuestCategory questCategory) override;
    bool HasRedeemableQuest() override;

    void ConsumePromote() override;
    void ConsumeDemote() override;

    void RedeemDailyQuest(int32_t questSlot) override;
    bool DailyQuestHasBeenRedeemed(int32_t questSlot) override;

    bool HasUnlockedPVE() override;

    const DateTime* GetTimeLeftBeforeBuyingExtraDailyQuestAgain() override;

    void SetHardCurrency(int32_t) override {}

    // The forms without an unlock type do nothing. Callers have to use the overload that takes a
    // MapSectionUnlockType.
    void StartMapSectionUnlockTimer(int32_t, float) override {}
    void UnlockMapSection(int32_t) override {}
    void UnlockMapSection(int32_t aSectionId, MapSectionUnlockType unlockType) override;

    int32_t GetMaxPlayerLevel() override;
    int32_t GetCurrentChapter() override { return Record().m_currentChapter; }

    void SetTutorialCollection(int32_t tutorialCollectionId) override;
    void StartTutorial(int32_t) override {}
    bool IsTutorialCompleted(int32_t tutorialId) override;
    void CompleteTutorial(Tutorial* tutorial) override;
    // The completion of one tutorial by its id and version, kept until SendCompletedTutorials.
    void CompleteTutorial(int32_t tutorialId, int32_t tutorialVersion);
    void SendCompletedTutorials() override;
    void ResetCompletedTutorials() override;
    void SetCheckpointTutorialStep(int32_t tutorialStep) override;

    // Does nothing when called. Flag counts change when the lobby pushes MsgCollectedFlag, which
    // carries the new totals.
    void CollectFlag() override {}
    // The claims for the tutorial, participant and free chest share one pattern: the claim only
    // asks, and a successful answer updates the record and then sends a second request through
    // OpenChests for the contents.
    void ClaimTutorialChest() override;
    void ClaimParticipantChest() override;
    bool IsParticipantChestLocked() override;
    void ClaimFreeChest() override;
    // Not a plain read: when the record has no valid next time, the call stores one four hours
    // ahead and reports the chest as locked.
    bool IsFreeChestLocked() override;

    std::optional<std::vector<std::string>> GetChestList() override;

    void SetHasRatedTheApp(bool value) override;
    void SetDeclinedRating(bool value) override;

    void SetCardAsNotNew(int32_t cardIdHashCode) override;
    void SetHeroAsNotNew(int32_t heroIdHashCode) override;
    bool IsPvENew() override { return !Record().m_pveIsNotNew; }
    void SetPvEAsNotNew() override;

    void BuyExtraDailyQuests() override;
    bool CanBuyExtraDailyQuests() override;

    void ChangeCurrentLootCapAmount(int32_t) override {}
    // The moment at which the allowance reaches the current chapter's cap; the present moment when
    // it is already full.
    Time GetLootCapMaxTime() override;
    bool HasSeenLootCapPopupToday() override;
    void SetLootPopupDate() override;
    bool HasSentFreeChestNotifToday() override;
    void SetFreeChestNotifDate() override;
    void SetLootCapNotificationPending(bool aHasNotif) override;
    // Uses the refilled allowance and not the stored remainder, so it turns false by itself once a
    // full hour has passed under a positive cap. Without chapters the cap is 0 and this returns
    // true.
    bool IsLootCapEmpty() override { return GetCurrentLootValue() <= 0; }
    // The current chapter's loot cap; 0 (logged) without chapters.
    int32_t GetMaxLootValue();
    // The allowance now; a read, so the mirror does not change.
    int32_t GetCurrentLootValue();

    int32_t GetOpenedPvPChestsCount() override { return Record().m_openedPvpChestsCount; }
    // On the normal path timeDiff receives the time left, zero or negative once it is over. It is
    // left untouched when there is no chest or no stored end time, so initialise it before the
    // call.
    bool HasPVPChestTimeExceeded(std::chrono::system_clock::duration& timeDiff) override;
    // timeIsUp is forwarded to the lobby as given and is not checked against the timer here. The
    // answer is the same one OpenChests waits for.
    void UnlockPVPChests(bool timeIsUp) override;
    // Asks for the contents of the named chests. Nothing is credited until the closing answer,
    // HandleMsgResponseUnlockAndOpenAllChests, has arrived.
    void OpenChests(const std::vector<std::string>& chestsIdsToOpen, ChestType chestTypeToOpen) override;

    bool ShouldDisplayRateAppPopup() override;

    // Plain get and set of one flag; the overload with the argument lets a caller outside the
    // service reset it.
    bool HasReceivedPlayerData() override { return _hasReceivedPlayerData; }
    void HasReceivedPlayerData(bool recv) override { _hasReceivedPlayerData = recv; }

    bool UseLocalCurrency() override { return false; }

    void WinPvp() override {}

    // Returns false and sets currencyId to 0 when the tables have no entry, which is also logged
    // as an error.
    bool TryGetLobbyPurchasableCurrencyId(LobbyPurchasableId lobbyPurchasableId,
                                          int32_t& currencyId) override;
    // False leaves price at 0. It can mean a missing entry, but also that there is nothing to pay
    // for, such as a map section already unlocked or a PvP timer that has run out.
    bool TryGetLobbyPurchasablePrice(LobbyPurchasableId lobbyPurchasableId, int32_t& price) override;

    // Announces the currency found in the chests from the first up to and including chestIdx, read
    // from the most recent opening.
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
    // The name passed here has to be the one later given to LobbyResultReceived, by the answer's
    // handler or by the failure callback. A new message that blocks the screen needs both ends.
    void WaitForLobby(std::string_view responseName);
    void LobbyResultReceived(std::string_view responseName);
    // Lets code outside the service raise this event, as the next method does for quest progress.
    void OnBuyExtraDailyQuests() { _onBuyExtraDailyQuests.Invoke(); }
    void OnProgressedQuests() { _onProgressedQuests.Invoke(); }
    // Returns null for every call, so the result must not be dereferenced.
    void* GetRewardsManager() { return nullptr; }
    void SetSoftCurrency(int32_t) {}
    int32_t GetTrophyCount() { return Record().m_trophyCount; }
    void UpgradeCardToPlayerCurrentLevel(Card* card, bool force);
    void UpgradeHeroToPlayerCurrentHeroLevel(Hero* hero, bool force);
    void UpdateDeckCard(int32_t deckIndex, int32_t cardIndex, std::string_view cardId);
    void UpdateDeckHero(int32_t deckIndex, std::string_view heroId);
    // Gives each reward with a wallet refresh for currencies and raises the changed event once
    // more at the end, even for an empty list.
    void GiveRewards(const std::vector<std::pair<std::string, int32_t>>& rewards);
    // refreshBalance matters for the two currencies only. A chest opening passes false and keeps
    // its own sums per chest for AddChestCurrency.
    void GiveReward(const std::pair<std::string, int32_t>& reward, bool refreshBalance);
    // Despite its name, duplicateCount is the number of copies granted. For a card not owned yet
    // the first copy unlocks it and the rest become duplicates; heroes work the same way.
    void GiveCardReward(int32_t cardUniqueIdHashCode, CardRarity rarity, int32_t duplicateCount);
    void GiveHeroReward(int32_t heroUniqueIdHashCode, CardRarity rarity, int32_t duplicateCount);

    // The mirror; null before the first player record.
    Player* PlayerObject() const { return _playerObject.get(); }
    // The lobby's static tables as last decoded, for the quest and event catalogues.
    Kyr::Mobile::StaticData::StaticDataTables& StaticTables() { return _staticTables; }
    bool IsWaitingForLobby() const { return _isWaitingForLobby; }

    // Lobby handlers, as the lobby connection dispatches them.
    void HandleMsgPlayerDataPayload(const Kyr::Mobile::Messaging::ClientVantorLobby::MsgPlayerData& msg);
    void HandleMsgGenericStaticDataPayload(
        const Kyr::Mobile::Messaging::ClientVantorLobby::MsgGenericStaticDataPayload& msg);
    void HandleMsgMatchResult(const Kyr::Mobile::Messaging::ClientVantorLobby::MsgMatchResult& msg);

    void OnInitialize() override;

private:
    // The mirror; an empty record before the first player data.
    Player& Record() const override;
    // The asset's rarity, else the shipped rarity list's.
    std::optional<CardRarity> UpgradeRarity(int32_t idHashCode, bool hero) const override;

    // Msg is deduced from the handler's parameter, so passing the member function is enough to
    // choose the message type and the two cannot disagree.
    template <class Msg>
    void Listen(void (LobbyPlayerResourcesManager::*handler)(const Msg&));
    // The common request pattern: the connection test, the send with its failure callback, the wait.
    bool SendRequest(std::string_view requestName, const Kyr::Mobile::Core::KyMessage& message,
                     std::string_view awaitedResponse = {});
    // Tells listeners that the record changed. Call it after the fields of one update are written,
    // because listeners may read the record during the call.
    void RaiseChanged() { _onPlayerObjectChanged.Invoke(); }
    rt::Routine WaitForLobbyCo();

    // Upgrades.
    StoppedUpgradeReason CanUpgrade(int32_t idHashCode, bool hero);
    void InitUpgradesDictionaries();
    void InitializePlayerCardsAndHeroesValues();
    void PopulateUpgradesDataFromLobby(
        const std::vector<Kyr::Ulm::Messaging::UlmMessageStructs::MSUpgradeData>& rows, bool heroes);
    bool ApplyPlayerLevel(uint32_t playerLevel, std::string_view messageName);
    // What a card's and a hero's upgrade answers say differently when refused.
    struct UpgradeAnswerWords {
        CobbalEngine::Core::RefusedRequest request;
        std::string_view failed;  // logged before the refusal's reason
        std::string_view missing;
        std::string_view messageName;
    };
    // Templated on the answer and on the entry list so that the card and hero answers can share
    // one body. The tier pointers and tier values are two arrays of three, so the same order has
    // to be used in both.
    template <class Answer, class Entries>
    void ApplyUpgradeAnswer(const Answer& m, int32_t id, Entries& entries,
                            const std::array<int32_t*, 3>& tiers, const std::array<int32_t, 3>& tierValues,
                            const UpgradeAnswerWords& words);

    // Chests.
    void OnOpenChests(const std::vector<std::string>& chestIds, ChestType type,
                      const std::vector<Rewards>& stacks);
    // Only raises events and changes no field of the record, so the crediting must have happened
    // before.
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
    // Closes an opening. Whether it succeeded or not, the gathered chest messages are gone
    // afterwards, so the next opening starts from an empty list.
    void HandleMsgResponseUnlockAndOpenAllChests(
        const Kyr::Mobile::Messaging::ClientVantorLobby::MsgResponseUnlockAndOpenAllChests& m);
    void HandleMsgResponseGiveRewards(
        const Kyr::Mobile::Messaging::ClientVantorLobby::MsgResponseGiveRewards& m);
    void HandleMsgUnlockMapSection(
        const Kyr::Mobile::Messaging::ClientVantorLobby::MsgResponseUnlockMapSection& m);
    void HandleMsgStartMapSectionUnlockTimer(
        const Kyr::Mobile::Messaging::ClientVantorLobby::MsgResponseStartMapSectionUnlockTimer& m);
    // Arrives ahead of the closing answer, one message per chest, and does not end the screen's
    // wait.
    void HandleMsgGetAllRewardsFromChest(
        const Kyr::Mobile::Messaging::ClientVantorLobby::MsgResponseGetAllRewardsFromChest& m);
    void HandleMsgCompleteTutorials(
        const Kyr::Mobile::Messaging::ClientVantorLobby::MsgResponseCompleteTutorials& m);
    void HandleMsgSetCheckPointTutorial(
        const Kyr::Mobile::Messaging::ClientVantorLobby::MsgResponseSetCheckpointTutorial& m);
    void HandleMsgConsumePromote(
        const Kyr::Mobile::Messaging::ClientVantorLobby::MsgResponseConsumePromote& m);
    void HandleMsgConsumeDemote(const Kyr::Mobile::Messaging::ClientVantorLobby::MsgResponseConsumeDemote& m);
    // A push with no status: its two counts replace the stored ones directly.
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
    // Changes nothing in the record; a refusal is logged and a success needs no action.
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

    // Stays null until the first player record. Code in the service goes through Record(), which
    // never needs a null test, while users of PlayerObject() have to make one.
    std::unique_ptr<Player> _playerObject;
    // May be null, and its price and currency tables may be absent as well, so each lookup tests
    // both before reading.
    rt::Ref<LobbyData> _data;
    std::map<int32_t, CardRarity> _cardsRarity;
    std::map<int32_t, ProjectVantor::CardModel::CardType> _cardTypes;
    std::unique_ptr<ArenaTrophyDataManager> _arenaTrophyDataManager;
    // This list and the next hold the currency of the most recent opening. Entry i of each belongs
    // to chest i, with 0 stored for a chest without that currency, so the indexes stay aligned.
    std::vector<int32_t> _hardCurrencyInChests;
    std::vector<int32_t> _softCurrencyInChests;
    bool _hasReceivedPlayerData = false;
    bool _hasAddedLobbyDataPayloadTasks = false;
    std::vector<int32_t> _completedTutorialIds;
    std::vector<int32_t> _completedTutorialVersions;
    // Successful chest messages waiting for their closing answer, in order of arrival, which
    // becomes the order in which the chests are shown.
    std::vector<Kyr::Mobile::Messaging::ClientVantorLobby::MsgResponseGetAllRewardsFromChest>
        _chestToOpenMsgList;
    bool _shouldForceUpgrade = true;
    bool _isWaitingForLobby = false;
    std::shared_ptr<CobbalEngine::Core::BarrierObject> _lobbyResponseBarrier;

    Kyr::Mobile::StaticData::StaticDataTables _staticTables;
    std::vector<rt::Subscription> _lobbyHandlers;
    rt::Subscription _lobbyConnected;
    // Mutable because Record() is const but returns a writable reference.
    mutable Player _noRecord;  // what the mirror's queries read before the first player record
};
