/*
 * Runs each menu step in one order: sounds where the step has them, then the transition group,
 * then the menu's finished hook and last the caller's callback. Animated steps reach the hook when
 * the group's sequence completes, the no-transition steps before they return, and a step with no
 * group right away. Only OnOpen and OnClose trigger sounds.
 */
#include "DOTweenMenu.h"

#include "engine/core/ISoundsManager.h"
#include "engine/core/ServicesManager.h"

using CobbalEngine::Core::ISoundsManager;
using CobbalEngine::Core::ServicesManager;

void DOTweenMenu::PlaySounds(const std::vector<rt::AudioEvent>& events, const std::vector<rt::AudioSwitch>& switches) {
    if (events.empty() && switches.empty()) return;
    auto* sounds = ServicesManager::Get<ISoundsManager>();
    if (!sounds) return;
    for (auto& e : events) sounds->TriggerGlobalEvent(e);
    for (auto& s : switches) sounds->TriggerGlobalSwitch(s);
}

void DOTweenMenu::OnOpen(Callback onComplete) {
    PlaySounds(_onOpenWwiseEvents, _onOpenWwiseSwitches);
    if (auto* group = m_openingTransitions.Get()) {
        rt::Ref<DOTweenMenu> self(this);
        // onComplete is moved into the callback here, so this branch has to return before the
        // plain path below uses it.
        group->RunTransitions({[self, onComplete = std::move(onComplete)] {
            if (auto* menu = self.Get()) menu->OnMenuOpened();
            if (onComplete) onComplete();
        }});
        return;
    }
    OnMenuOpened();
    if (onComplete) onComplete();
}

void DOTweenMenu::OnClose(Callback onComplete) {
    PlaySounds(_onCloseWwiseEvents, _onCloseWwiseSwitches);
    if (auto* group = m_closingTransitions.Get()) {
        rt::Ref<DOTweenMenu> self(this);
        group->RunTransitions({[self, onComplete = std::move(onComplete)] {
            if (auto* menu = self.Get()) menu->OnMenuClosed();
            if (onComplete) onComplete();
        }});
        return;
    }
    OnMenuClosed();
    if (onComplete) onComplete();
}

void DOTweenMenu::OnHide(Callback onComplete) {
    if (auto* group = m_hidingTransitions.Get()) {
        rt::Ref<DOTweenMenu> self(this);
        group->RunTransitions({[self, onComplete = std::move(onComplete)] {
            if (auto* menu = self.Get()) menu->OnMenuHidden();
            if (onComplete) onComplete();
        }});
        return;
    }
    OnMenuHidden();
    if (onComplete) onComplete();
}

void DOTweenMenu::OnOpenNoTransition(Callback onComplete) {
    if (auto* group = m_openingTransitions.Get()) {
        // The callbacks run inside this call, so capturing this is enough, where the animated step
        // needs a Ref.
        group->RunImmediate({[this] { OnMenuOpened(); }, onComplete});
        return;
    }
    OnMenuOpened();
    if (onComplete) onComplete();
}

void DOTweenMenu::OnCloseNoTransition(Callback onComplete) {
    if (auto* group = m_closingTransitions.Get()) {
        group->RunImmediate({[this] { OnMenuClosed(); }, onComplete});
        return;
    }
    OnMenuClosed();
    if (onComplete) onComplete();
}

// Shows the end state only: no hook, callback or sound runs.
void DOTweenMenu::DebugOpen() {
    SetPanelsActive(true);
    if (auto* group = m_openingTransitions.Get()) group->RunImmediate({});
}

void DOTweenMenu::DebugClose() {
    // The jump comes before the panels are switched off, mirroring DebugOpen, which switches them
    // on first.
    if (auto* group = m_closingTransitions.Get()) group->RunImmediate({});
    SetPanelsActive(false);
}
