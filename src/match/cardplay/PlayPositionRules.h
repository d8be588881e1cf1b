// PlayPositionRules: where the selected card would be played for a pointer over the level, and whether it
// may be played there. One set of rules per match, refreshed by Select each time a card is selected; it
// keeps what the targeting kind carries from frame to frame (the start position that follows the hero, a
// play-at-position card's last valid spot, a path card's path). It reads the level's zones, no-action
// areas and path graph through IPlayPositionMatch and draws nothing: the previews show what it decided.
// Main thread only.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "Vector2.h"
#include "cardmodel/targeting/InteractionNodes.h"
#include "gamedata/LevelZone.h"
#include "gamedata/PlayAreas.h"
#include "match/pathfinding/PathFindingUtils.h"

namespace ProjectVantor::CardModel {
class CardInfoNode;
}

namespace ProjectVantor::Match {

using CardModel::Area;

// The local hero as the rules read it.
struct PlayHero {
    rt::Vector2 center;        // hit-box centre
    rt::Vector2 centerOffset;  // centre minus position
    rt::Vector2 position;
    bool hasMovedDuringLastUpdate = false;
    bool isGrounded = true;
};

// What the rules read of the running match.
class IPlayPositionMatch {
public:
    virtual ~IPlayPositionMatch() = default;
    // None while the match has no local hero.
    virtual std::optional<PlayHero> Hero() const = 0;
    virtual std::span<const LevelZone> LevelZones() const = 0;
    virtual std::span<const DataCommon::NoActionArea> NoActionAreas() const = 0;
    // The path graph's walk to the position; valid until the next call.
    virtual const std::vector<PathPoint>& GetShortestPath(rt::Vector2 position, bool jumpsOnly) = 0;
    // How far from the hero, on each axis, the path graph reaches.
    virtual rt::Vector2 PathAccessibilitySize() const = 0;
};

// p pulled onto the circle of that radius around centre along direction when it lies outside; a radius of
// 0 or less never clamps.
rt::Vector2 ClampInCircle(rt::Vector2 p, rt::Vector2 centre, rt::Vector2 direction, float radius);
// p clamped into centre +- size / 2 when it lies outside that box; a size of (0, 0) never clamps.
rt::Vector2 ClampInRectangle(rt::Vector2 p, rt::Vector2 centre, rt::Vector2 size);
// The circle clamp with a circle's radius, the rectangle clamp with a rectangle's size.
rt::Vector2 ClampInArea(rt::Vector2 p, rt::Vector2 centre, rt::Vector2 direction, const Area& area);

// The start area of a play-at-position card: a box along its axis as long as its range (50 without one) and
// 0.25 across, or a circle of its range without an axis.
Area PlayAtPositionStartArea(CardModel::PlayAtPositionInteractionNode::PlayConstraint constraint,
                             float range);

// True when the play area placed at position leaves the level's zones or touches a no-action area that
// forbids the card.
bool IsRefusedPlace(rt::Vector2 position, const Area& playArea, const CardModel::CardInfoNode& cardInfo,
                    std::span<const LevelZone> zones, std::span<const DataCommon::NoActionArea> areas);

// The walk from a valid spot towards a refused pointer, one axis at a time: each axis steps by its initial
// precision (never below kMinimalPrecision), halving the step when a step would enter a refused place, and
// ends on reaching the pointer's coordinate or when a minimal step is refused. Full steps test every zone
// and area and learn which ones the axis meets; halved steps test only those. The lists are kept between
// walks so that a walk in every frame allocates nothing once warm.
class NoActionWalk {
public:
    static constexpr float kMinimalPrecision = 0.02f;

    // The point nearest the pointer that the walk reaches from lastValid.
    rt::Vector2 Walk(rt::Vector2 lastValid, rt::Vector2 pointer, rt::Vector2 initialPrecision,
                     const Area& playArea, const CardModel::CardInfoNode& cardInfo,
                     std::span<const LevelZone> zones, std::span<const DataCommon::NoActionArea> areas);

private:
    struct Axis {
        float initial = 0, step = 0;
        bool finished = false;
        std::vector<LevelZone> levelZones;
        std::vector<DataCommon::NoActionArea> noActionAreas;
    };
    void Step(int axis, float step, bool firstStep, rt::Vector2& last, rt::Vector2 pointer,
              const Area& playArea, const CardModel::CardInfoNode& cardInfo, std::span<const LevelZone> zones,
              std::span<const DataCommon::NoActionArea> areas);

