/*
 * Chooses a match's level, reads its layout, builds platforms, areas and visuals from it, and
 * changes them as events arrive. ReadLayout must succeed before BuildLevelItems, which
 * dereferences _currentLevel; JoinBlockingTiles needs the parts that building creates. An item may
 * sit in a flat list of active items, a dictionary by group for removal and a list pairing it with
 * its visual, and removal has to clear each of them. Platforms and collider areas built here
 * belong to the _owned lists, while the other lists hold raw pointers to them.
 */
#include "match/level/LevelBuilder.h"

#include <fmt/format.h>
#include <algorithm>
#include <bit>
#include <cmath>

#include "content/levels/ChapterInfo.h"
#include "content/levels/GameOptionsManager.h"
#include "content/levels/LevelInfo.h"
#include "engine/core/IAssetManager.h"
#include "engine/core/ITutorialManager.h"
#include "engine/core/LoadingTimesTools.h"
#include "engine/core/ServicesManager.h"
#include "engine/debugging/Debug.h"
#include "gamedata/CommonDictionariesUtils.h"
#include "tutorialdefinitions/TutorialCollection.h"

namespace ProjectVantor::Match {

using CobbalEngine::Debug;
using CobbalEngine::Core::ServicesManager;
namespace Core = CobbalEngine::Core;
namespace Editor = GameLevels::Editor;
using DataCommon::NoActionArea;
using AreaType = DataCommon::NoActionArea::Type;

namespace {
// These prefixes go into the dictionary key of a group, so adding and removing must use the same
// one. This one marks no-card areas derived from walls, as opposed to those listed in the layout.
constexpr const char* kNoCardPrefix = "NoCardAreaGeneratedByPlatform";
constexpr const char* kLaserDoorPrefix = "LaserDoor";
constexpr const char* kBlockingTilePrefix = "BlockingTile";
constexpr const char* kGoalZonePrefix = "GoalZone";

// Events carry Mathematics::Vector2 while the geometry here uses rt::Vector2; the goal-zone event
// is the one that needs this.
rt::Vector2 Rt(Mathematics::Vector2 v) {
    return {v.x, v.y};
}
rt::Vector2 CenterOf(const Editor::Platform& p) {
    return {p.m_centerX, p.m_centerY};
}
// Converts to float before halving, so odd sizes keep their half: a width of 3 gives 1.5, where
// integer division would give 1.
rt::Vector2 HalfOf(int32_t w, int32_t h) {
    return {static_cast<float>(w) * 0.5f, static_cast<float>(h) * 0.5f};
}
// Accepts any keyword that contains the text, so a new wall variant is picked up by its name.
// IsBlockingTile compares the whole keyword, and a new blocking variant has to be added there.
bool IsWall(const Editor::Platform& p) {
    return p.m_type.ToString().find("WallTile") != std::string::npos;
}
bool IsDoor(const Editor::Platform& p) {
    return p.m_tilename.find("Door") != std::string::npos;
}
bool IsBlockingTile(const Editor::Platform& p) {
    const std::string k = p.m_type.ToString();
    return k == "BlockingTile" || k == "BlockingTile_NoPathFinding";
}
// Removes a single match, so of two equal entries one stays. Callers run it once per item of a
// group, which takes equal entries out one by one. A value that is not in the list is no error.
template <class T>
void EraseFirstEqual(std::vector<T>& list, const T& value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) list.erase(it);
}

// Used when ChooseLevel is given no tutorialChapter function. A missing service, collection or
// chapter gives null, which ChooseLevel then reports as a missing chapter.
ChapterInfo* CurrentTutorialChapter() {
    auto* tutorials = ServicesManager::Get<Core::ITutorialManager>();
    TutorialCollection* collection = tutorials ? tutorials->GetCurrentTutorialCollection() : nullptr;
    return collection ? collection->m_chapterInfo.Get() : nullptr;
}
// Gives _levelView a valid target from construction on, so the building code can call it without a
// null check. The one static object is shared by all builders.
IMatchLevelView& NoLevelView() {
    static IMatchLevelView none;
    return none;
}
}  // namespace

bool TutorialTriggerAreaGame::Contains(rt::Vector2 p) const {
    // Slack at the border, so that a point on the edge still counts after float rounding: with
    // centre 0 and half extent 2, x = 2.00005 is inside and x = 2.001 is outside.
    constexpr float e = 0.0001f;
    return p.x >= _center.x - _halfExtends.x - e && p.x <= _center.x + _halfExtends.x + e &&
           p.y >= _center.y - _halfExtends.y - e && p.y <= _center.y + _halfExtends.y + e;
}

LevelBuilder::LevelBuilder(std::function<void()> onTopologyChanged)
    : _onTopologyChanged(std::move(onTopologyChanged)), _levelView(&NoLevelView()) {
    // Calling an empty std::function throws, so a function that does nothing takes its place and
    // the methods below can call it unchecked.
    if (!_onTopologyChanged) _onTopologyChanged = [] {};
}

