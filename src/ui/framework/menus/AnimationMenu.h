// AnimationMenu: a menu whose opening, closing and hiding steps each play one animation clip; without a
// transition a step completes at once. The no-transition steps never animate.
#pragma once

#include <optional>

#include "AbstractMenu.h"
#include "DOTweenTransition.h"

class AnimationMenu : public AbstractMenu {
    RT_OBJECT(AnimationMenu, AbstractMenu, "AnimationMenu")
public:
    std::optional<AnimationTransition> m_openingTransition;
    std::optional<AnimationTransition> m_closingTransition;
    std::optional<AnimationTransition> m_hidingTransition;

    template <class V>
    void Reflect(V& v) {
        AbstractMenu::Reflect(v);
        v("m_openingTransition", m_openingTransition);
        v("m_closingTransition", m_closingTransition);
        v("m_hidingTransition", m_hidingTransition);
    }

protected:
    void OnOpen(Callback onComplete) override;
    void OnClose(Callback onComplete) override;
    void OnHide(Callback onComplete) override;
};