    Axis _axes[2];
};

// A path card's reach: outside the box of half extents around the centre (borders included) it is refused;
// inside, the pointer is kept within the path graph's reach around the hero.
bool IsOutsideRestrictedBox(rt::Vector2 p, rt::Vector2 centre, rt::Vector2 halfExtents);
rt::Vector2 ClampIntoPathReach(rt::Vector2 p, rt::Vector2 heroPosition, rt::Vector2 reach);

// What the previews draw of this frame's decision.
struct PlayPreview {
    rt::Vector2 position;   // the allowed position (the pointer itself over the hand strip)
    rt::Vector2 start;      // where the card leaves the hero
    rt::Vector2 direction;  // aim and throw: normalised from the start towards the pointer
    const std::vector<PathPoint>* path = nullptr;  // path cards: the walk found, never null
    bool playAreaRestricted = false;               // path cards: the pointer is outside the card's box
    // The free move resting on the hero while the pointer is idle: a move to where the hero stands, which
    // shows no path (from the middle of the hero's box down to its feet it drew a short red arrow).
    bool resting = false;
};

class PlayPositionRules {
public:
    enum class Kind : int32_t {
        None,
        AimAtPosition,
        Direction,
        Throw,
        PlayAtPosition,
        PathFinding,
        PlayAnywhere
    };
    using PlayConstraint = CardModel::PlayAtPositionInteractionNode::PlayConstraint;
    // How far above the hero's centre, in centre offsets, a play-anywhere card is played.
    static constexpr float kAbovePlayerCenterOffsets = 2.5f;

    // The match must outlive the rules.
    explicit PlayPositionRules(IPlayPositionMatch& match) : _match(match) {}

    // The kind of a node, by its exact type; None for a kind without rules.
    static Kind KindOf(const CardModel::CardInteractionNode& node);

    // A card of that node is selected: its values are read and what the last card left is forgotten.
    void Select(CardModel::CardInteractionNode& node);
    Kind CurrentKind() const { return _kind; }

    // The position the card would be played at for the pointer, and whether its own rule accepts it.
    rt::Vector2 GetAllowedPlayPosition(rt::Vector2 pointer, bool& canBePlayedHere,
                                       const CardModel::CardInfoNode& cardInfo,
                                       CardModel::CardInteractionNode& cardInteraction);
    // Once a frame before the preview is drawn: the start follows a hero that moved, and a path card's graph
    // is rebuilt once the hero has landed somewhere new (never while it is airborne).
    void FollowHero(bool pointerOverHand);
    // What the previews draw for the position decided this frame.
    PlayPreview Preview(rt::Vector2 position) const;

    // The start height of the card; a play-at-position release is tested this far below its position.
    float StartYOffset() const { return _startYOffset; }

private:
    rt::Vector2 StartPosition() const;
    rt::Vector2 AllowedAtPosition(rt::Vector2 pointer, bool& canBePlayedHere, const CardModel::CardInfoNode&,
                                  CardModel::CardInteractionNode&);
    rt::Vector2 AllowedOnPath(rt::Vector2 pointer, bool& canBePlayedHere, const CardModel::CardInfoNode&,
                              CardModel::CardInteractionNode&);
    void RefreshPlayAnywhere();

    IPlayPositionMatch& _match;
    Kind _kind = Kind::None;
    CardModel::PathFindingInteractionNode* _pathNode = nullptr;

    float _startYOffset = 0;
    rt::Vector2 _startPosition, _direction;
    Area _startArea, _playArea;
    rt::Vector2 _playAreaOffset;  // direction cards

    // Play at position.
    PlayConstraint _playConstraint = PlayConstraint::None;
    bool _restrictUnAllowedAreas = false;
    rt::Vector2 _lastValidMousePosition;
    bool _lastValidMousePositionIsSet = false;
    rt::Vector2 _initialUnallowedAreasSnappingPrecision;
    NoActionWalk _walk;

    // Path finding.
    bool _jumpsOnly = false, _restrictPlayArea = false, _playAreaHasBeenRestricted = false;
    rt::Vector2 _restrictedPlayAreaOffset, _restrictedPlayArea, _playerPreviousPosition;
    std::vector<PathPoint> _pathPoints;

    // Play anywhere.
    rt::Vector2 _playPositionAbovePlayer;
};

}  // namespace ProjectVantor::Match
