// CameraManager: the match camera rig, a scene singleton of the game scene. It places the rig every frame
// (after every other per-frame update) on CameraPosition's framing of the local hero, converts between screen
// and world for the card input, and at game over follows and zooms on the hero, starting the controller's
// end routine once the zoom is 90 % done. It registers itself as the match controller's camera when it
// starts. The hero is read from the controller each frame, never kept, so a hero view that goes back to its
// pool is never touched.
#pragma once

#include "MonoBehaviour.h"
#include "Vector2.h"
#include "Vector3.h"
#include "engine/core/MonoSingleton.h"
#include "match/controller/MatchViews.h"
#include "rendering/Camera.h"
#include "view/camera/CameraPosition.h"

namespace ProjectVantor::GameLevels::Editor {
struct Level;
}

namespace ProjectVantor::View {

class CameraManager final : public CobbalEngine::Core::MonoSingleton<CameraManager>,
                            public Match::IMatchCamera {
    RT_OBJECT(CameraManager, MonoSingleton<CameraManager>, "CameraManager")
public:
    static constexpr float DEPTH_OFFSET = -10;

    // The zone framed when a layout has no camera zone: the box around everything the layout places, or a
    // view-sized box at the origin for an empty layout.
    static LevelZone LevelBounds(const GameLevels::Editor::Level* level);

    void Initialize(const std::vector<LevelZone>& levelZones, int32_t cameraType,
                    rt::Vector2 cameraOffset) override;
    void SetLocalPlayer(Match::IObjectView& player) override;
    void EnableGameOverFollowMode() override;
    void OnZoneLocked(const LevelZone& zoneLocked) override;
    bool IsMovingTooFast() const override { return _cameraPosition.IsMovingTooFast(); }
    rt::Vector2 ScreenToWorld(rt::Vector2 screen) const override;

    CameraType Type() const { return _cameraPosition.Type(); }
    rt::Camera* Camera() const { return _camera.Get(); }
    const CameraPosition& Placement() const { return _cameraPosition; }
    // A world offset in screen pixels (the screen point of the vector minus that of the origin).
    rt::Vector2 GetVectorInScreenSpace(rt::Vector2 worldVector) const;
    void SetTargetPosition(rt::Vector2 position);
    void ResetValues();
    bool GameOverFollowMode() const { return _gameOverFollowMode; }
    bool TriggeredEndAnimation() const { return _triggeredEndAnimation; }

    float _zoomPercentageToTriggerEndAnimation = 0.9f;
    float _gameOverCameraZoomSpeed = 5;
    float _gameOverCameraFinalZoom = 1.5f;
    float _gameOverCameraFollowPlayerSpeed = 5;

    template <class V>
    void Reflect(V& v) {
        MonoSingleton<CameraManager>::Reflect(v);
        v("_zoomPercentageToTriggerEndAnimation", _zoomPercentageToTriggerEndAnimation);
        v("_gameOverCameraZoomSpeed", _gameOverCameraZoomSpeed);
        v("_gameOverCameraFinalZoom", _gameOverCameraFinalZoom);
        v("_gameOverCameraFollowPlayerSpeed", _gameOverCameraFollowPlayerSpeed);
    }

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void FindCamera();
    void PlaceRig(Match::IObjectView& hero);
    void UpdateGameOverZoom();

    rt::Ref<rt::Camera> _camera;
    rt::Vector3 _targetPosition{0, 0, DEPTH_OFFSET};
    float _initialOrthographicSize = -1;
    CameraPosition _cameraPosition;
    bool _hasLocalPlayer = false;
    bool _gameOverFollowMode = false;
    float _orthographicSizeZoomTarget = 0;
    float _orthographicSizeZoomLerpFactor = 0;
    bool _triggeredEndAnimation = false;
    float _followPlayerLerpFactor = 0;
};

}  // namespace ProjectVantor::View
