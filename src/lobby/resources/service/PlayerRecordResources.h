// PlayerRecordResources: the part of the player-resources service that the online and the offline service
// share: what both answer from a player record alone (the record's counters, times and flags, the owned cards
// and heroes, decks, quest slots, map sections) with the upgrade tables and their one row lookup; the
// interface's events are PlayerResourcesEvents', as the null service's are.
//
// Each service supplies the record (the lobby's mirror, or the offline lobby's record) and the rarity an
// item is upgraded by; everything a service answers in its own way stays in that service. It declares no
// service interface of its own, so a ScriptableService<T, PlayerRecordResources> registers under
// IPlayerResourcesManager. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Event.h"
#include "engine/core/PlayerResourcesEvents.h"
#include "engine/core/UpgradesData.h"
#include "lobby/resources/service/UpgradeTables.h"
#include "playerrecord/Player.h"

namespace ProjectVantor::CardModel {
enum class CardRarity : int32_t;
}

class PlayerRecordResources : public CobbalEngine::Core::PlayerResourcesEvents {
public:
    using Player = ProjectVantor::Persistence::Player;
    using CardRarity = ProjectVantor::CardModel::CardRarity;
    using CardLevelsTable = UpgradeTables::Table;

    int32_t GetCardResourceTier1() override { return Record().m_cardResourceTier1; }
    int32_t GetCardResourceTier2() override { return Record().m_cardResourceTier2; }
    int32_t GetCardResourceTier3() override { return Record().m_cardResourceTier3; }
    int32_t GetHeroResourceTier1() override { return Record().m_heroResourceTier1; }
    int32_t GetHeroResourceTier2() override { return Record().m_heroResourceTier2; }
    int32_t GetHeroResourceTier3() override { return Record().m_heroResourceTier3; }
    int32_t GetExperience() override { return Record().m_experience; }
    int32_t GetTrophies() override { return Record().m_trophyCount; }
    int32_t GetTopTrophies() override { return Record().m_topTrophyCount; }
    int32_t GetCurrentPlayerLevel() override { return Record().m_playerLevelData.m_level; }
    int32_t GetCurrentArena() override { return Record().m_currentArena; }
    int32_t GetTopArena() override { return Record().m_topArena; }

    const std::vector<OwnedCard>* GetUnlockedGadgets() override { return &Record().m_unlockedCards; }
    int32_t GetUnlockedGadgetsCount() override {
        return static_cast<int32_t>(Record().m_unlockedCards.size());
    }
    const std::vector<OwnedHero>* GetUnlockedHeroes() override { return &Record().m_unlockedHeroes; }
    int32_t GetUnlockedHeroesCount() override {
        return static_cast<int32_t>(Record().m_unlockedHeroes.size());
    }
    // The first owned entry with that id hash; null when the player has none.
    const OwnedCard* GetCardById(int32_t cardIdHashCode) const;
    const OwnedHero* GetHeroById(int32_t heroIdHashCode) const;
    int32_t GetGadgetLevel(int32_t cardIdHashCode) override;  // 0 when not owned
    int32_t GetHeroLevel(int32_t heroIdHashCode) override;
    bool IsCardNew(int32_t cardIdHashCode) override;
    bool IsHeroNew(int32_t heroIdHashCode) override;

    Deck* GetDeck(int32_t deckIndex) override;  // null outside the record's decks
    Deck* GetCurrentDeck() override { return GetDeck(Record().m_currentDeckIndex); }
    int32_t GetCurrentDeckIndex() override { return Record().m_currentDeckIndex; }

    // Upgrades, from the tables and the owned item's level.
    int32_t GetGadgetsAndHeroesMaxLevel() override;
    void GetGadgetsForUpgrade(int32_t cardIdHashCode, int32_t& current, int32_t& required) override;
    void GetHeroesForUpgrade(int32_t heroIdHashCode, int32_t& current, int32_t& required) override;
    std::shared_ptr<CommonCost> GetUpgradeGadgetCost(int32_t cardIdHashCode) override;
    std::shared_ptr<CommonCost> GetUpgradeHeroCost(int32_t heroIdHashCode) override;
    int32_t GetUpgradeGadgetXPGain(int32_t cardIdHashCode) override;  // -1 without a row
    int32_t GetUpgradeHeroXPGain(int32_t heroIdHashCode) override;
    // The upgrade steps of one kind and rarity by level; null while that table is not filled.
    const CardLevelsTable* UpgradeTable(bool heroes, CardRarity rarity) const {
        return _upgradeTables.Find(heroes, rarity);
    }

