/*
 * Moves the camera rig after the local hero and runs the zoom at the end of a match. Initialize
 * sets up the zones and clears the last match's state; nothing moves until SetLocalPlayer has been
 * called and RunningMatch has a local hero. From then on LateUpdate places the rig each frame,
 * through CameraPosition in normal play or by easing straight to the hero once game-over mode is
 * on. A duplicate of the singleton neither joins the match views nor moves anything.
 */
#include "view/camera/CameraManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "GameObject.h"
#include "Time.h"
#include "Transform.h"
#include "match/controller/RunningMatch.h"
#include "match/level/Level.h"
#include "match/level/LevelBuilder.h"

namespace ProjectVantor::View {

namespace {

// The tolerance grows with the values: 100 and 100.00005 count as equal, as the limit there is
// 0.0001. The tiny second term lets two zeros pass the strict comparison.
bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.17549435e-38f * 8);
}
}  // namespace

// Encloses the players, art platforms, walls and wall platforms in one zone given by centre and
// half size. Boxes from (0, 0) sized 10 x 4 and from (20, 2) sized 6 x 6 span (0, 0) to (26, 8),
// giving centre (13, 4) and half size (13, 4), if the view is no larger.
LevelZone CameraManager::LevelBounds(const GameLevels::Editor::Level* level) {
    // The limits start inverted so that the first box replaces them. With no level or no boxes
    // they stay inverted, which the minX > maxX test below turns into a view-sized zone at the
    // origin.
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    auto add = [&](float x, float y, float w, float h) {
        minX = std::min(minX, x), minY = std::min(minY, y);
        maxX = std::max(maxX, x + w), maxY = std::max(maxY, y + h);
    };
    if (level) {
        for (const auto& p : level->m_listPlayers) add(p.m_posX, p.m_posY, p.m_width, p.m_height);
        for (const auto& p : level->m_listPlatformsArt) add(p.m_posX, p.m_posY, p.m_width, p.m_height);
        for (const auto& w : level->m_listWalls) add(w.m_posX, w.m_posY, w.m_width, w.m_height);
        for (const auto& w : level->m_listWallPlatforms) add(w.m_posX, w.m_posY, w.m_width, w.m_height);
    }
    const rt::Vector2 view{CameraPosition::ZONE_MAX_WIDTH, CameraPosition::ZONE_MAX_HEIGHT};
    if (minX > maxX) return LevelZone({0, 0}, view / 2);
    // Never smaller than the view, so the free camera's clamp keeps a range.
    const rt::Vector2 center{(minX + maxX) / 2, (minY + maxY) / 2};
    const rt::Vector2 half{std::max((maxX - minX) / 2, view.x / 2), std::max((maxY - minY) / 2, view.y / 2)};
    return LevelZone(center, half);
}

void CameraManager::Awake() {
    MonoSingleton<CameraManager>::Awake();
    if (_isDuplicate) return;
    FindCamera();
}

void CameraManager::FindCamera() {
    // Awake and Start both call this; the early return keeps the size recorded when the camera was
    // first found.
    if (_camera) return;
    _camera = GetGameObject()->GetComponentInChildren<rt::Camera>(true);
    if (_camera) _initialOrthographicSize = _camera->GetOrthographicSize();
}

void CameraManager::Start() {
    if (_isDuplicate) return;
    FindCamera();
    _targetPosition = {0, 0, DEPTH_OFFSET};
    Match::RunningMatch::JoinViews<Match::IMatchCamera>(&Match::MatchViews::camera, this);
}

void CameraManager::OnDestroy() {
    if (!_isDuplicate) Match::RunningMatch::LeaveViews<Match::IMatchCamera>(&Match::MatchViews::camera, this);
    MonoSingleton<CameraManager>::OnDestroy();
}

void CameraManager::Initialize(const std::vector<LevelZone>& levelZones, int32_t cameraType,
                               rt::Vector2 cameraOffset) {
    const GameLevels::Editor::Level* level = nullptr;
    if (const Match::LevelBuilder* builder = Match::RunningMatch::Level(); builder && builder->CurrentLevel())
        level = &*builder->CurrentLevel();
    // A value other than FREE, even an unknown one, gives the locked camera.
    const CameraType type =
        cameraType == static_cast<int32_t>(CameraType::FREE) ? CameraType::FREE : CameraType::LOCKED;
    // The bounds of the level are worked out only when it brings no zones of its own.
    _cameraPosition.InitializeLevelZones(levelZones, type, cameraOffset,
                                         levelZones.empty() ? LevelBounds(level) : LevelZone{});
    ResetValues();
}

void CameraManager::SetLocalPlayer(Match::IObjectView& player) {
    _hasLocalPlayer = true;
    const rt::Vector3 rig = GetTransform()->GetPosition();
    _cameraPosition.InitializePosition({rig.x, rig.y}, player.Position());
}

