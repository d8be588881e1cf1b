// DOTweenMenu: a menu whose steps play tween transition groups and trigger sound events and switches when
// it opens (or shows) and closes; without a group a step completes at once. The no-transition steps jump the
// groups to their end state within the call. Main thread only.
#pragma once

#include <vector>

#include "AbstractMenu.h"
#include "DOTweenTransitionGroup.h"
#include "audio/AudioReferences.h"

class DOTweenMenu : public AbstractMenu {
    RT_OBJECT(DOTweenMenu, AbstractMenu, "DOTweenMenu")
public:
    bool button1 = false;
    bool button2 = false;
    rt::Ref<DOTweenTransitionGroup> m_openingTransitions;
    std::vector<rt::AudioEvent> _onOpenWwiseEvents;
    std::vector<rt::AudioSwitch> _onOpenWwiseSwitches;
    rt::Ref<DOTweenTransitionGroup> m_closingTransitions;
    std::vector<rt::AudioEvent> _onCloseWwiseEvents;
    std::vector<rt::AudioSwitch> _onCloseWwiseSwitches;
    rt::Ref<DOTweenTransitionGroup> m_hidingTransitions;

    void DebugOpen() override;
    void DebugClose() override;

    template <class V>
    void Reflect(V& v) {
        AbstractMenu::Reflect(v);
        v("m_openingTransitions", m_openingTransitions);
        v("_onOpenWwiseEvents", _onOpenWwiseEvents);
        v("_onOpenWwiseSwitches", _onOpenWwiseSwitches);
        v("m_closingTransitions", m_closingTransitions);
        v("_onCloseWwiseEvents", _onCloseWwiseEvents);
        v("_onCloseWwiseSwitches", _onCloseWwiseSwitches);
        v("m_hidingTransitions", m_hidingTransitions);
    }

protected:
    void OnOpen(Callback onComplete) override;
    void OnOpenNoTransition(Callback onComplete) override;
    void OnClose(Callback onComplete) override;
    void OnCloseNoTransition(Callback onComplete) override;
    void OnHide(Callback onComplete) override;

private:
    static void PlaySounds(const std::vector<rt::AudioEvent>& events, const std::vector<rt::AudioSwitch>& switches);
};