// Tries the hidden chapter first, then tutorial or campaign, then the arena, and returns null with
// a logged reason when the level is missing. isTutorialLevel is written only once the hidden
// chapter is ruled out, so the caller has to initialise it.
LevelInfo* LevelBuilder::ChooseLevel(std::pair<bool, bool> pve, int32_t chapterIndex, int32_t levelId,
                                     const std::function<ChapterInfo*()>& tutorialChapter,
                                     bool& isTutorialLevel) {
    auto* assets = ServicesManager::Get<Core::IAssetManager>();
    // Takes a zero-based index. Where a raw levelId is passed, 1 is subtracted after widening to
    // 64 bits, so even the smallest id cannot overflow; it becomes a negative index that is
    // rejected below. An empty slot in the list counts as missing.
    auto entry = [&](ChapterInfo* chapter, int64_t index) -> LevelInfo* {
        if (!chapter) {
            Debug::LogError(fmt::format("Level construction: no chapter for level {} of chapter {}", levelId,
                                        chapterIndex));
            return nullptr;
        }
        const auto& list = chapter->ListLevelInfos();
        if (index < 0 || index >= static_cast<int64_t>(list.size()) || !list[index]) {
            Debug::LogError(fmt::format("Level construction: level {} of chapter {} is not in its level list",
                                        levelId, chapterIndex));
            return nullptr;
        }
        return list[index].Get();
    };
    // Choosing the level ends the wait since the launch, also when the level is missing: a start left
    // running would be taken for the next launch's.
    using Timers = ProjectVantor::Services::LoadingTimesTools;
    GameOptionsManager* options = GameOptionsManager::Instance();
    if (options && options->HiddenChapter) {
        LevelInfo* info =
            entry(assets ? assets->GetHiddenChapterInfos() : nullptr, static_cast<int64_t>(levelId) - 1);
        Timers::StopTimer(Timers::LoadingID::LAUNCH_PVE);
        return info;
    }
    // A negative chapter index marks a tutorial. Handling it first also keeps negative values away
    // from chapters[chapterIndex] below, where only the upper bound is checked.
    isTutorialLevel = chapterIndex < 0;
    // Only the pair (true, false) leads to a campaign level; (false, false), (false, true) and
    // (true, true) lead to the arena. A negative chapter index overrides the pair.
    const bool singleOpponent = !pve.first || pve.second;
    if (!singleOpponent || isTutorialLevel) {
        auto campaignLevel = [&]() -> LevelInfo* {
            if (isTutorialLevel)
                return entry(tutorialChapter ? tutorialChapter() : CurrentTutorialChapter(),
                             static_cast<int64_t>(levelId) - 1);
            std::vector<ChapterInfo*> chapters =
                assets ? assets->GetChaptersInfo() : std::vector<ChapterInfo*>{};
            if (chapterIndex >= static_cast<int32_t>(chapters.size())) {
                Debug::LogError(fmt::format("Level construction: chapter {} does not exist", chapterIndex));
                return nullptr;
            }
            // Reduces the id to a place from 1 to 15 in its chapter: 17 gives 2, and 30 gives 0,
            // which is lifted to 15 and so index 14. Negative remainders are lifted into the same
            // range.
            int32_t n = levelId % 15;
            if (n <= 0) n += 15;
            return entry(chapters[chapterIndex], n - 1);
        };
        LevelInfo* info = campaignLevel();
        Timers::StopTimer(Timers::LoadingID::LAUNCH_PVE);
        return info;
    }
    LevelInfo* info = assets ? assets->GetPVPLevelInfo(levelId) : nullptr;
    if (!info) Debug::LogError(fmt::format("Level construction: arena level {} does not exist", levelId));
    Timers::StopTimer(Timers::LoadingID::MATCHMAKING);
    return info;
}
// _currentLevel is replaced only after a successful parse, so on false it still holds whatever it
// held before. The caller must check the result before building.
bool LevelBuilder::ReadLayout(const LevelInfo& info) {
    const rt::TextAsset* text = info.LevelJson().Get();
    std::string error;
    std::vector<std::string> warnings;
    // A missing text asset and a failed parse both end as nullopt. Only Parse fills error, so the
    // log below picks its own wording for the missing text.
    std::optional<Editor::Level> level =
        text ? Editor::Level::Parse(text->text(), &error, &warnings) : std::nullopt;
    if (!level) {
        Debug::LogError(fmt::format("Level construction: the layout of level {} cannot be read: {}",
                                    info.LevelId(), text ? error : "no layout text"));
        return false;
    }
    for (const std::string& w : warnings) Debug::LogWarning("Level layout: " + w);
    _currentLevel = std::move(*level);
    return true;
}

