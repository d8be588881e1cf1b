// CameraPosition: where the match camera's centre goes, from the local hero's position, over the level's
// camera zones. LOCKED frames one zone at a time and glides between zones; FREE trails the hero inside the
// hero's zone widened by its direct neighbours. Plain state, no scene object: the camera manager feeds it
// the hero's position each frame and reads Position(). A zone list that is empty at initialisation falls
// back to the level's bounds (given by the caller), so there is always a zone to frame.
#pragma once

#include <cstdint>
#include <vector>

#include "Vector2.h"
#include "gamedata/LevelZone.h"

namespace ProjectVantor::View {

enum class CameraType : int32_t { LOCKED = 0, FREE = 1 };

class CameraPosition {
public:
    static constexpr float LERP_SQR_MIN_DISTANCE = 0.001f;
    static constexpr rt::Vector2 CARDS_CONTAINER_OFFSET{0, -0.85f};
    static constexpr float ZONE_MAX_WIDTH = 10;
    static constexpr float ZONE_MAX_HEIGHT = 13;
    static constexpr float SPEED_TOO_FAST_TO_PLAY = 5;
    static constexpr float FREE_CAMERA_X_MARGIN = 0;
    static constexpr float FREE_CAMERA_Y_MARGIN = 4;
    static constexpr float FREE_CAMERA_MOVEMENT_SPEED = 5;
    static constexpr float LOCKER_CAMERA_TRANSITION_SPEED = 2.5f;
    static constexpr float LOCKED_CAMERA_TRIGGER_ZONE_HEIGHT = 1;
    static constexpr rt::Vector2 NO_ZONE_ABOVE_OFFSET{0, -1.5f};
    static constexpr float FREE_CAMERA_Y_OFFSET = -1;

    // Copies the zones (later locks shrink only this copy). fallback is framed when zones is empty.
    void InitializeLevelZones(const std::vector<LevelZone>& zones, CameraType type, rt::Vector2 offset,
                              const LevelZone& fallback);
    // Places the camera on the target's framing at once (no glide). The camera position is not used.
    void InitializePosition(rt::Vector2 cameraPosition, rt::Vector2 target);
    // One frame: deltaTime in seconds (a non-positive frame moves nothing).
    void Update(rt::Vector2 target, bool targetGrounded, float deltaTime);
    // Removes every zone of the camera's list that lies inside the locked zone (borders included).
    void OnZoneLocked(const LevelZone& zoneLocked);

    rt::Vector2 Position() const { return _cameraPosition + _cameraOffset; }
    rt::Vector2 TargetPosition() const { return _cameraTargetPosition; }
    bool IsMovingTooFast() const { return _isMovingTooFast; }
    CameraType Type() const { return _cameraType; }
    const std::vector<LevelZone>& Zones() const { return _levelZones; }
    const LevelZone& CurrentZone() const { return _currentLevelZone; }
    rt::Vector2 FreeMinBounds() const { return _freeCameraMinBounds; }
    rt::Vector2 FreeMaxBounds() const { return _freeCameraMaxBounds; }

private:
    void UpdateLockedCamera(rt::Vector2 target);
    void UpdateFreeCamera(rt::Vector2 target, bool grounded);
    void UpdateFreeCameraBounds(rt::Vector2 target);
    bool TryFindZoneForPosition(rt::Vector2 target, float margin, LevelZone& zone) const;
    void SetCurrentZone(const LevelZone& zone);
    static rt::Vector2 GetCameraPosition(rt::Vector2 focus) { return focus + CARDS_CONTAINER_OFFSET; }

    CameraType _cameraType = CameraType::LOCKED;
    rt::Vector2 _cameraOffset;
    std::vector<LevelZone> _levelZones;
    LevelZone _currentLevelZone;
    rt::Vector2 _cameraPosition;
    rt::Vector2 _cameraTargetPosition;
    bool _isMovingTooFast = false;
    rt::Vector2 _focusPosition;
    rt::Vector2 _freeCameraMinBounds;
    rt::Vector2 _freeCameraMaxBounds;
    bool _wasGrounded = false;
};

}  // namespace ProjectVantor::View