void CameraManager::EnableGameOverFollowMode() {
    _gameOverFollowMode = true;
    const float size = _camera ? _camera->GetOrthographicSize() : 0;
    // The zoom divides the orthographic size: size 10 with a final zoom of 2 aims at 5, which
    // brings the hero closer. A zoom of 0 keeps the current size instead of dividing by zero.
    _orthographicSizeZoomTarget = _gameOverCameraFinalZoom != 0 ? size / _gameOverCameraFinalZoom : size;
}

void CameraManager::OnZoneLocked(const LevelZone& zoneLocked) {
    _cameraPosition.OnZoneLocked(zoneLocked);
}

rt::Vector2 CameraManager::ScreenToWorld(rt::Vector2 screen) const {
    if (!_camera) return screen;
    // The rig stands at z = DEPTH_OFFSET, so the negated offset is the depth from there to the
    // plane z = 0.
    const rt::Vector3 w = _camera->ScreenToWorldPoint({screen.x, screen.y, -DEPTH_OFFSET});
    return {w.x, w.y};
}

rt::Vector2 CameraManager::GetVectorInScreenSpace(rt::Vector2 worldVector) const {
    if (!_camera) return worldVector;
    // Subtracting the projected origin removes the camera's own position, leaving a direction and
    // length in screen units.
    const rt::Vector3 a = _camera->WorldToScreenPoint({worldVector.x, worldVector.y, 0});
    const rt::Vector3 o = _camera->WorldToScreenPoint({0, 0, 0});
    return {a.x - o.x, a.y - o.y};
}

void CameraManager::SetTargetPosition(rt::Vector2 position) {
    _targetPosition.x = position.x;
    _targetPosition.y = position.y;
}

void CameraManager::ResetValues() {
    if (_camera && _initialOrthographicSize >= 0) _camera->SetOrthographicSize(_initialOrthographicSize);
    _orthographicSizeZoomLerpFactor = 0;
    _followPlayerLerpFactor = 0;
    _gameOverFollowMode = false;
    _triggeredEndAnimation = false;
}

void CameraManager::LateUpdate() {
    if (_isDuplicate || !_hasLocalPlayer) return;
    Match::IObjectView* hero = Match::RunningMatch::LocalHero();
    if (!hero) return;
    PlaceRig(*hero);
    if (_gameOverFollowMode) UpdateGameOverZoom();
}

void CameraManager::PlaceRig(Match::IObjectView& hero) {
    const float dt = rt::Time::GetDeltaTime();
    const rt::Vector3 rig = GetTransform()->GetPosition();
    const rt::Vector2 heroPosition = hero.Position();
    rt::Vector2 next;
    if (_gameOverFollowMode) {
        if (rig.x == heroPosition.x && rig.y == heroPosition.y) return;
        _followPlayerLerpFactor += dt;
        // The step starts from the rig's present position, not from where the mode began, and its
        // share grows with time: at speed 50, after one second, it covers half of the remaining
        // distance in that frame.
        next = rt::Vector2::Lerp({rig.x, rig.y}, heroPosition,
                                 _gameOverCameraFollowPlayerSpeed / 100 * _followPlayerLerpFactor);
    } else {
        _cameraPosition.Update(heroPosition, hero.IsGrounded(), dt);
        next = _cameraPosition.Position();
    }
    _targetPosition.x = next.x;
    _targetPosition.y = next.y;
    _targetPosition.z = DEPTH_OFFSET;
    GetTransform()->SetPosition(_targetPosition);
}

void CameraManager::UpdateGameOverZoom() {
    if (!_camera) return;
    const float size = _camera->GetOrthographicSize();
    // Reaching the target size is not enough to stop: the match must have been told first, so the
    // progress check below still runs until then.
    if (_triggeredEndAnimation && Approximately(size, _orthographicSizeZoomTarget)) return;
    _orthographicSizeZoomLerpFactor += rt::Time::GetDeltaTime();
    // With speed 50 after one second t is 0.5, so size 10 with target 5 becomes 7.5. If the
    // initial size was 10, progress is -2.5 / -5 = 0.5; the signs cancel, so zooming in and out
    // are measured alike.
    const float t = std::clamp(_gameOverCameraZoomSpeed / 100 * _orthographicSizeZoomLerpFactor, 0.0f, 1.0f);
    const float next = size + (_orthographicSizeZoomTarget - size) * t;
    _camera->SetOrthographicSize(next);
    if (_triggeredEndAnimation) return;
    const float span = _orthographicSizeZoomTarget - _initialOrthographicSize;
    // No zoom to make (final zoom 1): the zoom is complete at once.
    const float progress =
        span != 0 ? std::clamp((next - _initialOrthographicSize) / span, 0.0f, 1.0f) : 1.0f;
    if (progress < _zoomPercentageToTriggerEndAnimation) return;
    // Set before the call, so the match is told once per game over; ResetValues clears it for the
    // next match.
    _triggeredEndAnimation = true;
    Match::RunningMatch::CameraZoomedOnPlayerDuringGameOver();
}

}  // namespace ProjectVantor::View