// Tells the end parts of each blocking tile on which sides another blocking tile touches them. The
// positions come from the visuals, so this has to run after the parts exist; parts that report no
// cell position are passed over.
void LevelBuilder::JoinBlockingTiles() {
    for (auto& [tile, parts] : _blockingTileDict) {
        const size_t n = parts.size();
        for (size_t k = 0; k < n; ++k) {
            // Looks at the first and last part only: of four parts these are k = 0 and k = 3, and
            // a single part is handled once.
            if (k != 0 && k + 1 != n) continue;
            rt::Vector2 p;
            if (!parts[k] || !parts[k]->CellPosition(p)) continue;
            bool left = false, right = false, up = false, down = false;
            for (auto& [otherTile, otherParts] : _blockingTileDict) {
                // Compares addresses, not values, so a tile skips just its own parts, and an equal
                // tile elsewhere in the list still counts as a neighbour.
                if (&otherParts == &parts) continue;
                for (auto& other : otherParts) {
                    rt::Vector2 o;
                    if (!other || !other->CellPosition(o)) continue;
                    // A neighbour sits exactly one unit away on one axis and level on the other: p
                    // = (3, 5) and o = (4, 5) set right. The flags collect over all other parts,
                    // so a corner can report two sides.
                    right |= p.x == o.x - 1 && p.y == o.y;
                    left |= p.x == o.x + 1 && p.y == o.y;
                    up |= p.y == o.y - 1 && p.x == o.x;
                    down |= p.y == o.y + 1 && p.x == o.x;
                }
            }
            if (left || right || up || down) parts[k]->DetermineBlockingTileJunction(left, right, up, down);
        }
    }
}

