// The player's record and every progression request: currencies, resources, cards, heroes, decks,
// upgrades, trophies and arenas, quests, the campaign map, tutorials, chests and the loot cap. Served by the
// online service (the lobby's mirror), the offline service or the null service.
//
// Lists the service owns are handed out as pointers valid until the record changes; "nothing" (as opposed to
// an empty list) is an absent optional or a null pointer. Times are the record's own date records.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Event.h"
#include "IUpdatable.h"
#include "RewardsManagerRewardStack.h"
#include "ServiceTypes.h"

namespace CobbalEngine::Core {

// Gives the rest of the game one interface to the player's progress: getters read the record,
// action methods ask for changes, and events announce results. Most actions return void, so a
// caller learns what came of them from an event or by reading again. Cards and heroes appear in
// two forms, the CardModel definitions and the Persistence records of what the player owns, and
// upgrade calls name them by the hash of their id. The virtual methods are all pure, so a new one
// must be implemented in each concrete service before that service can be instantiated.
class IPlayerResourcesManager : public virtual IService {
    VANTOR_SERVICE_INTERFACE("CobbalEngine.Core.IPlayerResourcesManager")
public:
    using Card = ProjectVantor::CardModel::Card;
    using Hero = ProjectVantor::CardModel::Hero;
    using OwnedCard = ProjectVantor::Persistence::Card;
    using OwnedHero = ProjectVantor::Persistence::Hero;
    using Deck = ProjectVantor::Persistence::Deck;
    using MapSection = ProjectVantor::Persistence::MapSection;
    using DateTime = ProjectVantor::Persistence::SerializableDateTime;
    using RewardStack = RewardsManagerRewardStack;
    using Rewards = std::vector<RewardStack>;
    using Time = std::chrono::system_clock::time_point;

    // Events, in slot order.
    virtual rt::Event<>& onPlayerObjectChanged() = 0;
    // The payload is a list of reward lists, so a listener needs two nested loops: 2 lists of 3
    // stacks each make 6 stacks to show. Both levels are passed by reference and are copied if
    // they are kept after the handler.
    virtual rt::Event<ChestType, const std::vector<Rewards>&>& onOpenChestsGiveRewards() = 0;
    // Both values are int32_t, so a handler that swaps them still compiles. The order is also the
    // reverse of the getters below, where soft currency comes first.
    virtual rt::Event<int32_t, int32_t>& onOpenChestCurrency() = 0;  // hard, soft
    virtual rt::Event<>& onBuyExtraDailyQuests() = 0;
    virtual rt::Event<>& onProgressedQuests() = 0;
    virtual rt::Event<>& onFogUnlocked() = 0;
    virtual rt::Event<const Rewards&>& onOpenFreeChest() = 0;
    virtual rt::Event<const Rewards&>& onOpenParticipantChest() = 0;
    virtual rt::Event<const Rewards&>& onOpenTutorialChest() = 0;
    virtual rt::Event<const std::string&, const Rewards&>& onOpenStoreChest() = 0;
    // Carries a list of strings next to the list of reward lists. They are separate vectors, so a
    // listener that walks them with one index should check it against both sizes.
    virtual rt::Event<const std::vector<std::string>&, const std::vector<Rewards>&>& onOpenPVPChests() = 0;
    virtual rt::Event<const Rewards&>& onRedeemQuestGiveRewards() = 0;
    virtual rt::Event<>& onMatchResultEventReceived() = 0;

    virtual ArenaTrophyDataManager* GetArenaTrophyDataManager() = 0;
    virtual void RegisterListeners() = 0;
    virtual void LoadPlayer() = 0;
    // The rewards come back through the last parameter, a non-const reference, so the caller
    // supplies the vector. Start with an empty one when only this call's rewards are wanted, since
    // the signature does not say that old entries are dropped.
    virtual void GiveRewards(std::string_view rewardId, int32_t level, float multiplier,
                             Rewards& rewards) = 0;

    // Test the optional before using the list. The vector belongs to the caller, but its elements
    // are plain pointers to card definitions, so destroying the vector does not free the cards.
    virtual std::optional<std::vector<Card*>> GetGadgets(CardSetType cardAvailability) = 0;
    virtual std::optional<std::vector<Card*>> GetGadgetsOfArena(int32_t arena) = 0;
    virtual std::optional<std::vector<Hero*>> GetHeroesOfArena(int32_t arena) = 0;
    // Unlike GetGadgets, this gives ownership records rather than card definitions, and it points
    // at a list instead of returning a copy. Fetch it again after an action that may change the
    // record, and check for null before looping.
    virtual const std::vector<OwnedCard>* GetUnlockedGadgets() = 0;
    virtual int32_t GetUnlockedGadgetsCount() = 0;
    virtual const std::vector<OwnedHero>* GetUnlockedHeroes() = 0;
    virtual std::optional<std::vector<Hero*>> GetHeroes(bool locked) = 0;
    virtual int32_t GetUnlockedHeroesCount() = 0;
    virtual int32_t GetAvailableHeroesCount() = 0;

