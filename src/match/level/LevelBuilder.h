// LevelBuilder: the level of one match. It chooses the level the server names (campaign, arena, tutorial
// or hidden chapter), reads its layout, and builds from it the items the match plays on: platforms and
// collider areas (owned here, borrowed by the pathfinding graph it also keeps), no-action areas, laser doors,
// blocking tiles, goal zones, cannon trigger areas, fog, lock zones, water and tutorial trigger areas, with
// their zone visuals from the level view. Topology events switch groups of those items on and off here; a
// change that the paths depend on is reported to onTopologyChanged. Layout errors are logged and refused.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "gamedata/GameAreas.h"
#include "gamedata/LevelZone.h"
#include "gamedata/PlayAreas.h"
#include "match/controller/MatchViews.h"
#include "match/level/Level.h"
#include "match/level/Platform.h"
#include "match/pathfinding/GraphManager.h"
#include "net/simulation/SimulationEvents.h"

class LevelInfo;
class ChapterInfo;

namespace ProjectVantor::Match {

// A tutorial trigger area of the level.
struct TutorialTriggerAreaGame {
    uint16_t _groupId = 0;
    rt::Vector2 _center;
    rt::Vector2 _halfExtends;
    // Inside the box of the centre and half extents each enlarged by 0.0001, borders included.
    bool Contains(rt::Vector2 point) const;
};

class LevelBuilder {
public:
    struct SinglePlatform2DGroup {
        GameLevels::Editor::Platform m_levelEditorPlatform;
        Platform2D* m_platform2D = nullptr;
    };

    explicit LevelBuilder(std::function<void()> onTopologyChanged);
    LevelBuilder(const LevelBuilder&) = delete;
    LevelBuilder& operator=(const LevelBuilder&) = delete;

    // Where the zone visuals and platform feedback come from; never null.
    void SetView(IMatchLevelView& view) { _levelView = &view; }

    // The level the server names: pve = (not PvP, against the bot); a negative chapter is a tutorial level
    // (from tutorialChapter when given, else the tutorial manager's current collection). Null, with an error
    // logged, when it does not exist. Sets isTutorialLevel unless the level is of the hidden chapter.
    LevelInfo* ChooseLevel(std::pair<bool, bool> pve, int32_t chapterIndex, int32_t levelId,
                           const std::function<ChapterInfo*()>& tutorialChapter, bool& isTutorialLevel);
    // Reads the level's layout into CurrentLevel; false, with an error logged, when it cannot be read.
    bool ReadLayout(const LevelInfo& info);
    // Builds every item of CurrentLevel (the graph starts again).
    void BuildLevelItems();
    // The end cells of each blocking wall take the sprite of the walls that touch them (once the level's
    // art is there).
    void JoinBlockingTiles();

    // Topology events.
    void RemovePlatforms2D(uint16_t groupId);
    void EnablePlatforms2D(uint16_t groupId);
    void RemoveColliderAreas(const Messages::RemoveColliderAreasEvent& event);
    void EnableNoActionAreas(const Messages::EnableNoActionAreasEvent& event);
    void RemoveNoActionAreas(const Messages::RemoveNoActionAreasEvent& event);
    void EnableGoalZones(const Messages::EnableGoalZonesEvent& event);
    void RemoveGoalZones();
    // Highlights the group's trigger areas once per event (a lasting event comes every frame); true when it
    // did now.
    bool EnableCannonTriggerAreas(const Messages::EnableCannonTriggerAreasEvent& event);
    void RemoveCannonTriggerAreas(uint16_t groupId) { _cannonTriggerAreaGroupIDDict.erase(groupId); }
    void RemoveFogBlocker(const Messages::RemoveFogBlockerEvent& event);
    // The next auto-lock zone becomes a wall and a no-card area when the event counts the zones left; the
    // zone locked, if any.
    std::optional<LevelZone> LockZone(const Messages::LockZoneEvent& event);
    // Walls and platforms that spawned objects bring and take away.
    void AddCreatedWallOrPlatform(Platform1D* platform, Layers::Layer layer);
    void RemoveCreatedWallOrPlatform(Platform1D* platform, Layers::Layer layer);

    // The blocking tiles turn opaque by the distance of the nearest of these objects.
    void UpdateBlockingTilesOpacity(const std::vector<IObjectView*>& enablers);
    void BrowseAllPlatforms(const std::function<void(Platform&)>& action);
    // The graph over the platforms starts again (before a platform or area it borrows goes).
    void ResetGraph() { _graphManager.Reset(); }

