// AfflictedActorIndicator: the mark over an actor that the dragged card's area would hit. It follows the
// local hero's area-of-effect zone: hidden while no preview fills it, shown when the zone's layers, teams
// and shape take the actor in. Collectibles and the local hero never show one.
#pragma once

#include <cstdint>
#include <optional>

#include "GameObject.h"
#include "MonoBehaviour.h"
#include "Vector2.h"
#include "gamedata/Layers.h"
#include "match/controller/MatchViews.h"
#include "view/input/AoeFeedbackZoneData.h"

namespace ProjectVantor::View {

enum class TargetTeam : int32_t { ALLIES = 1, ENEMIES = 2 };

// Whether the active zone takes in the box (actor centre, half extents); none when its shape decides
// nothing (the indicator keeps its state).
std::optional<bool> ZoneHitsActor(const AoeFeedbackZoneData& zone, rt::Vector2 center,
                                  rt::Vector2 halfExtends);

class AfflictedActorIndicator final : public rt::MonoBehaviour {
    RT_OBJECT(AfflictedActorIndicator, rt::MonoBehaviour, "ProjectVantor.View.AfflictedActorIndicator")
public:
    rt::Ref<rt::GameObject> _indicatorGraphic;

    static bool IsInLayer(Layers::Layer layer, int32_t mask) {
        return (mask & (1 << static_cast<int32_t>(layer))) != 0;
    }
    static bool IsInTeam(TargetTeam team, int32_t mask) { return (mask & static_cast<int32_t>(team)) != 0; }

    // `center` is the actor view's and outlives this component on the same view.
    void Init(Match::IObjectCenter* center, const ObjectConfig& config, uint32_t playerId,
              uint32_t localPlayerId);
    // Against the local hero's current zone.
    void ShowAfflictedActorFeedback(uint32_t localPlayerId, float startTimeStamp);
    // The same with the zone given.
    void ShowFor(const AoeFeedbackZoneData& zone, uint32_t localPlayerId);
    bool DisplaysIndicator() const { return _indicatorGraphic && _indicatorGraphic->IsActiveSelf(); }
    // Follows the zone every frame once initialised.
    void Update() override;

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        v("_indicatorGraphic", _indicatorGraphic);
    }

private:
    Match::IObjectCenter* _center = nullptr;
    rt::Vector2 _halfExtends;
    uint32_t _playerId = 0;
    Layers::Layer _objectLayer = Layers::Layer::DEFAULT;
    bool _shouldDisplay = false;
    bool _initialised = false;
};

}  // namespace ProjectVantor::View
