// What the targeting kinds read of the running match: the local hero, the level's zones and no-action
// areas, and the path-finding graph. The match layer answers for the match being played; outside a match
// there is no local hero, and no card can be played.
#pragma once

#include <optional>

#include "cardmodel/values/ValueRecords.h"
#include "engine/core/UpperLayer.h"

namespace ProjectVantor::CardModel {

class CardInfoNode;

// The local player's hero as the targeting rules see it.
struct LocalHeroState {
    Vector2 center{0, 0};    // position plus the centre offset
    Vector2 position{0, 0};  // transform position
    bool isGrounded = false;
    bool hasMovedDuringLastUpdate = false;
    int32_t collisionLayerMask = 0;
    float colliderHeight = 0;  // y of the hero's collider size
};

// The limits the path-finding graph is built with.
struct ShortestPathsRequest {
    Vector2 start{0, 0};
    float maxJumpDistance = 0;
    float maxXDistance = 0;
    float maxYDistance = 0;
    int32_t collisionLayerMask = 0;
    float objectHeight = 0;
    bool entireStage = false;
};

// The match registers its answer at start-up (TargetingContext::Register); these bodies answer while no
// match layer is there.
struct TargetingContext : CobbalEngine::Core::UpperLayer<TargetingContext> {
    // None while no match with a local player is loaded.
    virtual std::optional<LocalHeroState> LocalHero() const { return std::nullopt; }
    // Whether the area placed at the point leaves the level's play zones.
    virtual bool IsOutsideLevelZones(Vector2 /*point*/, const Area& /*playArea*/) const { return true; }
    // Whether the area placed at the point touches a no-action area that refuses this card.
    virtual bool IsTargetInNoActionArea(const CardInfoNode& /*cardInfo*/, Vector2 /*point*/,
                                        const Area& /*playArea*/) const {
        return true;
    }
    // The position of the closest reachable node of the last built path graph, none when there is none.
    virtual std::optional<Vector2> GetClosestPathNode(Vector2 /*point*/) const { return std::nullopt; }
    // Rebuilds the path graph (the match's platforms, walls and colliders) with these limits.
    virtual void GenerateShortestPaths(const ShortestPathsRequest& /*request*/) {}
};

}  // namespace ProjectVantor::CardModel
