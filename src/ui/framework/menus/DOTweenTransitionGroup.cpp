/*
 * Walks a group and the groups chained behind it by recursion: Build makes one sequence for
 * playing, Jump applies the end states at once. Both record each visited group in chain, which
 * Chained checks before the walk goes on. Callbacks belong to the outermost call, so they run
 * after the whole chain.
 */
#include "DOTweenTransitionGroup.h"

#include <algorithm>

#include "GameObject.h"
#include "engine/debugging/Debug.h"
#include "tween/Tweens.h"

using CobbalEngine::Debug;

DOTweenTransitionGroup* DOTweenTransitionGroup::Chained(
    const std::vector<const DOTweenTransitionGroup*>& chain) const {
    DOTweenTransitionGroup* next = m_onCompleteTransitions.Get();
    if (!next) return nullptr;
    // With A chained to B and B back to A, the list holds A and B when A turns up again, so each
    // runs once.
    if (std::find(chain.begin(), chain.end(), next) != chain.end()) {
        Debug::LogError("[DOTweenTransitionGroup] The group on " + GetGameObject()->GetName() +
                        " chains back to the group on " + next->GetGameObject()->GetName() +
                        "; the chain is cut there.");
        return nullptr;
    }
    return next;
}

rt::Sequence DOTweenTransitionGroup::Build(std::vector<const DOTweenTransitionGroup*>& chain) {
    chain.push_back(this);
    rt::Sequence sequence = rt::Tweens::Sequence();
    // A tween inside a sequence runs on its sequence's clock: the group's update settings go on the sequence
    // too, or a time-scale independent group would stand still at time scale 0.
    sequence.SetUpdate(m_updateType, m_timeScaleIndependant);
    if (m_loops) sequence.SetLoops(m_loopCycles, m_loopType);
    // StartTransition runs for the entire chain while building, so elements that a later group
    // switches on are active from the start, not from their turn.
    for (auto& transition : m_transitions) {
        rt::Tween tween = transition.StartTransition(m_updateType, m_timeScaleIndependant, {});
        if (m_transitionGroupType == TransitionGroupType::Parallel)
            sequence.Join(tween);
        else
            sequence.Append(tween);
    }
    // Two transitions of 0.3 and 0.5 seconds, without delays or loops, plus a pause of 0.2 take
    // 0.7 in parallel and 1.0 one after the other. The pause and the chained group are part of
    // this sequence, so this group's loops repeat them as well.
    if (m_onCompleteDelay > 0) sequence.AppendInterval(m_onCompleteDelay);
    if (auto* next = Chained(chain)) sequence.Append(next->Build(chain));
    return sequence;
}

rt::Sequence DOTweenTransitionGroup::RunTransitions(Callbacks onComplete) {
    std::vector<const DOTweenTransitionGroup*> chain;
    rt::Sequence sequence = Build(chain);
    sequence.OnComplete([callbacks = std::move(onComplete)] {
        for (auto& cb : callbacks)
            if (cb) cb();
    });
    return sequence;
}

void DOTweenTransitionGroup::Jump(std::vector<const DOTweenTransitionGroup*>& chain) {
    chain.push_back(this);
    for (auto& transition : m_transitions) transition.SkipTransition();
    if (auto* next = Chained(chain)) next->Jump(chain);
}

void DOTweenTransitionGroup::RunImmediate(const Callbacks& onComplete) {
    std::vector<const DOTweenTransitionGroup*> chain;
    Jump(chain);
    for (auto& cb : onComplete)
        if (cb) cb();
}
