// DirectionArrows: the particle strip showing the direction and reach of a directional card being aimed.
// Its colour changes where the path first meets a wall or a marked target: the first colour key of the
// colour-over-lifetime gradient moves to that fraction of the strip. Without an active aim zone it keeps
// its last colours.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "MonoBehaviour.h"
#include "Vector2.h"
#include "rendering/ParticleSystem.h"
#include "view/input/AoeFeedbackZoneData.h"

namespace ProjectVantor::Match {
class IPlatform;
}

namespace ProjectVantor::View {

class DirectionArrows final : public rt::MonoBehaviour {
    RT_OBJECT(DirectionArrows, rt::MonoBehaviour, "ProjectVantor.View.DirectionArrows")
public:
    static constexpr float SIZE_FACTOR = 2.0f;
    static constexpr float SPEED_FACTOR = 0.5f;

    bool m_canPlay = false;
    rt::Vector2 m_startPosition;

    rt::ParticleSystem* DirectionParticles();
    // Once, with the card area's width, the card's speed and the lifetime giving the strip's length.
    void Init(float size, float speed, float lifetime);
    void ChangeColorAtDistance(float distance);

    // The free length of the path: none while the zone is inactive, 0 when the card cannot be played, the
    // largest float when nothing is in the way. Walls are hit only by rectangular areas of some size.
    static std::optional<float> FreeLength(const AoeFeedbackZoneData& zone, bool canPlay, rt::Vector2 start,
                                           std::span<const Match::IPlatform* const> walls,
                                           std::span<const rt::Vector2> targets);

    void Update() override;

private:
    rt::Ref<rt::ParticleSystem> _directionParticles;
    std::vector<const Match::IPlatform*> _walls;  // reused every frame
    std::vector<rt::Vector2> _targets;
};

}  // namespace ProjectVantor::View