    virtual UpgradesData* GetUpgradesData() = 0;
    virtual int32_t GetSoftCurrency() = 0;
    virtual int32_t GetHardCurrency() = 0;
    virtual void AddSoftCurrency(int32_t value) = 0;
    virtual void AddHardCurrency(int32_t value) = 0;
    virtual int32_t GetCardResourceTier1() = 0;
    virtual int32_t GetCardResourceTier2() = 0;
    virtual int32_t GetCardResourceTier3() = 0;
    virtual int32_t GetHeroResourceTier1() = 0;
    virtual int32_t GetHeroResourceTier2() = 0;
    virtual int32_t GetHeroResourceTier3() = 0;
    virtual int32_t GetExperience() = 0;

    virtual int32_t GetTrophies() = 0;
    virtual int32_t GetTopTrophies() = 0;

    virtual Deck* GetDeck(int32_t deckIndex) = 0;
    virtual Deck* GetCurrentDeck() = 0;
    virtual int32_t GetCurrentDeckIndex() = 0;
    // The first argument is a position and the second a card definition, whereas the upgrade
    // methods below take an id hash. Both numbers are int32_t, so the compiler does not catch a
    // hash passed as an index.
    virtual void UpdateCurrentDeckGadget(int32_t aCardIndex, Card* cardToUpdateFrom) = 0;
    virtual void UpdateCurrentDeckHero(Hero* heroToUpdateFrom) = 0;
    virtual void SetCurrentDeckIndex(int32_t aDeckIndex) = 0;
    virtual void UpgradeGadget(int32_t cardIdHashCode) = 0;
    virtual void UpgradeHero(int32_t heroIdHashCode) = 0;
    // The answer is a reason, not a bool. Compare it with the enumerator that is wanted; reading
    // it as yes or no would lose the cause or turn the meaning around.
    virtual StoppedUpgradeReason CanUpgradeGadget(int32_t cardIdHashCode) = 0;
    virtual StoppedUpgradeReason CanUpgradeHero(int32_t heroIdHashCode) = 0;
    // The shared pointer keeps the cost alive for as long as the caller holds it, even when the
    // record changes meanwhile. It can be empty, so test it before reading the cost.
    virtual std::shared_ptr<CommonCost> GetUpgradeHeroCost(int32_t heroIdHashCode) = 0;
    virtual std::shared_ptr<CommonCost> GetUpgradeGadgetCost(int32_t cardIdHashCode) = 0;
    virtual int32_t GetUpgradeGadgetXPGain(int32_t cardIdHashCode) = 0;
    virtual int32_t GetUpgradeHeroXPGain(int32_t heroIdHashCode) = 0;
    virtual int32_t GetGadgetLevel(int32_t cardIdHashCode) = 0;
    virtual int32_t GetHeroLevel(int32_t heroIdHashCode) = 0;
    // Progress is returned through two references of the same type, current first and required
    // second. With 3 and 10 the caller would show 3/10; swapped arguments compile and would show
    // 10/3.
    virtual void GetGadgetsForUpgrade(int32_t cardIdHashCode, int32_t& current, int32_t& required) = 0;
    virtual void GetHeroesForUpgrade(int32_t heroIdHashCode, int32_t& current, int32_t& required) = 0;
    virtual int32_t GetGadgetsAndHeroesMaxLevel() = 0;

    virtual int32_t GetCompletedQuests() = 0;

    virtual int32_t GetCompletedLevels() = 0;
    virtual int32_t GetPVPMatchesWon() = 0;
    virtual int32_t GetOpponentsBeatenInCurrentArena() = 0;
    virtual PlayerLevelData* GetCurrentPlayerLevelData() = 0;

