// DOTweenTransitionGroup: plays a list of transitions all at once or one after the other, with loops, a
// pause and a chained group, and reports the end through callbacks. RunImmediate jumps everything to its
// end state at once. A chain of groups that leads back to a group already in it is cut there with an error
// line, so a bad configuration can neither recurse without end nor hang a menu. Main thread only.
#pragma once

#include <functional>
#include <vector>

#include "DOTweenTransition.h"
#include "engine/core/NamedMonoBehaviour.h"

class DOTweenTransitionGroup : public CobbalEngine::Core::NamedMonoBehaviour {
    RT_OBJECT(DOTweenTransitionGroup, CobbalEngine::Core::NamedMonoBehaviour, "DOTweenTransitionGroup")
public:
    using Callbacks = std::vector<std::function<void()>>;

    TransitionGroupType m_transitionGroupType = TransitionGroupType::Parallel;
    rt::UpdateType m_updateType = rt::UpdateType::Normal;
    bool m_timeScaleIndependant = false;
    std::vector<DOTweenTransition> m_transitions;
    bool m_loops = false;
    int32_t m_loopCycles = 1;
    rt::LoopType m_loopType = rt::LoopType::Restart;
    float m_onCompleteDelay = 0;
    rt::Ref<DOTweenTransitionGroup> m_onCompleteTransitions;

    // Builds and starts the group's sequence; the non-empty callbacks run in order when it completes.
    rt::Sequence RunTransitions(Callbacks onComplete);
    // Every transition and the chained group in their end state, then the callbacks, before returning.
    void RunImmediate(const Callbacks& onComplete);

    template <class V>
    void Reflect(V& v) {
        NamedMonoBehaviour::Reflect(v);
        v("m_transitionGroupType", m_transitionGroupType);
        v("m_updateType", m_updateType);
        v("m_timeScaleIndependant", m_timeScaleIndependant);
        v("m_transitions", m_transitions);
        v("m_loops", m_loops);
        v("m_loopCycles", m_loopCycles);
        v("m_loopType", m_loopType);
        v("m_onCompleteDelay", m_onCompleteDelay);
        v("m_onCompleteTransitions", m_onCompleteTransitions);
    }

private:
    rt::Sequence Build(std::vector<const DOTweenTransitionGroup*>& chain);
    void Jump(std::vector<const DOTweenTransitionGroup*>& chain);
    // The chained group, or null (after the error line) when it is already in the chain.
    DOTweenTransitionGroup* Chained(const std::vector<const DOTweenTransitionGroup*>& chain) const;
};