    const std::optional<GameLevels::Editor::Level>& CurrentLevel() const { return _currentLevel; }
    void SetCurrentLevel(GameLevels::Editor::Level level) { _currentLevel = std::move(level); }
    GraphManager& Graph() { return _graphManager; }
    const GraphManager& Graph() const { return _graphManager; }
    const std::vector<Platform1D*>& Platforms1D() const { return _allPlatforms1D; }
    const std::vector<Platform1D*>& CreatedWalls() const { return _allCreatedWalls; }
    const std::vector<Platform2D*>& Platforms2D() const { return _allPlatforms2D; }
    const std::vector<ColliderArea*>& ColliderAreas() const { return _allColliderAreas; }
    const std::vector<DataCommon::NoActionArea>& NoActionAreas() const { return _allNoActionAreas; }
    const std::vector<LaserDoor>& LaserDoors() const { return _allLaserDoors; }
    const std::vector<BlockingTile>& BlockingTiles() const { return _allBlockingTiles; }
    const std::vector<GoalZone>& GoalZones() const { return _allGoalZones; }
    const std::vector<LevelZone>& LevelZones() const { return _levelZones; }
    const std::vector<LevelZone>& AutoLockZones() const { return _autoLockZones; }
    const std::vector<TutorialTriggerAreaGame>& TutorialTriggerAreas() const { return _tutorialTriggerAreas; }
    const std::vector<WaterAreaGame>& WaterAreas() const { return _waterAreas; }
    const std::unordered_map<uint16_t, std::vector<SinglePlatform2DGroup>>& Platforms2DGroupIDDict() const {
        return _platforms2DGroupIDDict;
    }
    const std::unordered_map<uint16_t, std::vector<CannonTriggerAreaGame>>& CannonTriggerAreaGroupIDDict()
        const {
        return _cannonTriggerAreaGroupIDDict;
    }
    const std::unordered_map<uint16_t, std::vector<std::shared_ptr<IZoneVisual>>>& FogBlockersIDDict() const {
        return _fogBlockersIDDict;
    }
    size_t NoActionAreaVisualCount() const { return _noPlayerAreasDict.size() + _noCardAreasDict.size(); }

private:
    void AddNoActionArea(const DataCommon::NoActionArea& area, bool grouped);
    void RemoveNoActionArea(const DataCommon::NoActionArea& area);
    void AddLaserDoor(const GameLevels::Editor::Platform& platform);
    void AddBlockingTile(const GameLevels::Editor::Platform& platform);
    void AddPlatform2D(const GameLevels::Editor::Platform& platform);
    // Gives a platform with geometry its marker and glow from the level view, once.
    void AttachPlatformFeedback(Platform& platform);

    std::function<void()> _onTopologyChanged;
    IMatchLevelView* _levelView;
    std::optional<GameLevels::Editor::Level> _currentLevel;
    GraphManager _graphManager;

    // Platforms and areas are owned here and referenced by the lists the pathfinding reads.
    std::vector<std::unique_ptr<Platform>> _ownedPlatforms;
    std::vector<std::unique_ptr<ColliderArea>> _ownedColliderAreas;
    std::vector<Platform1D*> _allPlatforms1D, _allCreatedWalls;
    std::vector<Platform2D*> _allPlatforms2D;
    std::unordered_map<uint16_t, std::vector<SinglePlatform2DGroup>> _platforms2DGroupIDDict;
    std::vector<ColliderArea*> _allColliderAreas;
    std::unordered_map<int32_t, std::vector<ColliderArea*>> _colliderAreasGroupIDDict;
    std::vector<DataCommon::NoActionArea> _allNoActionAreas;
    std::unordered_map<int32_t, std::vector<DataCommon::NoActionArea>> _noActionAreaGroupIDDict;
    std::vector<LaserDoor> _allLaserDoors;
    std::unordered_map<int32_t, std::vector<LaserDoor>> _laserDoorGroupIDDict;
    std::vector<BlockingTile> _allBlockingTiles;
    std::unordered_map<int32_t, std::vector<BlockingTile>> _blockingTileGroupIDDict;
    std::vector<GoalZone> _allGoalZones;
    std::unordered_map<int32_t, std::vector<GoalZone>> _goalZoneGroupIDDict;
    std::unordered_map<uint16_t, std::vector<CannonTriggerAreaGame>> _cannonTriggerAreaGroupIDDict;
    std::unordered_map<uint16_t, std::vector<std::shared_ptr<IZoneVisual>>> _fogBlockersIDDict;
    std::vector<LevelZone> _autoLockZones;
    std::vector<WaterAreaGame> _waterAreas;
    std::vector<TutorialTriggerAreaGame> _tutorialTriggerAreas;
    std::vector<LevelZone> _levelZones;
    std::vector<std::pair<DataCommon::NoActionArea, std::shared_ptr<IZoneVisual>>> _noPlayerAreasDict,
        _noCardAreasDict;
    std::vector<std::pair<GoalZone, std::shared_ptr<IZoneVisual>>> _goalZonesDict;
    std::vector<std::pair<LaserDoor, std::shared_ptr<IZoneVisual>>> _laserDoorDict;
    std::vector<std::pair<BlockingTile, std::vector<std::shared_ptr<IZoneVisual>>>> _blockingTileDict;
    std::vector<std::shared_ptr<IZoneVisual>> _cannonHighlights;
    std::set<std::pair<uint16_t, uint32_t>> _cannonHighlightsShown;  // group, start-time bits
};

}  // namespace ProjectVantor::Match