    // Quests are addressed in two ways: by string id here and by integer slot in RedeemDailyQuest.
    // Do not pass a literal 0 here: it can convert to a null character pointer, from which a
    // string_view cannot be built.
    virtual void RedeemQuest(std::string_view missionId) = 0;
    virtual bool IsQuestRedeemable(std::string_view questId) = 0;
    virtual bool IsQuestCompleted(std::string_view questId) = 0;
    virtual std::optional<std::vector<std::string>> GetCurrentDailyQuests() = 0;
    virtual std::optional<std::vector<std::string>> GetExtraDailyQuests() = 0;
    virtual std::optional<std::vector<std::string>> GetSpecialEventQuests(
        const std::vector<DailyDescriptionQuestCategory>& filterExclusive) = 0;
    // One entry per quest of the list: its completion time, or null when unset.
    virtual std::optional<std::vector<const DateTime*>> GetDailyQuestCompletedTimes() = 0;
    // There are two levels to check here: first whether the optional holds a list, then whether
    // the entry is a null pointer, before a date is read.
    virtual std::optional<std::vector<const DateTime*>> GetExtraDailyQuestCompletedTimes() = 0;
    virtual std::optional<std::vector<const DateTime*>> GetSpecialEventQuestCompletedTimes() = 0;
    // The result nests three levels: the optional, a vector, and in it a Rewards list per element.
    // An empty inner list is a valid value and differs from an absent result.
    virtual std::optional<std::vector<Rewards>> GetQuestRewards(QuestCategory questCategory) = 0;
    virtual bool IsDailyQuestReadyToRedeem(int32_t questSlot) = 0;
    virtual bool IsExtraDailyQuestReadyToRedeem(int32_t questSlot) = 0;
    virtual bool IsSpecialEventQuestReadyToRedeem(int32_t questSlot) = 0;
    virtual bool HasRedeemableQuest() = 0;

    virtual bool GetShouldDisplayPromotion() = 0;
    virtual bool GetShouldDisplayDemote() = 0;
    virtual void ConsumePromote() = 0;
    virtual void ConsumeDemote() = 0;

    virtual void RedeemDailyQuest(int32_t questSlot) = 0;
    virtual bool DailyQuestHasBeenRedeemed(int32_t questSlot) = 0;
    virtual bool ExtraDailyQuestHasBeenRedeemed(int32_t questSlot) = 0;
    virtual bool SpecialEventQuestHasBeenRedeemed(int32_t questSlot) = 0;
    virtual bool HasActiveDailyQuest(std::string_view questId) = 0;

    virtual bool HasUnlockedPVE() = 0;

    virtual const DateTime* GetTimeLeftBeforeBuyingExtraDailyQuestAgain() = 0;

    virtual void SetHardCurrency(int32_t value) = 0;

    virtual int32_t GetQuestValue(std::string_view questId) = 0;

    virtual void StartMapSectionUnlockTimer(int32_t aSectionId, float duration) = 0;
    virtual void UnlockMapSection(int32_t sectionId) = 0;
    // Overload that also states how the section is unlocked. A plain integer does not convert to
    // the enum, so the second argument must be a MapSectionUnlockType value.
    virtual void UnlockMapSection(int32_t aSectionId,
                                  ProjectVantor::Persistence::MapSectionUnlockType unlockType) = 0;
    virtual bool HasUnlockedMapSection(int32_t sectionId) = 0;

    virtual int32_t GetCurrentPlayerLevel() = 0;
    virtual int32_t GetMaxPlayerLevel() = 0;
    virtual bool IsLevelDone(int32_t levelId) = 0;
    // Below 0 while the first-time tutorial runs.
    virtual int32_t GetCurrentChapter() = 0;
    virtual int32_t GetCurrentArena() = 0;
    virtual int32_t GetTopArena() = 0;

    virtual bool IsTutorialCollectionSet() = 0;
    virtual void SetTutorialCollection(int32_t tutorialCollectionId) = 0;
    virtual int32_t GetTutorialCollectionId() = 0;
    virtual void StartTutorial(int32_t tutorialId) = 0;
    virtual bool IsTutorialCompleted(int32_t tutorialId) = 0;
    virtual int32_t GetTutorialVersion(int32_t tutorialId) = 0;
    // Takes the tutorial object, while StartTutorial and IsTutorialCompleted take its id; a caller
    // that has just the id must look the object up first.
    virtual void CompleteTutorial(Tutorial* tutorial) = 0;
    virtual void SendCompletedTutorials() = 0;
    virtual void ResetCompletedTutorials() = 0;
    virtual void SetCheckpointTutorialStep(int32_t tutorialStep) = 0;
    virtual int32_t GetLastCheckpointTutorialStep() = 0;
    // The result is a mutable pointer into data the service owns, so callers neither delete it nor
    // keep it across changes, and writing through it alters the service's own section.
    virtual MapSection* GetMapSection(int32_t sectionId) = 0;
    virtual MapSection* GetCurrentMapSection() = 0;

