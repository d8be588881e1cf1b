/*
 * Measures each frame how far the aimed path runs before an obstacle and turns that length into a
 * time on the particles' colour gradient. Update collects walls and marked actors, FreeLength does
 * the geometry without touching the component, and ChangeColorAtDistance moves the colour key. The
 * lifetime set by Init is what distances are later measured against, so it has to be set before
 * the colours can match the strip.
 */
#include "view/hud/DirectionArrows.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "GameObject.h"
#include "Transform.h"
#include "match/controller/RunningMatch.h"
#include "match/level/LevelBuilder.h"
#include "match/objects/ObjectTable.h"
#include "match/pathfinding/PlatformUtils.h"
#include "view/actors/ActorView.h"
#include "view/actors/PlayerController.h"
#include "view/input/AfflictedActorIndicator.h"

namespace ProjectVantor::View {

rt::ParticleSystem* DirectionArrows::DirectionParticles() {
    // Looked up on first use and then cached; while no particle system is found the result is null
    // and the next call tries again.
    if (!_directionParticles && GetGameObject())
        _directionParticles = GetGameObject()->GetComponent<rt::ParticleSystem>();
    return _directionParticles.Get();
}

void DirectionArrows::Init(float size, float speed, float lifetime) {
    rt::ParticleSystem* particles = DirectionParticles();
    if (!particles) return;
    particles->main.startLifetime.constantMax = lifetime;
    if (particles->main.startLifetime.mode == rt::ParticleSystemCurveMode::Constant)
        particles->main.startLifetime.constant = lifetime;
    const float s = size * SIZE_FACTOR;
    const float v = speed * SPEED_FACTOR;
    if (particles->emission.GetBurstCount() > 0 && v != 0) {
        rt::ParticleSystemBurst burst = particles->emission.GetBurst(0);
        // One burst follows the last after the time a particle needs to travel its own size: size
        // 1 and speed 8 give s = 2, v = 4 and an interval of 0.5 s. A zero speed would divide by
        // zero, hence the test above.
        burst.repeatInterval = s / v;
        particles->emission.SetBurst(0, burst);
    }
    particles->main.startSpeed.constantMax = v;
    if (particles->main.startSpeed.mode == rt::ParticleSystemCurveMode::Constant)
        particles->main.startSpeed.constant = v;
    particles->main.startSize3D = true;
    particles->main.startSizeX = rt::MinMaxCurve(s);
    particles->main.startSizeY = rt::MinMaxCurve(s);
    particles->main.startSizeZ = rt::MinMaxCurve(s);
    // The playback time is read before the stop and put back, so the restart does not begin the
    // effect from zero.
    const float time = particles->GetTime();
    particles->Stop();
    particles->SetTime(time);
    particles->Play();
}

void DirectionArrows::ChangeColorAtDistance(float distance) {
    rt::ParticleSystem* particles = DirectionParticles();
    if (!particles) return;
    // The strip's length is the longest lifetime times the local y scale: lifetime 2 and scale 3
    // give 6, so a distance of 3 puts the key at 0.5. Larger distances, including the largest
    // float, end at 1, as does a strip without length.
    const float reach = particles->main.startLifetime.GetMax() * GetTransform()->GetLocalScale().y;
    const float t = reach > 0 ? std::clamp(distance / reach, 0.0f, 1.0f) : 1.0f;
    rt::Gradient gradient = particles->colorOverLifetime.color.gradient;
    std::vector<rt::GradientColorKey> keys = gradient.GetColorKeys();
    if (keys.empty()) return;
    keys[0].time = t;
    gradient.SetKeys(std::move(keys), gradient.GetAlphaKeys());
    particles->colorOverLifetime.color = rt::MinMaxGradient(gradient);
}

std::optional<float> DirectionArrows::FreeLength(const AoeFeedbackZoneData& zone, bool canPlay,
                                                 rt::Vector2 start,
                                                 std::span<const Match::IPlatform* const> walls,
                                                 std::span<const rt::Vector2> targets) {
    if (!zone.m_active) return std::nullopt;
    if (!canPlay) return 0.0f;
    const rt::Vector2 dir = zone.m_direction;
    const float w = zone.m_area.m_size.x, l = zone.m_area.m_size.y;
    // For a direction of length one, the side rays start w to either side and all three run 2 * l:
    // w = 0.5 and l = 3 give a strip 1 wide and 6 long.
    const rt::Vector2 side = rt::Vector2{-dir.y, dir.x} * w;
    const rt::Vector2 end = start + dir * l * 2;
    const std::array<std::pair<rt::Vector2, rt::Vector2>, 3> rays{
        std::pair{start, end}, std::pair{start + side, end + side}, std::pair{start - side, end - side}};
    // Each hit counts by its distance along its own ray, so the side rays of a strip square on to a wall
    // report the wall's distance rather than the slant from the middle ray's start.
    bool found = false;
    float best = std::numeric_limits<float>::infinity();
    if (zone.m_area.m_areaShape == CardModel::AreaShape::RECTANGLE && (w != 0 || l != 0)) {
        for (const Match::IPlatform* wall : walls) {
            if (!wall) continue;
            for (const auto& [from, to] : rays) {
                const rt::Vector2 hit = Match::PlatformUtils::FindWallIntersection(from, to, *wall, false);
                // A result of exactly (0, 0) is read as no intersection.
                if (hit.x == 0 && hit.y == 0) continue;
                const float d = (hit - from).Magnitude();
                if (d < best) best = d, found = true;
            }
        }
    }
    // Targets count by their straight distance from the start, with no test that they lie on the
    // path; Update passes only actors whose indicator is displayed.
    for (rt::Vector2 target : targets) {
        const float d = (target - start).Magnitude();
        if (d < best) best = d, found = true;
    }
    if (!found) return std::numeric_limits<float>::max();
    return best;
}

void DirectionArrows::Update() {
    auto* hero = dynamic_cast<ActorView*>(Match::RunningMatch::LocalHero());
    PlayerController* player = hero ? hero->Player() : nullptr;
    const Match::LevelBuilder* level = Match::RunningMatch::Level();
    const Match::ObjectTable* objects = Match::RunningMatch::Objects();
    if (!player || !level || !objects) return;
    // The list holds raw pointers, so it is refilled before each use and none from an earlier
    // frame is followed.
    _walls.clear();
    for (const Match::Platform2D* platform : level->Platforms2D()) _walls.push_back(platform);
    // Walls created by the local player are left out, so they do not shorten the path.
    for (const Match::Platform1D* wall : level->CreatedWalls())
        if (wall && static_cast<uint32_t>(wall->PlayerId) != Match::RunningMatch::LocalPlayerId())
            _walls.push_back(wall);
    _targets.clear();
    for (uint32_t index : objects->AliveObjectsIndexes()) {
        auto* view = dynamic_cast<ActorView*>(objects->ViewAt(index));
        rt::GameObject* root = view && view->IsGeneric() ? view->Root() : nullptr;
        auto* indicator = root ? root->GetComponent<AfflictedActorIndicator>() : nullptr;
        if (indicator && indicator->DisplaysIndicator()) _targets.push_back(view->Position());
    }
    const std::optional<float> distance =
        FreeLength(player->AoeFeedbackZone, m_canPlay, m_startPosition, _walls, _targets);
    // No value means no active aim zone, which differs from 0: a card that cannot be played moves
    // the key to the very start.
    if (distance) ChangeColorAtDistance(*distance);
}

}  // namespace ProjectVantor::View
