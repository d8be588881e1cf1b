// GameController: objective feedback. Edge markers point from the border of the visible play area (less
// the HUD bars) towards objectives outside it, merged per marker kind where they crowd one border; in a
// limited-mana match pickup markers show while no hand card is affordable. The objective bar follows the
// game mode: boss health, the distance of the hero or the escorted object to the destination, or the catch
// distance. The bars talk to the HUD only when a distance changed.
#include <algorithm>
#include <array>
#include <cmath>

#include "Vector3.h"
#include "gamedata/ObjectConfig.h"
#include "engine/debugging/Debug.h"
#include "engine/maths/Geometry.h"
#include "match/controller/GameController.h"
#include "rendering/Camera.h"

namespace ProjectVantor::Match {

using CobbalEngine::Debug;

namespace {

// The tolerance grows with the values: around 100 a difference up to 0.0001 counts as equal, while
// against 0 only 0 itself does. The distance bars use it to skip HUD calls when nothing has moved.
bool Approximately(float a, float b) {
    return std::fabs(a - b) <= 1e-6f * std::max(std::fabs(a), std::fabs(b));
}

// Views without a centre component fall back to their position.
rt::Vector2 CenterOf(IObjectView& view) {
    if (IObjectCenter* center = view.Center()) return center->Center();
    return view.Position();
}

}  // namespace

// Measures a HUD bar in world units by projecting two opposite screen corners through the camera.
// A missing bar takes no height away from the play area.
float GameController::BarWorldHeight(const rt::RectTransform* bar, const rt::Camera& camera) const {
    if (!bar) return 0;
    std::array<rt::Vector3, 4> corners;  // bottom-left, top-left, top-right, bottom-right, in screen points
    bar->GetWorldCorners(corners);
    return camera.ScreenToWorldPoint(corners[2]).y - camera.ScreenToWorldPoint(corners[0]).y;
}

// Hides the markers that do not apply, then builds the visible box once and shares it between
// objective arrows and pickup arrows.
void GameController::UpdateLocationMarkers() {
    const size_t n = _currentObjectives.size();
    // Pickup markers need all three: limited mana, no affordable hand card and a hero power that
    // is not ready.
    const bool pickupMarkers =
        _limitedMana && !_haveEnoughManaToPlayOneHandCard && !_views.hud->IsHeroPowerReady();
    if (n == 0)
        for (const auto& marker : _levelObjectiveMarkers)
            if (marker) marker->SetActive(false);
    if (!pickupMarkers) {
        for (const auto& [view, marker] : _limitedManaRemainingObjectsArrow)
            if (marker) marker->SetActive(false);
        // With neither objectives nor pickup markers to place, the camera work is skipped.
        if (n == 0) return;
    }
    rt::Camera* camera = rt::Camera::GetMain();
    if (!camera) return;
    const rt::Vector3 position = camera->GetTransform()->GetPosition();
    const float size = camera->GetOrthographicSize();
    // The orthographic size is half the view's height, so a size of 5 with an aspect of 2 gives
    // half extents of 10 by 5, less the two bars.
    const CameraBox box = CameraBox::FromCamera({position.x, position.y}, {size * camera->GetAspect(), size},
                                                BarWorldHeight(_topBarTransform.Get(), *camera),
                                                BarWorldHeight(_bottomBarTransform.Get(), *camera));
    if (n > 0) UpdateObjectiveArrows(box);
    if (pickupMarkers) UpdateLimitedManaRemainingObjectsArrow(box);
}

// Relies on marker i belonging to objective i. It first places or hides the single markers, then
// merges those of the same kind.
void GameController::UpdateObjectiveArrows(const CameraBox& box) {
    if (_levelObjectiveMarkers.size() != _currentObjectives.size())
        Debug::LogError("Number of objectives and number of objective markers to upate do not match!");
    // If the lists differ in length, only the pairs present in both are handled, after the logged
    // error.
    const size_t pairs = std::min(_levelObjectiveMarkers.size(), _currentObjectives.size());
    for (size_t i = 0; i < pairs; ++i) {
        IObjectView* view = _currentObjectives[i];
        ILocationMarker* marker = _levelObjectiveMarkers[i].get();
        if (!view || !marker || !view->Config()) continue;
        const rt::Vector2 center = CenterOf(*view);
        const rt::Vector2 half = view->Config()->HitBoxSize() * 0.5f;
        // Tests the whole hit box, not just the centre. With a box reaching to x = 10, an
        // objective at 10.4 that is 1 wide starts at 9.9, so it is partly visible and its marker
        // is hidden.
        if (Mathematics::Geometry::AABBIntersectsAABB({center.x, center.y}, {half.x, half.y},
                                                      {box.center.x, box.center.y},
                                                      {box.halfExtents.x, box.halfExtents.y})) {
            marker->SetActive(false);
            continue;
        }
        PlaceMarkerOnBorder(*marker, box, center);
    }
    for (int32_t kind : _levelObjectivesTypes) {
        auto found = _levelObjectivesPerType.find(kind);
        if (found == _levelObjectivesPerType.end()) continue;
        // Markers that are gone must leave before the raw pointers are gathered, since the
        // grouping works on those pointers.
        std::erase_if(found->second, [](const auto& marker) { return !marker || !marker->Exists(); });
        // The member list is refilled for each kind, which keeps its memory between frames.
        _kindMarkers.clear();
        for (const auto& marker : found->second) _kindMarkers.push_back(marker.get());
        GroupMarkersOfKind(_kindMarkers, box, m_verticalThresholdPercent, m_horizontalThresholdPercent,
                           _markerScratch);
    }
}

void GameController::UpdateLimitedManaRemainingObjectsArrow(const CameraBox& box) {
    for (const auto& [view, marker] : _limitedManaRemainingObjectsArrow)
        if (view && marker) PlaceMarkerOnBorder(*marker, box, CenterOf(*view));
}

// Keeps one arrow per view. A second marker for a known view replaces the first, which goes back
// to the pool; a null marker changes nothing.
void GameController::AddLimitedManaRemainingObjectArrow(IObjectView& view,
                                                        std::shared_ptr<ILocationMarker> marker) {
    if (!marker) return;
    for (auto& [known, existing] : _limitedManaRemainingObjectsArrow)
        if (known == &view) {
            if (existing) existing->ReturnToPool();
            existing = std::move(marker);
            return;
        }
    _limitedManaRemainingObjectsArrow.emplace_back(&view, std::move(marker));
}

// Appends to the objective and marker lists together, so that their indexes keep matching.
void GameController::AddObjectiveMarker(IObjectView& view, std::shared_ptr<ILocationMarker> marker) {
    _currentObjectives.push_back(&view);
    // Pushed even when null: skipping it would pair every later objective with the wrong marker.
    _levelObjectiveMarkers.push_back(marker);
    if (!marker) return;
    const int32_t kind = marker->SpriteId();
    // A kind is listed once, when its first marker arrives, so the grouping visits it once per
    // update.
    auto [entry, added] = _levelObjectivesPerType.try_emplace(kind);
    if (added) _levelObjectivesTypes.push_back(kind);
    entry->second.push_back(std::move(marker));
}

// Takes a view out of both parallel lists at the same index, and out of the pickup arrows. The
// callers use it before a view is pooled, because these lists hold raw pointers.
void GameController::ForgetObjectiveMarkers(IObjectView* view) {
    for (size_t k = 0; k < _currentObjectives.size(); ++k) {
        if (_currentObjectives[k] != view) continue;
        if (k < _levelObjectiveMarkers.size()) {
            // The copy keeps the marker alive while its entries are erased from the groups.
            if (const std::shared_ptr<ILocationMarker> marker = _levelObjectiveMarkers[k]) {
                // A returned marker may come back for another objective: it leaves its kind now.
                for (auto& [kind, markers] : _levelObjectivesPerType) std::erase(markers, marker);
                marker->ReturnToPool();
            }
            _levelObjectiveMarkers.erase(_levelObjectiveMarkers.begin() + static_cast<long>(k));
        }
        _currentObjectives.erase(_currentObjectives.begin() + static_cast<long>(k));
        break;
    }
    for (auto it = _limitedManaRemainingObjectsArrow.begin(); it != _limitedManaRemainingObjectsArrow.end();
         ++it) {
        if (it->first != view) continue;
        if (it->second) it->second->ReturnToPool();
        _limitedManaRemainingObjectsArrow.erase(it);
        // The erase has invalidated the iterator, so the loop must end here.
        break;
    }
}

// Escort and Race share one method; the flag says whether the bar follows the hero (Race) or the
// escorted object (Escort).
void GameController::UpdateGameModeObjectiveBar() {
    switch (_gameMode) {
        case ::GameMode::Escort:
            return UpdateObjectiveBarDistance(false);
        case ::GameMode::Race:
            return UpdateObjectiveBarDistance(true);
        case ::GameMode::Catch:
            return UpdateObjectiveBarCatch();
        default:
            return UpdateObjectiveBar();
    }
}

void GameController::UpdateObjectiveBar() {
    // Does nothing until IsObjective has stored a boss's health, and again after that boss's slot
    // is returned.
    if (_objectiveHealth) _views.hud->UpdateObjectiveBar(_objectiveHealth->HealthRatio(), true, true);
}

// Turns remaining distances into progress. With a total of 50 and the hero 20 away, the remaining
// share is 0.4, so the hero's progress is 0.6 and, when the bar tracks the hero, the counter shows
// 20.
void GameController::UpdateObjectiveBarDistance(bool objectiveBarTracksPlayer) {
    IObjectView* hero = LocalPlayerController();
    if (!hero || !_destinationTransform) return;
    const rt::Vector2 destination = _destinationTransform->Position();
    const rt::Vector2 heroCenter = CenterOf(*hero);
    // Zero means not measured yet: the total is taken on the first call with a hero and a
    // destination, and later calls measure against it. Escort starts from the escorted object,
    // other cases from the hero.
    if (_totalDistance == 0) {
        if (_gameMode == ::GameMode::Escort && !_raceOpponentsTransforms.empty())
            _totalDistance = (destination - _raceOpponentsTransforms.front()->Position()).Magnitude();
        else
            _totalDistance = (destination - heroCenter).Magnitude();
    }
    // New entries start at the largest float, which matches no ordinary distance, so the first
    // pass does reach the HUD.
    if (_currentOpponentSqrDistances.size() < _raceOpponentsTransforms.size())
        _currentOpponentSqrDistances.resize(_raceOpponentsTransforms.size(), 3.4028235e38f);
    for (size_t i = 0; i < _raceOpponentsTransforms.size(); ++i) {
        const rt::Vector2 p = destination - heroCenter;
        const rt::Vector2 o = destination - _raceOpponentsTransforms[i]->Position();
        if (Approximately(p.SqrMagnitude(), _currentSqrDistance) &&
            Approximately(o.SqrMagnitude(), _currentOpponentSqrDistances[i]))
            continue;
        _currentSqrDistance = p.SqrMagnitude();
        _currentOpponentSqrDistances[i] = o.SqrMagnitude();
        // A destination on the start point has no distance to cover: the bar is full.
        const float r1 = _totalDistance > 0 ? std::clamp(p.Magnitude() / _totalDistance, 0.0f, 1.0f) : 0;
        // The clamp keeps progress at 0 when something moves further from the destination than it
        // started.
        const float r2 = _totalDistance > 0 ? std::clamp(o.Magnitude() / _totalDistance, 0.0f, 1.0f) : 0;
        _views.hud->UpdateGoalCounterRace(
            static_cast<int32_t>(objectiveBarTracksPlayer ? p.Magnitude() : o.Magnitude()));
        _views.hud->UpdateObjectiveBar(objectiveBarTracksPlayer ? 1 - r1 : 1 - r2, false, false);
        _views.hud->UpdateRaceTracker(1 - r1, 1 - r2, static_cast<int32_t>(i));
    }
}

// Follows the distance between the hero and the object to catch. Without a main camera the total
// stays 0, and the bar then shows full.
void GameController::UpdateObjectiveBarCatch() {
    IObjectView* hero = LocalPlayerController();
    if (!hero || !_destinationTransform) return;
    if (_totalDistance == 0) {
        if (rt::Camera* camera = rt::Camera::GetMain()) {
            const rt::Vector3 at = camera->GetTransform()->GetPosition();
            const float size = camera->GetOrthographicSize();
            const rt::Vector2 half{size * camera->GetAspect(), size};
            _totalDistance = ((half - rt::Vector2{at.x, at.y}) * 2).Magnitude();
        }
    }
    const rt::Vector2 p = _destinationTransform->Position() - CenterOf(*hero);
    // An unchanged distance ends the call before the HUD is touched.
    if (Approximately(p.SqrMagnitude(), _currentSqrDistance)) return;
    _currentSqrDistance = p.SqrMagnitude();
    const float r = _totalDistance > 0 ? std::clamp(p.Magnitude() / _totalDistance, 0.0f, 1.0f) : 0;
    _views.hud->UpdateGoalCounterRace(static_cast<int32_t>(p.Magnitude()));
    _views.hud->UpdateObjectiveBar(1 - r, false, false);
    // Catch has one tracker entry, so the second ratio is fixed at 1 and the index at 0.
    _views.hud->UpdateRaceTracker(1 - r, 1, 0);
}

}  // namespace ProjectVantor::Match
