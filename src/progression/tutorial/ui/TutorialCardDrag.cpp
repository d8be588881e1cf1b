/*
 * Moves a ghost card from a hand card towards a trigger area of the level. StartAnimation finds
 * both ends and then picks one of two drivers: a looping tween that calls MoveAlong, or Update,
 * which steers by a step each frame. Both get their destination from EndOnCanvas, which converts
 * the level point in _endPosition anew each time. StopAnimation ends whichever driver is in use
 * and hides the ghost.
 */
#include "TutorialCardDrag.h"

#include <cmath>

#include "Time.h"
#include "engine/core/IContextManager.h"
#include "engine/core/ServicesManager.h"
#include "match/controller/RunningMatch.h"
#include "match/level/LevelBuilder.h"
#include "progression/tutorial/ui/TutorialOverlay.h"
#include "tween/TweenManager.h"

using namespace CobbalEngine::Core;

namespace {
rt::Vector3 At(rt::Vector2 p, float z) {
    return rt::Vector3(p.x, p.y, z);
}
}  // namespace

// Needs a card with the tag, a running level and an area with the zone id. If one is missing it
// returns before the ghost is shown, the tween is built or the context change is subscribed to.
void TutorialCardDrag::StartAnimation(const std::string& cardTag, int32_t zoneId, bool powerCard,
                                      bool updateEndPositionEachFrame, float moveTowardsSpeed) {
    _updateEndPositionEachFrame = updateEndPositionEachFrame;
    _moveTowardsSpeed = moveTowardsSpeed;
    rt::GameObject* card = rt::GameObject::FindWithTag(cardTag);
    if (!card) return;
    if (auto* ghostCard = m_card.Get()) {
        const auto* shown = card->GetComponentInChildren<ProjectVantor::View::CardDraggable>(true);
        ghostCard->SetCard(shown ? shown->GetCard() : nullptr, powerCard);
    }
    rt::Transform* cardTransform = card->GetTransform();
    const rt::Vector3 from = cardTransform->GetChildCount() > 0 ? cardTransform->GetChild(0)->GetPosition()
                                                                : cardTransform->GetPosition();
    // Start of the tween's path and, in steering mode, the point the ghost jumps back to.
    _startPosition = _objectToMoveInitialPosition = rt::Vector2(from.x, from.y);
    rt::RectTransform* ghost = m_objectToMove.Get();
    if (ghost) ghost->SetPosition(At(_startPosition, ghost->GetPosition().z));

    const auto* level = ProjectVantor::Match::RunningMatch::Level();
    if (!level) return;
    const ProjectVantor::Match::TutorialTriggerAreaGame* area = nullptr;
    // The first area with the group id wins; later ones with the same id are ignored.
    for (const auto& a : level->TutorialTriggerAreas())
        if (a._groupId == zoneId) {
            area = &a;
            break;
        }
    if (!area) return;
    _targetPositionInWorld = area->_center;
    if (ghost) ghost->GetGameObject()->SetActive(true);

    if (!_updateEndPositionEachFrame && ghost) {
        // Ends the loop of an earlier start; otherwise two sequences would move the same ghost.
        _tween.Kill();
        _endPosition = _targetPositionInWorld;
        // The move runs over its share of the way rather than to a fixed point: the zone is a point of the
        // level, which the match camera moves across the screen while the ghost travels.
        rt::Ref<TutorialCardDrag> self(this);
        _progress = 0;
        auto move = rt::TweenManager::Main()
                        .To<float>([self] { return self ? self->_progress : 0.0f; },
                                   [self](float t) {
                                       if (self) self->MoveAlong(t);
                                   },
                                   1.0f, m_movementTime)
                        .SetEase(m_easeType);
        // One loop is reset, wait, move. With the default times of 0.5 and 1.0 it lasts 1.5
        // seconds.
        _tween = rt::TweenManager::Main().Sequence();
        _tween
            .AppendCallback([self] {
                // Puts the ghost back on the card before the wait; without it the ghost would
                // spend the delay at the area where the last loop ended.
                if (self) self->MoveAlong(0);
            })
            .AppendInterval(m_startDelayTime)
            .Append(move)
            .SetLoops(-1, rt::LoopType::Restart)
            .SetLink(ghost);
    }
    auto* contexts = ServicesManager::Get<IContextManager>();
    if (contexts)
        _contextChange = contexts->onContextChangeRequested().Subscribe(
            [this](const std::string& c) { StopAnimationOnContextChange(c); });
}

rt::Vector2 TutorialCardDrag::EndOnCanvas() const {
    const rt::RectTransform* ghost = m_objectToMove.Get();
    // With no ghost there is no canvas to convert to, so the level point comes back unchanged.
    // MoveAlong and Update check for the ghost first and don't meet this case.
    if (!ghost) return _endPosition;
    const rt::Vector3 p = TutorialOverlay::CanvasPointOf(*ghost, At(_endPosition, 0));
    return rt::Vector2(p.x, p.y);
}

// Plain interpolation between start and end. From (100, 200) to (300, 600), t = 0.25 gives (150,
// 300). The end is fetched again on each call, so the path bends with the camera.
void TutorialCardDrag::MoveAlong(float t) {
    _progress = t;
    rt::RectTransform* ghost = m_objectToMove.Get();
    if (!ghost) return;
    const rt::Vector2 end = EndOnCanvas();
    const rt::Vector2 at(_startPosition.x + (end.x - _startPosition.x) * t,
                         _startPosition.y + (end.y - _startPosition.y) * t);
    ghost->SetPosition(At(at, ghost->GetPosition().z));
}

// Clearing the flag is enough to stop steering, as Update returns on it; only the other mode has a
// tween to kill.
void TutorialCardDrag::StopAnimation() {
    if (_updateEndPositionEachFrame)
        _updateEndPositionEachFrame = false;
    else
        _tween.Kill();
    if (rt::RectTransform* ghost = m_objectToMove.Get()) ghost->GetGameObject()->SetActive(false);
    _contextChange.Reset();
}

void TutorialCardDrag::StopAnimationOnContextChange(const std::string&) {
    StopAnimation();
}

void TutorialCardDrag::Update() {
    if (!_updateEndPositionEachFrame) return;
    rt::RectTransform* ghost = m_objectToMove.Get();
    if (!ghost) return;
    // EndOnCanvas reads _endPosition, so it must be set before the call below.
    _endPosition = _targetPositionInWorld;
    const rt::Vector2 end = EndOnCanvas();
    const rt::Vector3 p = ghost->GetPosition();
    rt::Vector2 at(p.x, p.y);
    const rt::Vector2 delta(end.x - at.x, end.y - at.y);
    const float distance = std::sqrt(delta.x * delta.x + delta.y * delta.y);
    // The speed counts in hundreds of canvas units per second: speed 2 with a frame of 0.02
    // seconds gives a step of 4.
    const float step = _moveTowardsSpeed * 100 * rt::Time::GetDeltaTime();
    // A last step longer than the way left lands on the end instead of passing it. The test for 0
    // keeps a zero distance out of the division.
    at = distance <= step || distance == 0
             ? end
             : rt::Vector2(at.x + delta.x / distance * step, at.y + delta.y / distance * step);
    const rt::Vector2 left(end.x - at.x, end.y - at.y);
    // A squared distance below 0.05 means closer than about 0.22 units. The jump back happens in
    // the frame of arrival, so the ghost isn't placed on the end itself.
    if (left.x * left.x + left.y * left.y < MIN_DISTANCE) at = _objectToMoveInitialPosition;
    ghost->SetPosition(At(at, p.z));
}
