// GameOptionsManager: the blackboard on which screens and scenes leave each other the choices and results
// of the moment (the level about to be played and how, how the last match ended, the chests being opened,
// the item awaiting purchase). A data-asset singleton (Instance()): a copy of "Singletons/GameOptionsManager"
// when that asset exists, else a fresh one; it lives until the application ends and nothing of it is saved.
//
// Main thread only. The values are plain: setting one has no side effect.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "gamedata/ObjectConfigKinds.h"
#include "gamedata/ContentTypes.h"
#include "gamedata/StoreData.h"
#include "content/levels/LevelInfo.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ScriptableSingleton.h"
#include "engine/core/ServicesManager.h"

enum class ChestType : int32_t { PVP = 0, Participant = 1, Free = 2, Tutorial = 3, Store = 4 };

class GameOptionsManager : public CobbalEngine::Core::ScriptableSingleton<GameOptionsManager> {
    RT_OBJECT(GameOptionsManager, CobbalEngine::Core::ScriptableSingleton<GameOptionsManager>,
              "GameOptionsManager")
public:
    enum class GameOverType : int32_t { Won = 0, Lost = 1, Draw = 2 };

    // Registers the singleton's accessor with the singletons provider; once, before the first scene.
    static void RegisterResolveInstanceMethod() { RegisterResolveInstance(); }

    // First: a campaign or tutorial level rather than a PvP arena. Second (with the first): played against
    // an AI as a PvP-style match.
    std::pair<bool, bool> PvE{false, false};
    rt::Ref<PlayerConfig> RemotePlayerConfig;  // the opponent hero's configuration
    bool HiddenChapter = false;
    // Campaign level id, arena id or tutorial level id; -1 once a finished match hands over to its result.
    int32_t LevelId = 0;
    rt::Ref<::LevelInfo> LevelInfo;
    int32_t PreviousLevelId = 0;
    bool PreviousLevelJustCompleted = false;
    int32_t ChapterIndex = 0;  // 0 for arenas, -1 for the first tutorial level launched at boot
    uint32_t TutorialCollectionId = 0;
    ::GameMode GameMode = ::GameMode::None;
    GameOverType GameOverResult = GameOverType::Won;
    std::string LossReasonText;
    int32_t TrophiesGained = 0;  // new trophy count minus old
    std::string CurrentChestId;
    std::string CurrentChestNameKey;
    std::vector<std::string> ChestsToOpen;
    ChestType ChestTypeToOpen = ChestType::PVP;
    std::vector<std::string> ChestsOpened;
    std::optional<ChestType> ChestTypeOpened;  // empty when rewards come from a mission, quest or achievement
    // Per campaign chapter, the horizontal scroll position of the campaign map.
    std::array<float, 4> WorldMapPositionX{4000, 4000, 4000, 4000};
    std::vector<int32_t> AllUnlockedCardsBeforeChest;  // id hashes of the cards, then the heroes
    std::shared_ptr<IPurchasable> ItemToBuy;
    std::vector<std::vector<RewardsManager::RewardStack>> RewardsStacks;
    std::vector<std::pair<std::string, int32_t>> MatchResultRewards;  // (reward id, amount)
    std::string NewPvpChest;                                          // empty when none
    std::map<std::string, rt::Json> AnalyticsServiceGameParameters;
    int32_t LocalPlayerScore = 0;

    bool PvP() const { return !PvE.first; }
    // True while the first-time tutorial runs: the player-resources service's current chapter is below 0
    // and the hidden chapter is not shown. Asks the service on every read.
    bool IsFTUETutorial() const;

    // Snapshot of what the player owns before a chest or reward grant: the id hashes of the unlocked cards,
    // then of the unlocked heroes, each in the player-resources service's order (nothing for a list the
    // service does not have). Replaces the last snapshot. A template so that the owned-card records need
    // only be complete where a grant takes the snapshot.
    template <class Resources = CobbalEngine::Core::IPlayerResourcesManager>
    void KeepAllUnlockedCardsBeforeChest() {
        AllUnlockedCardsBeforeChest.clear();
        if (Resources* resources = CobbalEngine::Core::ServicesManager::Get<Resources>())
            KeepAllUnlockedCardsBeforeChest(*resources);
    }
    // The same snapshot from the given service.
    template <class Resources>
    void KeepAllUnlockedCardsBeforeChest(Resources& resources) {
        AllUnlockedCardsBeforeChest.clear();
        if (const auto* cards = resources.GetUnlockedGadgets())
            for (const auto& card : *cards) AllUnlockedCardsBeforeChest.push_back(card.m_idHashCode);
        if (const auto* heroes = resources.GetUnlockedHeroes())
            for (const auto& hero : *heroes) AllUnlockedCardsBeforeChest.push_back(hero.m_idHashCode);
    }

    // Only the map positions are authored in the singleton's asset.
    template <class V>
    void Reflect(V& v) {
        BaseScriptableSingleton::Reflect(v);
        v("WorldMapPositionX", WorldMapPositionX);
    }
};
