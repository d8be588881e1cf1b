// The player-resources service that serves when none is configured: no player record, no lobby, no store.
// Every query answers a fixed value that depends neither on its arguments nor on time (the loot cap's end,
// which reads the local clock, aside); requests do nothing; the events accept handlers and are never raised.
// Only the service lookup creates it.
#pragma once

#include <string>

#include "Clock.h"
#include "PlayerResourcesEvents.h"
#include "ScriptableService.h"

namespace CobbalEngine::Core {

// Answers the whole player-resources interface from constants and declares no fields; the event
// objects come from PlayerResourcesEvents. Absence takes its form from the return type: nullptr
// for pointers, nullopt for lists returned by value, zero for most numbers and false for most
// flags, so callers have to test pointers and optionals before using them. A setter does not
// change what the matching getter answers. A few answers stand apart: the player level and the
// arena read 1, the last tutorial checkpoint reads -1, and three flags are true.
class NullPlayerResourcesManager
    : public ScriptableService<NullPlayerResourcesManager, PlayerResourcesEvents> {
    RT_OBJECT(NullPlayerResourcesManager, BaseScriptableService,
              "CobbalEngine.Core.NullPlayerResourcesManager")
public:
    ArenaTrophyDataManager* GetArenaTrophyDataManager() override { return nullptr; }
    void RegisterListeners() override {}
    void LoadPlayer() override {}
    // Leaves `rewards` as it is.
    void GiveRewards(std::string_view, int32_t, float, Rewards&) override {}

    // An absent optional is not an empty list: has_value() is false, and value() would throw
    // std::bad_optional_access, where an engaged empty vector would simply loop zero times.
    std::optional<std::vector<Card*>> GetGadgets(CardSetType) override { return std::nullopt; }
    std::optional<std::vector<Card*>> GetGadgetsOfArena(int32_t) override { return std::nullopt; }
    std::optional<std::vector<Hero*>> GetHeroesOfArena(int32_t) override { return std::nullopt; }
    // The null list goes with the count of 0 below: a loop bounded by the count never touches the
    // pointer, while a range-for over the dereferenced pointer would be undefined.
    const std::vector<OwnedCard>* GetUnlockedGadgets() override { return nullptr; }
    int32_t GetUnlockedGadgetsCount() override { return 0; }
    const std::vector<OwnedHero>* GetUnlockedHeroes() override { return nullptr; }
    std::optional<std::vector<Hero*>> GetHeroes(bool) override { return std::nullopt; }
    int32_t GetUnlockedHeroesCount() override { return 0; }
    int32_t GetAvailableHeroesCount() override { return 0; }

    UpgradesData* GetUpgradesData() override { return nullptr; }
    int32_t GetSoftCurrency() override { return 0; }
    int32_t GetHardCurrency() override { return 0; }
    // The amount is dropped: after AddSoftCurrency(100), GetSoftCurrency still answers 0.
    void AddSoftCurrency(int32_t) override {}
    void AddHardCurrency(int32_t) override {}
    int32_t GetCardResourceTier1() override { return 0; }
    int32_t GetCardResourceTier2() override { return 0; }
    int32_t GetCardResourceTier3() override { return 0; }
    int32_t GetHeroResourceTier1() override { return 0; }
    int32_t GetHeroResourceTier2() override { return 0; }
    int32_t GetHeroResourceTier3() override { return 0; }
    int32_t GetExperience() override { return 0; }

    int32_t GetTrophies() override { return 0; }
    int32_t GetTopTrophies() override { return 0; }

    Deck* GetDeck(int32_t) override { return nullptr; }
    Deck* GetCurrentDeck() override { return nullptr; }
    // Index 0 does not promise a deck: GetDeck(0) and GetCurrentDeck both give null, and the index
    // still reads 0 after SetCurrentDeckIndex(2).
    int32_t GetCurrentDeckIndex() override { return 0; }
    void UpdateCurrentDeckGadget(int32_t, Card*) override {}
    void UpdateCurrentDeckHero(Hero*) override {}
    void SetCurrentDeckIndex(int32_t) override {}
    void UpgradeGadget(int32_t) override {}
    void UpgradeHero(int32_t) override {}
    // None names no reason against an upgrade, yet UpgradeGadget does nothing and
    // GetUpgradeGadgetCost gives null. A caller that goes on to the cost after this check still
    // has to test the pointer; the hero methods pair up the same way.
    StoppedUpgradeReason CanUpgradeGadget(int32_t) override { return StoppedUpgradeReason{}; }  // None
    StoppedUpgradeReason CanUpgradeHero(int32_t) override { return StoppedUpgradeReason{}; }
    std::shared_ptr<CommonCost> GetUpgradeHeroCost(int32_t) override { return nullptr; }
    std::shared_ptr<CommonCost> GetUpgradeGadgetCost(int32_t) override { return nullptr; }
    int32_t GetUpgradeGadgetXPGain(int32_t) override { return 0; }
    int32_t GetUpgradeHeroXPGain(int32_t) override { return 0; }
    int32_t GetGadgetLevel(int32_t) override { return 0; }
    int32_t GetHeroLevel(int32_t) override { return 0; }
    // Both out-parameters are written, so a caller may pass uninitialised variables and reads 0 of
    // 0. A progress ratio has to guard against the zero divisor, and a test such as current >=
    // required holds, since 0 >= 0.
    void GetGadgetsForUpgrade(int32_t, int32_t& current, int32_t& required) override {
        current = required = 0;
    }
    void GetHeroesForUpgrade(int32_t, int32_t& current, int32_t& required) override {
        current = required = 0;
    }
    // Equal to what GetGadgetLevel and GetHeroLevel answer, so a test of level >= maximum holds
    // for every id.
    int32_t GetGadgetsAndHeroesMaxLevel() override { return 0; }

    int32_t GetCompletedQuests() override { return 0; }

    int32_t GetCompletedLevels() override { return 0; }
    int32_t GetPVPMatchesWon() override { return 0; }
    int32_t GetOpponentsBeatenInCurrentArena() override { return 0; }
    PlayerLevelData* GetCurrentPlayerLevelData() override { return nullptr; }

    void RedeemQuest(std::string_view) override {}
    bool IsQuestRedeemable(std::string_view) override { return false; }
    bool IsQuestCompleted(std::string_view) override { return false; }
    std::optional<std::vector<std::string>> GetCurrentDailyQuests() override { return std::nullopt; }
    std::optional<std::vector<std::string>> GetExtraDailyQuests() override { return std::nullopt; }
    std::optional<std::vector<std::string>> GetSpecialEventQuests(
        const std::vector<DailyDescriptionQuestCategory>&) override {
        return std::nullopt;
    }
    std::optional<std::vector<const DateTime*>> GetDailyQuestCompletedTimes() override {
        return std::nullopt;
    }
    std::optional<std::vector<const DateTime*>> GetExtraDailyQuestCompletedTimes() override {
        return std::nullopt;
    }
    std::optional<std::vector<const DateTime*>> GetSpecialEventQuestCompletedTimes() override {
        return std::nullopt;
    }
    std::optional<std::vector<Rewards>> GetQuestRewards(QuestCategory) override { return std::nullopt; }
    bool IsDailyQuestReadyToRedeem(int32_t) override { return false; }
    bool IsExtraDailyQuestReadyToRedeem(int32_t) override { return false; }
    bool IsSpecialEventQuestReadyToRedeem(int32_t) override { return false; }
    bool HasRedeemableQuest() override { return false; }

    bool GetShouldDisplayPromotion() override { return false; }
    bool GetShouldDisplayDemote() override { return false; }
    void ConsumePromote() override {}
    void ConsumeDemote() override {}

    void RedeemDailyQuest(int32_t) override {}
    bool DailyQuestHasBeenRedeemed(int32_t) override { return false; }
    bool ExtraDailyQuestHasBeenRedeemed(int32_t) override { return false; }
    bool SpecialEventQuestHasBeenRedeemed(int32_t) override { return false; }
    bool HasActiveDailyQuest(std::string_view) override { return false; }

    bool HasUnlockedPVE() override { return false; }

    // Null means that there is no time to read, not that the wait is over; CanBuyExtraDailyQuests
    // answers false as well.
    const DateTime* GetTimeLeftBeforeBuyingExtraDailyQuestAgain() override { return nullptr; }

    void SetHardCurrency(int32_t) override {}

    int32_t GetQuestValue(std::string_view) override { return 0; }

    void StartMapSectionUnlockTimer(int32_t, float) override {}
    void UnlockMapSection(int32_t) override {}
    // Both overloads are overridden here on purpose of name lookup: declaring only one in this
    // class would hide the other from calls made through this type.
    void UnlockMapSection(int32_t, ProjectVantor::Persistence::MapSectionUnlockType) override {}
    bool HasUnlockedMapSection(int32_t) override { return false; }

    // Level 1 of 1: the current level already equals the maximum, so a caller comparing the two
    // finds no level left to gain. The number has no record behind it, as
    // GetCurrentPlayerLevelData gives null.
    int32_t GetCurrentPlayerLevel() override { return 1; }
    int32_t GetMaxPlayerLevel() override { return 1; }
    bool IsLevelDone(int32_t) override { return false; }
    int32_t GetCurrentChapter() override { return 0; }
    // Current and top arena agree on 1 although both trophy counts are 0. An arena number does not
    // promise content: GetHeroesOfArena(1) gives nullopt.
    int32_t GetCurrentArena() override { return 1; }
    int32_t GetTopArena() override { return 1; }

    bool IsTutorialCollectionSet() override { return false; }
    void SetTutorialCollection(int32_t) override {}
    int32_t GetTutorialCollectionId() override { return 0; }
    void StartTutorial(int32_t) override {}
    bool IsTutorialCompleted(int32_t) override { return false; }
    int32_t GetTutorialVersion(int32_t) override { return 0; }
    void CompleteTutorial(Tutorial*) override {}
    void SendCompletedTutorials() override {}
    void ResetCompletedTutorials() override {}
    void SetCheckpointTutorialStep(int32_t) override {}
    // The value -1 stays distinct from a step numbered 0, and it still reads -1 after
    // SetCheckpointTutorialStep(3).
    int32_t GetLastCheckpointTutorialStep() override { return -1; }
    MapSection* GetMapSection(int32_t) override { return nullptr; }
    MapSection* GetCurrentMapSection() override { return nullptr; }

    void CollectFlag() override {}
    int32_t GetFlagForParticipantChestCount() override { return 0; }
    int32_t GetTakenFlagsInCurrentArena() override { return 0; }
    // The chest times are null even though the two locked flags further down answer false, so an
    // unlocked chest does not imply a time that can be dereferenced.
    const DateTime* GetStartPvpChestTime() override { return nullptr; }
    const DateTime* GetNextPvpChestTime() override { return nullptr; }
    const DateTime* GetNextParticipantChestTime() override { return nullptr; }
    const DateTime* GetNextFreeChestTime() override { return nullptr; }
    bool GetModifiedParticipantChestTime() override { return false; }
    void ClaimTutorialChest() override {}
    void ClaimParticipantChest() override {}
    bool IsParticipantChestLocked() override { return false; }
    void ClaimFreeChest() override {}
    bool IsFreeChestLocked() override { return false; }

    std::optional<std::vector<std::string>> GetChestList() override { return std::nullopt; }

    void SetHasRatedTheApp(bool) override {}
    bool HasRatedTheApp() override { return false; }
    void SetDeclinedRating(bool) override {}
    bool HasDeclinedRating() override { return false; }

    int32_t GetQuestProgress(std::string_view) override { return 0; }

    bool IsCardNew(int32_t) override { return false; }
    void SetCardAsNotNew(int32_t) override {}
    bool IsHeroNew(int32_t) override { return false; }
    void SetHeroAsNotNew(int32_t) override {}
    bool IsPvENew() override { return false; }
    void SetPvEAsNotNew() override {}

    void BuyExtraDailyQuests() override {}
    bool CanBuyExtraDailyQuests() override { return false; }

    void ChangeCurrentLootCapAmount(int32_t) override {}
    // The device's local date and time, read anew at every call.
    Time GetLootCapMaxTime() override {
        const rt::Clock& clock = rt::Clock::Current();
        // The offset is added to UTC: at 12:00 UTC with an offset of +2 hours the result reads
        // 14:00. Because it is the present moment, the time left measured against the same local
        // clock is about zero, whereas subtracting plain UtcNow() would leave the 2-hour offset.
        return clock.UtcNow() + clock.LocalUtcOffset();
    }
    bool HasSeenLootCapPopupToday() override { return false; }
    void SetLootPopupDate() override {}
    bool HasSentFreeChestNotifToday() override { return false; }
    void SetFreeChestNotifDate() override {}
    void SetLootCapNotificationPending(bool) override {}
    // True, unlike the flags around it, and it stays so because ChangeCurrentLootCapAmount ignores
    // its amount.
    bool IsLootCapEmpty() override { return true; }

    int32_t GetOpenedPvPChestsCount() override { return 0; }
    // Builds an empty string rather than a null, so the caller can test it with empty() for
    // whatever index it passed.
    std::string GetPvpChestName(int32_t) override { return {}; }
    int32_t GetCurrentPvpChestsCount() override { return 0; }
    // Leaves `timeDiff` as it is.
    bool HasPVPChestTimeExceeded(std::chrono::system_clock::duration&) override { return false; }
    void UnlockPVPChests(bool) override {}
    void OpenChests(const std::vector<std::string>&, ChestType) override {}

    bool ShouldDisplayRateAppPopup() override { return false; }

    // Getter and setter share one name and differ only by the argument:
    // HasReceivedPlayerData(true) is the setter, does nothing, and leaves this answer at false.
    bool HasReceivedPlayerData() override { return false; }
    void HasReceivedPlayerData(bool) override {}

    bool LastTutorialLevelBeforeMainMenuCompleted() override { return false; }

    bool UseLocalCurrency() override { return true; }

    void WinPvp() override {}

    // The out-parameter is cleared before the false return, so a caller that skips the result
    // reads 0 and not an indeterminate value. The same holds for the price below, where 0 together
    // with false means that there is no price, not that the item is free.
    bool TryGetLobbyPurchasableCurrencyId(LobbyPurchasableId, int32_t& currencyId) override {
        currencyId = 0;
        return false;
    }
    bool TryGetLobbyPurchasablePrice(LobbyPurchasableId, int32_t& price) override {
        price = 0;
        return false;
    }

    void AddChestCurrency(int32_t) override {}

    void SetLevelDone(int32_t) override {}

    // True while HasReceivedPlayerData() answers false, so the two are not interchangeable: code
    // waiting on this one goes on at once, code waiting on the other would never go on with this
    // service.
    bool GetInitialReceivedPlayerDataState() override { return true; }
    void AddLobbyDataPayloadTasks() override {}
    // Still false after AddLobbyDataPayloadTasks, which adds nothing, so this must not be used as
    // the end condition of a loop.
    bool HasAddedLobbyDataPayloadTasks() override { return false; }
    bool ShouldConnectToLobby() override { return false; }
    uint32_t GetEulaVersionAccepted() override { return 0; }
    void SetEulaVersionAccepted(uint32_t) override {}
    void RefreshTimers() override {}

    // Outside the interface; both do nothing.
    void OpenPVPChest(std::string_view) {}
    // An overload, not an override: its six parameters set it apart from the four-parameter
    // GiveRewards above, so the number of arguments decides which one a call reaches. It has no
    // Rewards output at all.
    void GiveRewards(std::string_view, int32_t, float, bool, Kyr::Ulm::UlmMessageEnums::GiveRewardsType,
                     std::string_view) {}
};

}  // namespace CobbalEngine::Core