    int32_t GetCompletedQuests() override { return static_cast<int32_t>(Record().m_completedQuests.size()); }
    int32_t GetCompletedLevels() override { return static_cast<int32_t>(Record().m_completedLevels.size()); }
    int32_t GetPVPMatchesWon() override { return Record().m_pvpMatchesWonCount; }
    int32_t GetOpponentsBeatenInCurrentArena() override {
        return Record().m_pvpOpponentsBeatenInCurrentArenaCount;
    }
    bool IsQuestRedeemable(std::string_view questId) override;
    bool HasActiveDailyQuest(std::string_view questId) override {
        return Record().HasActiveDailyQuest(questId);
    }
    int32_t GetQuestValue(std::string_view questId) override { return Record().QuestValueOf(questId); }
    int32_t GetQuestProgress(std::string_view questId) override { return GetQuestValue(questId); }
    std::optional<std::vector<std::string>> GetCurrentDailyQuests() override;
    std::optional<std::vector<std::string>> GetExtraDailyQuests() override;
    // One entry per quest of the list: its completion time, null while it is not completed.
    std::optional<std::vector<const DateTime*>> GetDailyQuestCompletedTimes() override;
    std::optional<std::vector<const DateTime*>> GetExtraDailyQuestCompletedTimes() override;
    std::optional<std::vector<const DateTime*>> GetSpecialEventQuestCompletedTimes() override;
    // False for a slot outside the list.
    bool IsDailyQuestReadyToRedeem(int32_t questSlot) override;
    bool IsExtraDailyQuestReadyToRedeem(int32_t questSlot) override;
    bool IsSpecialEventQuestReadyToRedeem(int32_t questSlot) override;
    bool ExtraDailyQuestHasBeenRedeemed(int32_t questSlot) override;
    bool SpecialEventQuestHasBeenRedeemed(int32_t questSlot) override;

    bool GetShouldDisplayPromotion() override { return Record().m_shouldDisplayPromoteEvent; }
    bool GetShouldDisplayDemote() override { return Record().m_shouldDisplayDemoteEvent; }

    bool IsTutorialCollectionSet() override { return Record().m_tutorialCollectionSet; }
    int32_t GetTutorialCollectionId() override { return Record().m_tutorialCollectionId; }
    int32_t GetLastCheckpointTutorialStep() override { return Record().m_currentTutorialCheckpoint; }
    // The version stored beside the tutorial's completion; -1 when it is not completed.
    int32_t GetTutorialVersion(int32_t tutorialId) override;
    bool LastTutorialLevelBeforeMainMenuCompleted() override {
        return Record().m_lastTutorialLevelBeforeMainMenuCompleted;
    }
    MapSection* GetMapSection(int32_t sectionId) override;  // null for a section the record lacks
    MapSection* GetCurrentMapSection() override { return Record().CurrentMapSection(); }
    bool HasUnlockedMapSection(int32_t sectionId) override {
        return Record().HasUnlockedMapSection(sectionId);
    }
    bool IsLevelDone(int32_t levelId) override { return Record().IsLevelDone(levelId); }

    int32_t GetFlagForParticipantChestCount() override {
        return Record().m_currentPvpFlagForParticipantChestCount;
    }
    int32_t GetTakenFlagsInCurrentArena() override { return Record().m_pvpTakenFlagsInCurrentArenaCount; }
    const DateTime* GetStartPvpChestTime() override { return &Record().m_startPvpChestTime; }
    const DateTime* GetNextPvpChestTime() override { return &Record().m_nextPvpChestTime; }
    const DateTime* GetNextParticipantChestTime() override { return &Record().m_nextParticipantChestTime; }
    const DateTime* GetNextFreeChestTime() override { return &Record().m_nextFreeChestTime; }
    bool GetModifiedParticipantChestTime() override { return Record().m_modifiedParticipantChestTime; }
    bool GetTutoChestClaimed() { return Record().m_tutoChestClaimed; }
    int32_t GetCurrentPvpChestsCount() override { return Record().m_currentPvpChestsCount; }
    // The PvP chest in that slot; the empty string (logged) outside the slots.
    std::string GetPvpChestName(int32_t index) override;

    bool HasRatedTheApp() override { return Record().m_hasRatedTheApp; }
    bool HasDeclinedRating() override { return Record().m_hasDeclinedRating; }

protected:
    // The record every query reads; never null (a service without one yet answers from an empty record).
    virtual Player& Record() const = 0;
    // The rarity whose table an owned item is upgraded by; none when neither its asset nor the service's
    // tables know it.
    virtual std::optional<CardRarity> UpgradeRarity(int32_t idHashCode, bool hero) const = 0;

    struct UpgradeRow {
        const OwnedCard* owned = nullptr;               // null: not owned
        const UpgradesData::CardLevels* row = nullptr;  // null: no step for the item's level
    };
    // The owned item and its next upgrade step.
    UpgradeRow FindUpgradeRow(int32_t idHashCode, bool hero) const;

    UpgradeTables _upgradeTables;
};