    virtual void CollectFlag() = 0;
    virtual int32_t GetFlagForParticipantChestCount() = 0;
    virtual int32_t GetTakenFlagsInCurrentArena() = 0;
    virtual const DateTime* GetStartPvpChestTime() = 0;
    // A null result means there is no such time, which is different from a time already past.
    // Check the pointer before comparing it with the clock.
    virtual const DateTime* GetNextPvpChestTime() = 0;
    virtual const DateTime* GetNextParticipantChestTime() = 0;
    virtual const DateTime* GetNextFreeChestTime() = 0;
    virtual bool GetModifiedParticipantChestTime() = 0;
    virtual void ClaimTutorialChest() = 0;
    virtual void ClaimParticipantChest() = 0;
    virtual bool IsParticipantChestLocked() = 0;
    virtual void ClaimFreeChest() = 0;
    virtual bool IsFreeChestLocked() = 0;

    virtual std::optional<std::vector<std::string>> GetChestList() = 0;

    virtual void SetHasRatedTheApp(bool value) = 0;
    virtual bool HasRatedTheApp() = 0;
    virtual void SetDeclinedRating(bool value) = 0;
    virtual bool HasDeclinedRating() = 0;

    virtual int32_t GetQuestProgress(std::string_view questId) = 0;

    virtual bool IsCardNew(int32_t cardIdHashCode) = 0;
    virtual void SetCardAsNotNew(int32_t cardIdHashCode) = 0;
    virtual bool IsHeroNew(int32_t heroIdHashCode) = 0;
    virtual void SetHeroAsNotNew(int32_t heroIdHashCode) = 0;
    virtual bool IsPvENew() = 0;
    virtual void SetPvEAsNotNew() = 0;

    virtual void BuyExtraDailyQuests() = 0;
    virtual bool CanBuyExtraDailyQuests() = 0;

    virtual void ChangeCurrentLootCapAmount(int32_t aValueUsed) = 0;
    // Returned by value as a system_clock time point, unlike the date record pointers above. It
    // cannot be null and stays usable after the record changes, but it follows the wall clock,
    // which can be adjusted.
    virtual Time GetLootCapMaxTime() = 0;
    virtual bool HasSeenLootCapPopupToday() = 0;
    virtual void SetLootPopupDate() = 0;
    virtual bool HasSentFreeChestNotifToday() = 0;
    virtual void SetFreeChestNotifDate() = 0;
    virtual void SetLootCapNotificationPending(bool aHasNotif) = 0;
    virtual bool IsLootCapEmpty() = 0;

    virtual int32_t GetOpenedPvPChestsCount() = 0;
    virtual std::string GetPvpChestName(int32_t index) = 0;
    virtual int32_t GetCurrentPvpChestsCount() = 0;
    // Sets timeDiff to the time left before the next PvP chest when one is pending.
    virtual bool HasPVPChestTimeExceeded(std::chrono::system_clock::duration& timeDiff) = 0;
    virtual void UnlockPVPChests(bool timeIsUp) = 0;
    // One chest type applies to the whole list, so chests of different types need separate calls.
    virtual void OpenChests(const std::vector<std::string>& chestsIdsToOpen, ChestType chestTypeToOpen) = 0;

    virtual bool ShouldDisplayRateAppPopup() = 0;

    virtual bool HasReceivedPlayerData() = 0;
    // Setter overload of the query above: with an argument it stores the state and returns
    // nothing, without one it reads it.
    virtual void HasReceivedPlayerData(bool recv) = 0;

    virtual bool LastTutorialLevelBeforeMainMenuCompleted() = 0;

    virtual bool UseLocalCurrency() = 0;

    virtual void WinPvp() = 0;

    // Use currencyId only when the call returns true. The signature does not promise a write on
    // failure, so give the variable a value beforehand.
    virtual bool TryGetLobbyPurchasableCurrencyId(LobbyPurchasableId lobbyPurchasableId,
                                                  int32_t& currencyId) = 0;
    virtual bool TryGetLobbyPurchasablePrice(LobbyPurchasableId lobbyPurchasableId, int32_t& price) = 0;

    virtual void AddChestCurrency(int32_t chestIdx) = 0;

    virtual void SetLevelDone(int32_t levelId) = 0;

    virtual bool GetInitialReceivedPlayerDataState() = 0;
    virtual void AddLobbyDataPayloadTasks() = 0;
    virtual bool HasAddedLobbyDataPayloadTasks() = 0;
    virtual bool ShouldConnectToLobby() = 0;
    virtual uint32_t GetEulaVersionAccepted() = 0;
    // The version is unsigned, so -1 used as a marker for none would arrive as 4294967295 and
    // compare higher than any real version.
    virtual void SetEulaVersionAccepted(uint32_t version) = 0;
    virtual void RefreshTimers() = 0;
};

}  // namespace CobbalEngine::Core
