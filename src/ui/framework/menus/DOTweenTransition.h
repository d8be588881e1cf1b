// DOTweenTransition: how one element moves, turns, scales, changes colour, fades or resizes when a menu
// opens, closes or hides; any combination of the six kinds plays together in one sequence. SkipTransition
// puts the element straight into the end state. AnimationTransition plays one clip instead. Both are plain
// records configured on a transition group or a menu. Main thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "Color.h"
#include "Object.h"
#include "Transform.h"
#include "Vector2.h"
#include "Vector3.h"
#include "animation/Animation.h"
#include "animation/AnimationClip.h"
#include "animation/AnimationCurve.h"
#include "tween/Ease.h"
#include "tween/Sequence.h"
#include "tween/Tween.h"
#include "tween/TweenTypes.h"

enum class TRANSITION_TYPE : int32_t { Move = 1, Rotate = 2, Scale = 4, Color = 8, Alpha = 16, Size = 32 };

enum class TransitionGroupType : int32_t { Parallel = 0, Sequence = 1 };

// The fields every transition kind shares.
struct AbstractTransitionFields {
    rt::Ref<rt::Transform> m_affectedElement;
    bool m_toggleElement = false;
    bool m_toggleState = false;
    float m_delay = 0;
    float m_transitionTime = 0;
    bool m_loops = false;
    int32_t m_loopCycles = 1;

    template <class V>
    void Reflect(V& v) {
        v("m_affectedElement", m_affectedElement);
        v("m_toggleElement", m_toggleElement);
        v("m_toggleState", m_toggleState);
        v("m_delay", m_delay);
        v("m_transitionTime", m_transitionTime);
        v("m_loops", m_loops);
        v("m_loopCycles", m_loopCycles);
    }
};

class DOTweenTransition : public AbstractTransitionFields {
public:
    rt::LoopType m_loopType = rt::LoopType::Restart;
    bool m_isRelative = false;
    int32_t m_transitionType = 0;  // TRANSITION_TYPE flags
    rt::Vector3 m_transitionDestination;
    rt::Ease m_translationEaseType = rt::Ease::Unset;
    rt::AnimationCurve m_translationEaseCurve;
    rt::Vector3 m_transitionRotation;
    rt::RotateMode m_rotateMode = rt::RotateMode::Fast;
    rt::Ease m_rotationEaseType = rt::Ease::Unset;
    rt::AnimationCurve m_rotationEaseCurve;
    rt::Vector3 m_transitionScale;
    rt::Ease m_scaleEaseType = rt::Ease::Unset;
    rt::AnimationCurve m_scaleEaseCurve;
    rt::Color m_transitionColor = rt::Color(1, 1, 1, 1);
    rt::Ease m_colorEaseType = rt::Ease::Unset;
    rt::AnimationCurve m_colorEaseCurve;
    float m_transitionAlpha = 0;
    rt::Ease m_alphaEaseType = rt::Ease::Unset;
    rt::AnimationCurve m_alphaEaseCurve;
    rt::Vector2 m_transitionSize;
    rt::Ease m_sizeEaseType = rt::Ease::Unset;
    rt::AnimationCurve m_sizeEaseCurve;

    bool Has(TRANSITION_TYPE kind) const { return (m_transitionType & static_cast<int32_t>(kind)) != 0; }

    // Stores the update settings, then builds and returns the sequence (already playing).
    rt::Tween StartTransition(rt::UpdateType updateType, bool timeScaleIndependant,
                              std::function<void()> onComplete);
    rt::Tween StartTransition(std::function<void()> onComplete);
    void SkipTransition();

    // One kind's tween; an empty tween when the element lacks what the kind animates.
    rt::Tween MoveTransition();
    rt::Tween RotateTransition();
    rt::Tween ScaleTransition();
    rt::Tween ColorTransition();
    rt::Tween AlphaTransition();
    rt::Tween SizeTransition();
    void MoveImmediate();
    void RotateImmediate();
    void ScaleImmediate();
    void ColorImmediate();
    void AlphaImmediate();
    void SizeImmediate();
    void TakeSnapshot();

    template <class V>
    void Reflect(V& v) {
        AbstractTransitionFields::Reflect(v);
        v("m_loopType", m_loopType);
        v("m_isRelative", m_isRelative);
        v("m_transitionType", m_transitionType);
        v("m_transitionDestination", m_transitionDestination);
        v("m_translationEaseType", m_translationEaseType);
        v("m_translationEaseCurve", m_translationEaseCurve);
        v("m_transitionRotation", m_transitionRotation);
        v("m_rotateMode", m_rotateMode);
        v("m_rotationEaseType", m_rotationEaseType);
        v("m_rotationEaseCurve", m_rotationEaseCurve);
        v("m_transitionScale", m_transitionScale);
        v("m_scaleEaseType", m_scaleEaseType);
        v("m_scaleEaseCurve", m_scaleEaseCurve);
        v("m_transitionColor", m_transitionColor);
        v("m_colorEaseType", m_colorEaseType);
        v("m_colorEaseCurve", m_colorEaseCurve);
        v("m_transitionAlpha", m_transitionAlpha);
        v("m_alphaEaseType", m_alphaEaseType);
        v("m_alphaEaseCurve", m_alphaEaseCurve);
        v("m_transitionSize", m_transitionSize);
        v("m_sizeEaseType", m_sizeEaseType);
        v("m_sizeEaseCurve", m_sizeEaseCurve);
    }

private:
    template <class T>
    T& Configure(T& tween, bool withEase, rt::Ease ease, const rt::AnimationCurve& curve);

    rt::UpdateType _updateType = rt::UpdateType::Normal;
    bool _timeScaleIndependant = false;
};

class AnimationTransition : public AbstractTransitionFields {
public:
    rt::Ref<rt::AnimationClip> m_animationToPlay;

    // Plays the clip on the element's animation player; the callback runs once it has stopped playing.
    rt::Animation* StartTransition(std::function<void()> onComplete);
    void TakeSnapshot() {}

    template <class V>
    void Reflect(V& v) {
        AbstractTransitionFields::Reflect(v);
        v("m_animationToPlay", m_animationToPlay);
    }
};
