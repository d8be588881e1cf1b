/*
 * Turns the hero's position into a target centre, then moves the stored position part of the way
 * there on each update. Both modes write the same target: the locked one only when the hero leaves
 * the framed zone, the free one every time. Zones have to be set before the position is
 * initialised, because placement searches them and setting them alone moves nothing.
 */
#include "view/camera/CameraPosition.h"

#include <algorithm>
#include <cmath>

namespace ProjectVantor::View {

namespace {
bool Contains(const LevelZone& zone, rt::Vector2 p, float margin) {
    return zone.ContainsPosition(p, 0, 0, margin, margin);
}
}  // namespace

void CameraPosition::InitializeLevelZones(const std::vector<LevelZone>& zones, CameraType type,
                                          rt::Vector2 offset, const LevelZone& fallback) {
    _cameraType = type;
    _cameraOffset = offset;
    _levelZones = zones;
    if (_levelZones.empty()) _levelZones.push_back(fallback);
    _currentLevelZone = _levelZones.front();
    _isMovingTooFast = false;
    _wasGrounded = false;
}

void CameraPosition::InitializePosition(rt::Vector2, rt::Vector2 target) {
    if (_cameraType == CameraType::FREE) {
        _focusPosition = target;
        UpdateFreeCamera(target, true);
    } else {
        LevelZone zone;
        if (!TryFindZoneForPosition(target, 0, zone))
            zone = _levelZones.empty() ? LevelZone{} : _levelZones.front();
        SetCurrentZone(zone);
    }
    _cameraPosition = _cameraTargetPosition;
}

void CameraPosition::Update(rt::Vector2 target, bool targetGrounded, float deltaTime) {
    float speed;
    if (_cameraType == CameraType::FREE) {
        UpdateFreeCamera(target, targetGrounded);
        speed = FREE_CAMERA_MOVEMENT_SPEED;
    } else {
        UpdateLockedCamera(target);
        speed = LOCKER_CAMERA_TRANSITION_SPEED;
    }
    float cameraSpeed = 0;
    if (_cameraPosition != _cameraTargetPosition && deltaTime > 0) {
        const rt::Vector2 old = _cameraPosition;
        rt::Vector2 next = rt::Vector2::Lerp(old, _cameraTargetPosition, speed * deltaTime);
        // Each step covers only a fraction of the remaining way, so within about 0.03 units (the
        // root of 0.001) the camera lands exactly on the target and the glide ends.
        if ((next - _cameraTargetPosition).SqrMagnitude() < LERP_SQR_MIN_DISTANCE)
            next = _cameraTargetPosition;
        _cameraPosition = next;
        // This works out as the glide factor times the remaining distance: in free mode, 4 units
        // away with a 0.02 s frame, the step is 4 * 0.1 = 0.4 units, or 20 units per second, over
        // the limit of 5.
        cameraSpeed = (old - next).Magnitude() / deltaTime;
    }
    _isMovingTooFast = cameraSpeed >= SPEED_TOO_FAST_TO_PLAY;
}

void CameraPosition::UpdateLockedCamera(rt::Vector2 target) {
    constexpr float h = LOCKED_CAMERA_TRIGGER_ZONE_HEIGHT;
    // The framed zone is tested one unit below the hero: for a zone from y 0 to 13, a hero at 13.5
    // still keeps it, while one at 0.5 starts a new search.
    if (Contains(_currentLevelZone, target - rt::Vector2{0, h}, 0)) return;
    LevelZone zone;
    if (!TryFindZoneForPosition(target, -h, zone) && !TryFindZoneForPosition(target, 0, zone))
        zone = _levelZones.empty() ? LevelZone{} : _levelZones.front();
    SetCurrentZone(zone);
}

// The first match in list order wins, and zone stays unwritten on failure, so callers choose their
// own fallback.
bool CameraPosition::TryFindZoneForPosition(rt::Vector2 target, float margin, LevelZone& zone) const {
    for (const LevelZone& z : _levelZones) {
        if (!Contains(z, target, margin)) continue;
        zone = z;
        return true;
    }
    return false;
}

void CameraPosition::SetCurrentZone(const LevelZone& zone) {
    _currentLevelZone = zone;
    _cameraTargetPosition = GetCameraPosition(zone.Center());
    // Looks for another zone one unit above the middle of the top edge. Without one the view
    // drops: a zone from y 0 to 13 gets its target at 6.5 - 0.85 - 1.5 = 4.15.
    const rt::Vector2 probe{zone.Center().x, zone.MaxY() + 1};
    for (const LevelZone& other : _levelZones)
        if (other.Center() != zone.Center() && Contains(other, probe, 0)) return;
    _cameraTargetPosition += NO_ZONE_ABOVE_OFFSET;
}

void CameraPosition::UpdateFreeCamera(rt::Vector2 target, bool grounded) {
    UpdateFreeCameraBounds(target);
    if (std::fabs(target.x - _focusPosition.x) > FREE_CAMERA_X_MARGIN)
        _focusPosition.x =
            target.x < _focusPosition.x ? target.x + FREE_CAMERA_X_MARGIN : target.x - FREE_CAMERA_X_MARGIN;
    // In the air the focus height is dragged only beyond the margin: with the focus at 0 and the
    // hero at 6 it becomes 2. Landing sets it to the hero's height, where it holds while the hero
    // stays grounded.
    if (!grounded && std::fabs(target.y - _focusPosition.y) > FREE_CAMERA_Y_MARGIN)
        _focusPosition.y =
            target.y < _focusPosition.y ? target.y + FREE_CAMERA_Y_MARGIN : target.y - FREE_CAMERA_Y_MARGIN;
    else if (grounded && !_wasGrounded)
        _focusPosition.y = target.y;
    _wasGrounded = grounded;

    rt::Vector2 t = GetCameraPosition(_focusPosition);
    // A zone narrower than the view has no centre range: keep its middle rather than an inverted clamp.
    auto clamp = [](float v, float lo, float hi) { return lo <= hi ? std::clamp(v, lo, hi) : (lo + hi) / 2; };
    t.x =
        clamp(t.x, _freeCameraMinBounds.x + ZONE_MAX_WIDTH / 2, _freeCameraMaxBounds.x - ZONE_MAX_WIDTH / 2);
    t.y = clamp(t.y, _freeCameraMinBounds.y + ZONE_MAX_HEIGHT / 2,
                _freeCameraMaxBounds.y - ZONE_MAX_HEIGHT / 2);
    // The two are equal unless a neighbour above raised the bound. The drop follows the clamp, so
    // it can take the view below the clamped range.
    if (_freeCameraMaxBounds.y == _currentLevelZone.MaxY()) t += NO_ZONE_ABOVE_OFFSET;
    _cameraTargetPosition = t;
}

void CameraPosition::UpdateFreeCameraBounds(rt::Vector2 target) {
    if (_levelZones.empty()) return;
    size_t current = 0;
    for (size_t i = 1; i < _levelZones.size(); ++i) {
        if (!Contains(_levelZones[i], target, 0)) continue;
        current = i;
        break;
    }
    const LevelZone& zone = _levelZones[current];
    _currentLevelZone = zone;
    _freeCameraMinBounds = {zone.MinX(), zone.MinY() + FREE_CAMERA_Y_OFFSET};
    _freeCameraMaxBounds = {zone.MaxX(), zone.MaxY()};
    const rt::Vector2 c = zone.Center();
    const rt::Vector2 right{zone.MaxX() + 1, c.y}, left{zone.MinX() - 1, c.y};
    const rt::Vector2 top{c.x, zone.MaxY() + 1}, bottom{c.x, zone.MinY() - 1};
    for (size_t i = 0; i < _levelZones.size(); ++i) {
        if (i == current) continue;
        const LevelZone& other = _levelZones[i];
        if (Contains(other, right, 0)) _freeCameraMaxBounds.x = other.MaxX();
        if (Contains(other, left, 0)) _freeCameraMinBounds.x = other.MinX();
        if (Contains(other, top, 0)) _freeCameraMaxBounds.y = other.MaxY();
        if (Contains(other, bottom, 0)) _freeCameraMinBounds.y = other.MinY();
    }
}

void CameraPosition::OnZoneLocked(const LevelZone& locked) {
    // The framed zone is a separate copy, so a locked camera stays on it until the hero leaves. If
    // the list becomes empty, the free camera keeps its last bounds.
    std::erase_if(_levelZones, [&](const LevelZone& z) {
        return z.MinX() >= locked.MinX() && z.MaxX() <= locked.MaxX() && z.MinY() >= locked.MinY() &&
               z.MaxY() <= locked.MaxY();
    });
}

}  // namespace ProjectVantor::View