// Serves both the first build and a group enabled later. _levelZones has to be filled beforehand,
// because it goes into the platform's constructor.
void LevelBuilder::AddPlatform2D(const Editor::Platform& p) {
    const bool walkable = p.m_platformType == Editor::PlatformType::Platform2D;
    auto platform = std::make_unique<Platform2D>(
        CenterOf(p), rt::Vector2{static_cast<float>(p.m_width), static_cast<float>(p.m_height)}, 0, walkable,
        _levelZones);
    // Taken before the move below empties the unique_ptr. The pointer stays valid when
    // _ownedPlatforms grows, since only the owner moves and not the platform.
    Platform2D* raw = platform.get();
    AttachPlatformFeedback(*raw);
    _ownedPlatforms.push_back(std::move(platform));
    if (p.m_groupID != 0) _platforms2DGroupIDDict[p.m_groupID].push_back({p, raw});
    _allPlatforms2D.push_back(raw);
}
// Skips a platform that already has feedback, so a second call does not replace it, and one
// without geometry.
void LevelBuilder::AttachPlatformFeedback(Platform& platform) {
    if (!platform.HasGeometry() || platform.AccessibilityFeedback()) return;
    platform.SetAccessibilityFeedback(_levelView->CreatePlatformFeedback(platform));
}
// The caller decides whether the area can be found by group. Both callers pass true exactly when
// the group id is nonzero.
void LevelBuilder::AddNoActionArea(const NoActionArea& area, bool grouped) {
    if (grouped) _noActionAreaGroupIDDict[area.DictionaryKey()].push_back(area);
    _allNoActionAreas.push_back(area);
}
// Only the list of visuals depends on the view: when it returns none, the door still enters the
// active list and, with a nonzero group, the group dictionary.
void LevelBuilder::AddLaserDoor(const Editor::Platform& p) {
    LaserDoor door(CenterOf(p), HalfOf(p.m_width, p.m_height), p.m_groupID, kLaserDoorPrefix);
    if (p.m_groupID != 0) _laserDoorGroupIDDict[door.DictionaryKey()].push_back(door);
    if (auto visual = _levelView->CreateZoneVisual(ZoneVisualKind::LaserDoor, door.Center(),
                                                     door.HalfExtends(), door.GroupId()))
        _laserDoorDict.push_back({door, visual});
    _allLaserDoors.push_back(door);
}
void LevelBuilder::AddBlockingTile(const Editor::Platform& p) {
    BlockingTile tile(CenterOf(p), HalfOf(p.m_width, p.m_height), p.m_groupID, kBlockingTilePrefix);
    if (p.m_groupID != 0) _blockingTileGroupIDDict[tile.DictionaryKey()].push_back(tile);
    std::vector<std::shared_ptr<IZoneVisual>> parts;
    // One part per tile along the longer side, so a 1 by 5 tile gets five. The clamp turns
    // negative sizes into no parts and limits a huge layout value to 4096. Each part receives the
    // centre of the whole tile, which leaves its placement to the view.
    const int32_t count = std::clamp(std::max(p.m_width, p.m_height), 0, 4096);
    for (int32_t k = 0; k < count; ++k)
        if (auto part = _levelView->CreateZoneVisual(ZoneVisualKind::BlockingTilePart, tile.Center(),
                                                       tile.HalfExtends(), tile.GroupId()))
            parts.push_back(std::move(part));
    _blockingTileDict.push_back({tile, std::move(parts)});
    _allBlockingTiles.push_back(tile);
}
void LevelBuilder::BuildLevelItems() {
    // The graph is reset before any platform list is emptied, the same order that the methods
    // removing platforms or collider areas follow.
    _graphManager.Reset();
    _allPlatforms1D.clear(), _allCreatedWalls.clear(), _allPlatforms2D.clear(), _allNoActionAreas.clear();
    _allLaserDoors.clear(), _allBlockingTiles.clear(), _autoLockZones.clear(), _tutorialTriggerAreas.clear();
    _levelZones.clear(), _waterAreas.clear();
    const Editor::Level& level = *_currentLevel;
    // Pointers into _currentLevel, valid because the layout is const here and its lists do not
    // change during the build. Collecting them first lets the passes below run over all zones at
    // once.
    std::vector<const Editor::Platform*> platforms;
    std::vector<const Editor::NoActionArea*> areas;
    for (const Editor::Zone& zone : level.m_listZones) {
        for (const auto& p : zone.m_listPlatforms) platforms.push_back(&p);
        for (const auto& a : zone.m_listNoActionAreas) areas.push_back(&a);
        const rt::Vector2 pos{static_cast<float>(zone.m_zonePosition.x),
                              static_cast<float>(zone.m_zonePosition.y)};
        const rt::Vector2 size{static_cast<float>(zone.m_zoneSize.x), static_cast<float>(zone.m_zoneSize.y)};
        // All zones are entered before the first platform is made, since every platform
        // constructor below receives _levelZones.
        _levelZones.emplace_back(pos + size / 2, size / 2);
    }
    for (const Editor::Platform* p : platforms) {
        switch (p->m_platformType) {
            case Editor::PlatformType::Platform2D:
            case Editor::PlatformType::Platform2D_NoPathFinding:
                AddPlatform2D(*p);
                break;
            case Editor::PlatformType::Platform1D:
            case Editor::PlatformType::Platform1D_NoPathFinding: {
                // A 1D platform is the top edge of its record, given relative to the centre: 4
                // wide and 1 high runs from (-2, 0.5) to (2, 0.5).
                const float hw = static_cast<float>(p->m_width) / 2, hh = static_cast<float>(p->m_height) / 2;
                auto platform = std::make_unique<Platform1D>(
                    CenterOf(*p), rt::Vector2{-hw, hh}, rt::Vector2{hw, hh}, Layers::Layer::PLATFORM, 0,
                    p->m_platformType == Editor::PlatformType::Platform1D, _levelZones);
                AttachPlatformFeedback(*platform);
                _allPlatforms1D.push_back(platform.get());
                _ownedPlatforms.push_back(std::move(platform));
                break;
            }
            // An unknown kind creates no platform, but the record still goes through the wall,
            // door and blocking-tile tests further down.
            default:
                break;
        }
    }
    for (const Editor::NoActionArea* a : areas) {
        const auto type = a->m_noActionAreaType;
        NoActionArea area({a->m_centerX, a->m_centerY}, HalfOf(a->m_width, a->m_height), type, a->m_groupID,
                          "");
        if (a->m_groupID != 0) {
            _noActionAreaGroupIDDict[area.DictionaryKey()].push_back(area);
            // Among the grouped no-card areas only group 6 gets a visual; the others are entered
            // without one.
            if (a->m_groupID == 6 && type == AreaType::NoCardArea)
                if (auto v = _levelView->CreateZoneVisual(ZoneVisualKind::NoCardArea, area.Center(),
                                                            area.HalfExtends(), a->m_groupID))
                    _noCardAreasDict.push_back({area, v});
        }
        if (type == AreaType::NoPlayerArea) {
            if (auto v = _levelView->CreateZoneVisual(ZoneVisualKind::NoHeroArea, area.Center(),
                                                        area.HalfExtends(), a->m_groupID))
                _noPlayerAreasDict.push_back({area, v});
            // The collider takes the full size, while the area and its visual take half extents;
            // passing one for the other would double or halve the region.
            auto collider = std::make_unique<ColliderArea>(
                Layers::Layer::NOPLAYERAREA,
                ColliderInfo(ColliderShape::Box,
                             {static_cast<float>(a->m_width), static_cast<float>(a->m_height)}, 0, {0, 0}),
                area.Center(), a->m_groupID);
            // Only grouped colliders can be found by RemoveColliderAreas; an ungrouped one stays
            // in the active list.
            if (a->m_groupID != 0)
                _colliderAreasGroupIDDict[collider->DictionaryKey()].push_back(collider.get());
            _allColliderAreas.push_back(collider.get());
            _ownedColliderAreas.push_back(std::move(collider));
        }
        _allNoActionAreas.push_back(area);
    }
    // The three tests are independent, so one record may pass several of them. The areas made from
    // walls follow the layout's own areas in _allNoActionAreas.
    for (const Editor::Platform* p : platforms) {
        if (IsWall(*p))
            AddNoActionArea(NoActionArea(CenterOf(*p), HalfOf(p->m_width, p->m_height), AreaType::NoCardArea,
                                         p->m_groupID, p->m_groupID != 0 ? kNoCardPrefix : ""),
                            p->m_groupID != 0);
        if (IsDoor(*p)) AddLaserDoor(*p);
        if (IsBlockingTile(*p)) AddBlockingTile(*p);
    }
    for (const Editor::Zone& zone : level.m_listZones) {
        // Only the geometry is stored here, by group; the highlights are created when
        // EnableCannonTriggerAreas names the group.
        for (const auto& c : zone.m_listCannonTriggerAreas)
            if (c.m_groupID != 0)
                _cannonTriggerAreaGroupIDDict[c.m_groupID].emplace_back(
                    c.m_centerX, c.m_centerY, static_cast<float>(c.m_width) * 0.5f,
                    static_cast<float>(c.m_height) * 0.5f);
        for (const auto& w : zone.m_listWaterAreas)
            _waterAreas.emplace_back(w.m_centerX, w.m_centerY, static_cast<float>(w.m_width) * 0.5f,
                                     static_cast<float>(w.m_height) * 0.5f);
    }
    for (const Editor::Zone& zone : level.m_listZones) {
        for (const auto& f : zone.m_listFogBlockers) {
            // Each tile of the rectangle gets one fog visual; absurd sizes are level data errors.
            const int32_t w = std::clamp(f.m_width, 0, 1024), h = std::clamp(f.m_height, 0, 1024);
            for (int32_t dx = 0; dx < w; ++dx)
                for (int32_t dy = 0; dy < h; ++dy) {
                    const rt::Vector2 c{static_cast<float>(f.m_posX + dx) + 0.5f,
                                        static_cast<float>(f.m_posY + dy) + 0.5f};
                    auto v = _levelView->CreateZoneVisual(ZoneVisualKind::FogBlocker, c, {0.5f, 0.5f},
                                                            f.m_groupID);
                    // A null visual is stored as well, which is why RemoveFogBlocker tests each
                    // entry before destroying it.
                    if (f.m_groupID != 0) _fogBlockersIDDict[f.m_groupID].push_back(v);
                }
        }
    }
    for (const Editor::Zone& zone : level.m_listZones) {
        for (const auto& z : zone.m_listAutoLockZones) {
            LevelZone lock({z.m_centerX, z.m_centerY}, HalfOf(z.m_width, z.m_height));
            // Turns the index from 1 into a list position, with 0 read as 1. Zones read with
            // indices 2 and then 1 still end in order: the first is appended with a warning, the
            // second is inserted in front of it.
            size_t at = z.m_index >= 1 ? z.m_index - 1u : 0u;
            if (at > _autoLockZones.size()) {
                Debug::LogWarning(
                    fmt::format("Level layout: auto-lock zone index {} follows {} zones; appended", z.m_index,
                                _autoLockZones.size()));
                at = _autoLockZones.size();
            }
            _autoLockZones.insert(_autoLockZones.begin() + static_cast<long>(at), lock);
        }
        for (const auto& t : zone.m_listTutorialTriggerAreas)
            _tutorialTriggerAreas.push_back(
                {t.m_groupID, {t.m_centerX, t.m_centerY}, HalfOf(t.m_width, t.m_height)});
    }
}
// Builds the group from the layout records, so a removed group can be brought back. The dictionary
// test runs once before the loops, because AddPlatform2D fills the very entry it looks for; tested
// per record, it would stop after the group's first platform.
void LevelBuilder::EnablePlatforms2D(uint16_t groupId) {
    if (groupId == 0 || _platforms2DGroupIDDict.contains(groupId) || !_currentLevel) return;
    for (const Editor::Zone& zone : _currentLevel->m_listZones) {
        for (const Editor::Platform& p : zone.m_listPlatforms) {
            if (p.m_groupID != groupId) continue;
            if (p.m_platformType == Editor::PlatformType::Platform2D ||
                p.m_platformType == Editor::PlatformType::Platform2D_NoPathFinding)
                AddPlatform2D(p);
            if (IsWall(p))
                AddNoActionArea(NoActionArea(CenterOf(p), HalfOf(p.m_width, p.m_height), AreaType::NoCardArea,
                                             p.m_groupID, kNoCardPrefix),
                                true);
            if (IsDoor(p)) AddLaserDoor(p);
            if (IsBlockingTile(p)) AddBlockingTile(p);
        }
    }
    _levelView->EnablePlatforms2D(static_cast<uint8_t>(groupId));
    // Called once, after the whole group is in place, so the listener does not see a half-built
    // group.
    _onTopologyChanged();
}
// The action must not add or remove platforms: the loops run over the member lists themselves, and
// a change would invalidate their iterators.
void LevelBuilder::BrowseAllPlatforms(const std::function<void(Platform&)>& action) {
    for (Platform1D* p : _allPlatforms1D) action(*p);
    for (Platform1D* p : _allCreatedWalls) action(*p);
    for (Platform2D* p : _allPlatforms2D) action(*p);
}
// Finds the smallest distance from an enabler to a blocking tile and gives that one value to every
// part, so all blocking tiles react together and not each to its own distance.
void LevelBuilder::UpdateBlockingTilesOpacity(const std::vector<IObjectView*>& enablers) {
    if (_blockingTileDict.empty()) return;
    // The largest finite float, so the first measured distance replaces it. With no enablers the
    // parts receive this value.
    float d = 3.4028235e38f;
    for (const BlockingTile& tile : _allBlockingTiles) {
        const rt::Vector2 c = tile.Center(), h = tile.HalfExtends();
        const float left = c.x - h.x, right = c.x + h.x, bottom = c.y - h.y, top = c.y + h.y;
        if (top == 0) continue;
        for (IObjectView* enabler : enablers) {
            const rt::Vector2 p = enabler->Position();
            // The point of the rectangle nearest to the enabler: for a tile from (0, 0) to (2, 2),
            // an enabler at (5, 1) gives (2, 1) and a distance of 3.
            rt::Vector2 P{std::clamp(p.x, left, right), std::clamp(p.y, bottom, top)};
            // Inside the tile the nearest point would be the enabler itself, so the distance to
            // the centre is used: (1, 1.5) in that tile gives 0.5. The comparisons are strict, so
            // on the border the distance is 0.
            if (p.x > left && p.x < right && p.y > bottom && p.y < top) P = c;
            d = std::min(d, (P - p).Magnitude());
        }
    }
    for (auto& [tile, parts] : _blockingTileDict)
        for (auto& part : parts)
            if (part) part->TurnZoneOpaque(d);
}
// Takes away what the group brought in: its 2D platforms, laser doors, blocking tiles and the
// no-card areas of its walls. An unknown group returns before anything changes or the listener is
// called.
void LevelBuilder::RemovePlatforms2D(uint16_t g) {
    auto group = _platforms2DGroupIDDict.find(g);
    if (group == _platforms2DGroupIDDict.end()) return;
    _levelView->RemovePlatforms2D(static_cast<uint8_t>(g));
    _graphManager.Reset();
    for (SinglePlatform2DGroup& single : group->second) {
        // The order matters: the pointer leaves the active list, the platform is told to go, and
        // then erasing its owner frees it. After that m_platform2D dangles until the group is
        // erased below.
        std::erase(_allPlatforms2D, single.m_platform2D);
        single.m_platform2D->DestroyPlatform();
        std::erase_if(_ownedPlatforms, [&](const auto& owned) { return owned.get() == single.m_platform2D; });
    }
    _platforms2DGroupIDDict.erase(group);
    if (auto doors =
            _laserDoorGroupIDDict.find(CommonDictionariesUtils::GetDictionaryKey(g, kLaserDoorPrefix));
        doors != _laserDoorGroupIDDict.end()) {
        for (const LaserDoor& door : doors->second) {
            EraseFirstEqual(_allLaserDoors, door);
            std::erase_if(_laserDoorDict, [&](auto& kv) {
                // Doors are matched by value, since the lists hold copies. Destroy runs inside the
                // predicate because the visual is out of reach once its entry is erased.
                if (!(kv.first == door)) return false;
                if (kv.second) kv.second->Destroy();
                return true;
            });
        }
        _laserDoorGroupIDDict.erase(doors);
    }
    if (auto tiles =
            _blockingTileGroupIDDict.find(CommonDictionariesUtils::GetDictionaryKey(g, kBlockingTilePrefix));
        tiles != _blockingTileGroupIDDict.end()) {
        for (const BlockingTile& tile : tiles->second) {
            EraseFirstEqual(_allBlockingTiles, tile);
            std::erase_if(_blockingTileDict, [&](auto& kv) {
                if (!(kv.first == tile)) return false;
                for (auto& part : kv.second)
                    if (part) part->Destroy();
                return true;
            });
        }
        _blockingTileGroupIDDict.erase(tiles);
    }
    // Looks under the prefix of wall-made areas; the layout's own no-card areas are looked up by
    // RemoveNoActionAreas.
    if (auto areas = _noActionAreaGroupIDDict.find(
            CommonDictionariesUtils::GetDictionaryKey(AreaType::NoCardArea, g, kNoCardPrefix));
        areas != _noActionAreaGroupIDDict.end()) {
        // The list is moved out first, because erasing the entry would destroy it before the loop
        // could use it.
        const std::vector<NoActionArea> list = std::move(areas->second);
        _noActionAreaGroupIDDict.erase(areas);
        for (const NoActionArea& area : list) RemoveNoActionArea(area);
    }
    _onTopologyChanged();
}
// Removes the colliders only. The matching no-action areas and their visuals go through
// RemoveNoActionAreas, so clearing a no-player group completely takes both events.
void LevelBuilder::RemoveColliderAreas(const Messages::RemoveColliderAreasEvent& e) {
    const int32_t key =
        CommonDictionariesUtils::GetDictionaryKey(static_cast<Layers::Layer>(e.Layer()), e.GroupId());
    auto found = _colliderAreasGroupIDDict.find(key);
    if (found == _colliderAreasGroupIDDict.end()) return;
    _graphManager.Reset();
    for (ColliderArea* area : found->second) {
        std::erase(_allColliderAreas, area);
        std::erase_if(_ownedColliderAreas, [&](const auto& owned) { return owned.get() == area; });
    }
    _colliderAreasGroupIDDict.erase(found);
    _onTopologyChanged();
}
// Adds the layout's areas of one type and group that are not active yet. An area already in the
// group's list is skipped together with its collider and visual, so a repeated event adds nothing.
void LevelBuilder::EnableNoActionAreas(const Messages::EnableNoActionAreasEvent& e) {
    if (!_currentLevel) return;
    const auto t = static_cast<AreaType>(e.NoActionAreasType());
    const uint16_t g = e.NoActionAreasGroupID();
    for (const Editor::Zone& zone : _currentLevel->m_listZones) {
        for (const Editor::NoActionArea& a : zone.m_listNoActionAreas) {
            if (a.m_groupID != g || a.m_noActionAreaType != t) continue;
            NoActionArea area({a.m_centerX, a.m_centerY}, HalfOf(a.m_width, a.m_height), t, g, "");
            auto& list = _noActionAreaGroupIDDict[area.DictionaryKey()];
            if (std::find(list.begin(), list.end(), area) != list.end()) continue;
            list.push_back(area);
            if (t == AreaType::NoPlayerArea) {
                if (auto v = _levelView->CreateZoneVisual(ZoneVisualKind::NoHeroArea, area.Center(),
                                                            area.HalfExtends(), g))
                    _noPlayerAreasDict.push_back({area, v});
                auto collider = std::make_unique<ColliderArea>(
                    Layers::Layer::NOPLAYERAREA,
                    ColliderInfo(ColliderShape::Box,
                                 {static_cast<float>(a.m_width), static_cast<float>(a.m_height)}, 0, {0, 0}),
                    area.Center(), g);
                _colliderAreasGroupIDDict[collider->DictionaryKey()].push_back(collider.get());
                _allColliderAreas.push_back(collider.get());
                _ownedColliderAreas.push_back(std::move(collider));
            }
            _allNoActionAreas.push_back(area);
        }
    }
}
// Leaves the colliders of a no-player group in place; an unknown group changes nothing.
void LevelBuilder::RemoveNoActionAreas(const Messages::RemoveNoActionAreasEvent& e) {
    const int32_t key = CommonDictionariesUtils::GetDictionaryKey(
        static_cast<AreaType>(e.NoActionAreasType()), e.NoActionAreasGroupID(), "");
    auto found = _noActionAreaGroupIDDict.find(key);
    if (found == _noActionAreaGroupIDDict.end()) return;
    const std::vector<NoActionArea> list = std::move(found->second);
    _noActionAreaGroupIDDict.erase(found);
    for (const NoActionArea& area : list) RemoveNoActionArea(area);
}
// Clears the active list and the visuals of one area. It does not touch the group dictionary, so
// callers take the whole group out of there themselves before looping over it.
void LevelBuilder::RemoveNoActionArea(const NoActionArea& area) {
    EraseFirstEqual(_allNoActionAreas, area);
    auto drop = [&](auto& dict) {
        std::erase_if(dict, [&](auto& kv) {
            if (!(kv.first == area)) return false;
            if (kv.second) kv.second->Destroy();
            return true;
        });
    };
    if (area.AreaType() == AreaType::NoPlayerArea) drop(_noPlayerAreasDict);
    if (area.AreaType() == AreaType::NoCardArea) drop(_noCardAreasDict);
}
// The event gives a corner and a size, the zone needs centre and half extents: (8, 2) with size
// (4, 2) becomes centre (10, 3) and half extents (2, 1). Every goal zone goes into group 1.
void LevelBuilder::EnableGoalZones(const Messages::EnableGoalZonesEvent& e) {
    const rt::Vector2 position = Rt(e.Position()), size = Rt(e.Size());
    GoalZone zone(position + size / 2, size / 2, 1, kGoalZonePrefix);
    auto& list = _goalZoneGroupIDDict[zone.DictionaryKey()];
    // The same rectangle sent again ends here, before a second visual is made.
    if (std::find(list.begin(), list.end(), zone) != list.end()) return;
    list.push_back(zone);
    if (auto v =
            _levelView->CreateZoneVisual(ZoneVisualKind::GoalZone, zone.Center(), zone.HalfExtends(), 1))
        _goalZonesDict.push_back({zone, v});
    _allGoalZones.push_back(zone);
}
// Needs no argument because all goal zones share the key built from 1 and the prefix, so one
// lookup finds them all.
void LevelBuilder::RemoveGoalZones() {
    auto found = _goalZoneGroupIDDict.find(CommonDictionariesUtils::GetDictionaryKey(1, kGoalZonePrefix));
    if (found == _goalZoneGroupIDDict.end()) return;
    for (const GoalZone& zone : found->second) {
        EraseFirstEqual(_allGoalZones, zone);
        std::erase_if(_goalZonesDict, [&](auto& kv) {
            if (!(kv.first == zone)) return false;
            if (kv.second) kv.second->Destroy();
            return true;
        });
    }
    _goalZoneGroupIDDict.erase(found);
}
// Returns true only the first time an event is seen for a known group, even if the view supplies
// no visual. Group and start timestamp identify the event, so the same group with a new start is
// shown again.
bool LevelBuilder::EnableCannonTriggerAreas(const Messages::EnableCannonTriggerAreasEvent& e) {
    const uint16_t g = e.CannonTriggerAreasGroupID();
    auto found = _cannonTriggerAreaGroupIDDict.find(g);
    if (found == _cannonTriggerAreaGroupIDDict.end()) return false;
    // A lasting event is dispatched every frame: its highlights and announcement happen once.
    if (!_cannonHighlightsShown.insert({g, std::bit_cast<uint32_t>(e.StartTimestamp())}).second) return false;
    for (const CannonTriggerAreaGame& area : found->second)
        if (auto v = _levelView->CreateZoneVisual(ZoneVisualKind::CannonTriggerHighlight, area.Center(),
                                                    area.HalfExtends(), g))
            _cannonHighlights.push_back(std::move(v));
    return true;
}
// Erasing the group at the end makes a repeated event do nothing.
void LevelBuilder::RemoveFogBlocker(const Messages::RemoveFogBlockerEvent& e) {
    auto found = _fogBlockersIDDict.find(e.FogBlockerGroupID());
    if (found == _fogBlockersIDDict.end()) return;
    for (auto& v : found->second)
        if (v) v->Destroy();
    _fogBlockersIDDict.erase(found);
}
// Acts only while the event's number equals the zones still waiting. Each lock removes one, so a
// repeat no longer matches: with three zones an event carrying 3 locks the first and leaves two,
// and the same event again returns nullopt.
std::optional<LevelZone> LevelBuilder::LockZone(const Messages::LockZoneEvent& e) {
    if (_autoLockZones.empty() || _autoLockZones.size() != e.AutoLockZonesNumber()) return std::nullopt;
    const LevelZone zone = _autoLockZones.front();
    _autoLockZones.erase(_autoLockZones.begin());
    // The locked zone becomes a 2D platform of full size, with false for the walkable flag. It has
    // no group, so RemovePlatforms2D cannot take it away again.
    auto platform =
        std::make_unique<Platform2D>(zone.Center(), zone.HalfExtends() * 2, 0, false, _levelZones);
    AttachPlatformFeedback(*platform);
    _allPlatforms2D.push_back(platform.get());
    _ownedPlatforms.push_back(std::move(platform));
    _allNoActionAreas.emplace_back(zone.Center(), zone.HalfExtends(), AreaType::NoCardArea, 0, "");
    _onTopologyChanged();
    return zone;
}
// The caller keeps ownership: the platform does not enter _ownedPlatforms. It must be passed to
// RemoveCreatedWallOrPlatform before it is freed, or the lists would keep a dangling pointer.
void LevelBuilder::AddCreatedWallOrPlatform(Platform1D* platform, Layers::Layer layer) {
    if (!platform) return;
    AttachPlatformFeedback(*platform);
    if (layer == Layers::Layer::WALL) {
        _allCreatedWalls.push_back(platform);
        // Midpoint of the two corners; the top right corner minus it gives the half extents:
        // corners (2, 0) and (4, 6) give centre (3, 3) and half extents (1, 3).
        const rt::Vector2 c = (platform->BottomLeft() + platform->TopRight()) / 2;
        // Kept on the platform as well, so that removal can find the equal copy in
        // _allNoActionAreas.
        platform->m_noActionArea =
            std::make_shared<NoActionArea>(c, platform->TopRight() - c, AreaType::NoCardArea, 0, "");
        _allNoActionAreas.push_back(*platform->m_noActionArea);
    } else {
        _allPlatforms1D.push_back(platform);
    }
    _onTopologyChanged();
}
// The layer selects the list to search, so it has to be the one used when adding; with another,
// the platform would stay listed. The platform itself is not freed here.
void LevelBuilder::RemoveCreatedWallOrPlatform(Platform1D* platform, Layers::Layer layer) {
    if (!platform) return;
    _graphManager.Reset();
    if (layer == Layers::Layer::WALL) {
        std::erase(_allCreatedWalls, platform);
        if (platform->m_noActionArea) EraseFirstEqual(_allNoActionAreas, *platform->m_noActionArea);
    } else {
        std::erase(_allPlatforms1D, platform);
    }
    _onTopologyChanged();
}
}  // namespace ProjectVantor::Match
