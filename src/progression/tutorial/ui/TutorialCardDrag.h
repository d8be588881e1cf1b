// TutorialCardDrag: during a match, a ghost card that travels from a card of the hand to a tutorial trigger
// area over and over, by a repeating tween or, in steering mode, by moving towards the area each frame and
// jumping back once it is there. The area is a point of the level, so the ghost heads for where the match
// camera shows it on the ghost's canvas. A context change stops it. A scene singleton. Main thread only.
#pragma once

#include <string>

#include "Event.h"
#include "RectTransform.h"
#include "Vector2.h"
#include "engine/core/MonoSingleton.h"
#include "tween/Ease.h"
#include "tween/Sequence.h"
#include "view/input/CardDraggable.h"

class TutorialCardDrag : public CobbalEngine::Core::MonoSingleton<TutorialCardDrag> {
    RT_OBJECT(TutorialCardDrag, CobbalEngine::Core::MonoSingleton<TutorialCardDrag>, "TutorialCardDrag")
public:
    static constexpr float MIN_DISTANCE = 0.05f;  // compared with the squared distance

    rt::Ref<ProjectVantor::View::CardDraggable> m_card;  // the card the ghost shows
    rt::Ref<rt::RectTransform> m_objectToMove;
    float m_startDelayTime = 0.5f;
    float m_movementTime = 1.0f;
    rt::Ease m_easeType = rt::Ease::Linear;

    void StartAnimation(const std::string& cardTag, int32_t zoneId, bool powerCard,
                        bool updateEndPositionEachFrame, float moveTowardsSpeed);
    void StopAnimation();
    void StopAnimationOnContextChange(const std::string& context);

    bool IsTweening() const { return _tween.IsActive(); }
    bool IsSteering() const { return _updateEndPositionEachFrame; }
    rt::Vector2 TargetPosition() const { return _targetPositionInWorld; }

    template <class V>
    void Reflect(V& v) {
        MonoSingleton::Reflect(v);
        v("m_card", m_card);
        v("m_objectToMove", m_objectToMove);
        v("m_startDelayTime", m_startDelayTime);
        v("m_movementTime", m_movementTime);
        v("m_easeType", m_easeType);
    }

protected:
    void Update() override;

private:
    // The area's point on the ghost's canvas, this frame.
    rt::Vector2 EndOnCanvas() const;
    // The ghost at share t of the way from the card to the area.
    void MoveAlong(float t);

    float _progress = 0;
    rt::Vector2 _startPosition, _endPosition, _objectToMoveInitialPosition, _targetPositionInWorld;
    rt::Sequence _tween;
    bool _updateEndPositionEachFrame = false;
    float _moveTowardsSpeed = 0;
    rt::Subscription _contextChange;
};
