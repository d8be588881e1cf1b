/*
 * Moves and resizes the circle from a start captured on the first frame with circle, hero and
 * camera present. The end state is projected through the camera again on every frame, so it
 * follows both the hero and the zoom. Each step interpolates from the fixed start, not from the
 * last step, and works in screen points until the size is written back.
 */
#include "view/hud/GameOverCircularCurtain.h"

#include <algorithm>
#include <cmath>

#include "Time.h"
#include "match/controller/RunningMatch.h"
#include "rendering/Camera.h"
#include "view/camera/CameraManager.h"

namespace ProjectVantor::View {

namespace {

rt::Vector2 Lerp(rt::Vector2 a, rt::Vector2 b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

rt::Vector2 ToScreen(const rt::Camera& camera, rt::Vector2 world) {
    const rt::Vector3 p = camera.WorldToScreenPoint({world.x, world.y, 0});
    return {p.x, p.y};
}

// A world length along x as screen points.
float ScreenLength(const rt::Camera& camera, rt::Vector2 at, rt::Vector2 span) {
    const rt::Vector2 a = ToScreen(camera, at), b = ToScreen(camera, at + span);
    return std::hypot(b.x - a.x, b.y - a.y);
}

}  // namespace

// Position and size can finish at different times: with a follow speed of 2 and a scaling speed of
// 1, the position arrives at factor 0.5 and the size at 1.
GameOverCircularCurtain::Circle GameOverCircularCurtain::At(const Circle& start, const Circle& end,
                                                            float followSpeed, float scalingSpeed,
                                                            float lerp) {
    return {Lerp(start.position, end.position, followSpeed * lerp),
            Lerp(start.size, end.size, scalingSpeed * lerp)};
}

void GameOverCircularCurtain::Update() {
    rt::RectTransform* circle = _inverseMaskCircle.Get();
    Match::IObjectView* hero = Match::RunningMatch::LocalHero();
    CameraManager* cameras = CameraManager::Instance();
    rt::Camera* camera = cameras ? cameras->Camera() : nullptr;
    if (!circle || !hero || !camera) return;
    const rt::Vector3 cameraAt = camera->GetTransform()->GetPosition();
    if (!_started) {
        // The orthographic size is half the view's height, hence the doubling. The diagonal is
        // used as diameter so that a circle centred on the view reaches its corners.
        const float h = 2 * camera->GetOrthographicSize(), w = h * camera->GetAspect();
        const float diagonal = ScreenLength(*camera, {cameraAt.x, cameraAt.y}, {w, h});
        const rt::Vector3 p = circle->GetPosition();
        _initial = {{p.x, p.y}, {diagonal, diagonal}};
        _started = true;
    }
    const rt::Vector2 centre = hero->Center() ? hero->Center()->Center() : hero->Position();
    const float diameter = ScreenLength(*camera, centre, {_circleScalingFinalDiameter, 0});
    const Circle target{ToScreen(*camera, centre), {diameter, diameter}};
    // The circle's size is in canvas units; the canvas scales them to screen points.
    const float scale = circle->GetLossyScale().x > 0 ? circle->GetLossyScale().x : 1;
    const rt::Vector3 now = circle->GetPosition();
    const rt::Vector2 size = circle->GetSizeDelta() * scale;
    // On an exact match the factor stops growing; it resumes when the hero or the camera moves the
    // target.
    if (now.x == target.position.x && now.y == target.position.y && size.x == target.size.x &&
        size.y == target.size.y)
        return;
    _lerpFactor += rt::Time::GetDeltaTime();
    const Circle step = At(_initial, target, _circleFollowPlayerSpeed, _circleScalingSpeed, _lerpFactor);
    circle->SetPosition({step.position.x, step.position.y, now.z});
    // Back to canvas units: 300 screen points at scale 2 are stored as 150.
    circle->SetSizeDelta(step.size / scale);
}

}  // namespace ProjectVantor::View
