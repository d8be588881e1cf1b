/*
 * Each step starts its clip with a callback that runs the menu's own finished hook before the
 * caller's, so the menu has updated itself when the caller continues. A step with no transition
 * falls back to AbstractMenu.
 */
#include "AnimationMenu.h"

void AnimationMenu::OnOpen(Callback onComplete) {
    if (!m_openingTransition) return AbstractMenu::OnOpen(std::move(onComplete));
    rt::Ref<AnimationMenu> self(this);
    // The clip can outlast this call, so the callback holds a Ref; if the menu no longer resolves,
    // only the caller's callback runs.
    m_openingTransition->StartTransition([self, onComplete = std::move(onComplete)] {
        if (auto* menu = self.Get()) menu->OnMenuOpened();
        if (onComplete) onComplete();
    });
}

void AnimationMenu::OnClose(Callback onComplete) {
    if (!m_closingTransition) return AbstractMenu::OnClose(std::move(onComplete));
    rt::Ref<AnimationMenu> self(this);
    m_closingTransition->StartTransition([self, onComplete = std::move(onComplete)] {
        if (auto* menu = self.Get()) menu->OnMenuClosed();
        if (onComplete) onComplete();
    });
}

void AnimationMenu::OnHide(Callback onComplete) {
    if (!m_hidingTransition) return AbstractMenu::OnHide(std::move(onComplete));
    rt::Ref<AnimationMenu> self(this);
    m_hidingTransition->StartTransition([self, onComplete = std::move(onComplete)] {
        if (auto* menu = self.Get()) menu->OnMenuHidden();
        if (onComplete) onComplete();
    });
}
