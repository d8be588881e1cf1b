// AbstractMenu: the base of every screen, panel and pop-up. A state machine (Closed, Opening, Opened,
// Closing, Hiding, Hidden) whose steps are run by the subclass and report their end through a callback.
// A request refused in the current state returns false, does nothing and never calls back; an accepted one
// calls its callback exactly once, when its step ends. While a step runs, the touch targets under the
// menu's panels are switched off. Main thread only.
#pragma once

#include <functional>
#include <vector>

#include "Event.h"
#include "GameObject.h"
#include "ui/Button.h"
#include "ui/Graphic.h"
#include "engine/core/NamedMonoBehaviour.h"
#include "ui/framework/FreshSubscription.h"


enum class MENU_STATE : int32_t { Closed = 0, Opening = 1, Opened = 2, Closing = 3, Hiding = 4, Hidden = 5 };

class AbstractMenu : public CobbalEngine::Core::NamedMonoBehaviour {
    RT_OBJECT(AbstractMenu, CobbalEngine::Core::NamedMonoBehaviour, "AbstractMenu")
public:
    using Callback = std::function<void()>;

    std::vector<rt::Ref<rt::GameObject>> m_menuPanels;
    rt::Ref<rt::Button> m_dockButton;
    rt::Event<> onMenuOpenedEvent;
    rt::Event<> onMenuClosedEvent;
    rt::Event<> onMenuHiddenEvent;

    MENU_STATE State() const { return _menuState; }

    bool Open(Callback onComplete = {});
    bool OpenNoTransition(Callback onComplete = {});
    bool Close(Callback onComplete = {});
    bool CloseNoTransition(Callback onComplete = {});
    bool Hide(Callback onComplete = {});
    bool Show(Callback onComplete = {});
    void UIEventOpen() { Open(); }
    void UIEventClose() { Close(); }

    virtual void DebugOpen() {}
    virtual void DebugClose() {}

    template <class V>
    void Reflect(V& v) {
        NamedMonoBehaviour::Reflect(v);
        v("m_menuPanels", m_menuPanels);
        v("m_dockButton", m_dockButton);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

    virtual void OnAwake() {}
    virtual void OnOnDestroy() {}
    virtual void OnOpen(Callback onComplete);
    virtual void OnOpenNoTransition(Callback onComplete);
    virtual void OnClose(Callback onComplete);
    virtual void OnCloseNoTransition(Callback onComplete);
    virtual void OnHide(Callback onComplete);

    void OnMenuOpened();
    void OnMenuClosed();
    void OnMenuHidden();
    void SetPanelsActive(bool active);
    void SetRaycastTargets(bool enabled);

private:
    bool BeginOpen();
    bool BeginClose();

    MENU_STATE _menuState = MENU_STATE::Closed;
    std::vector<rt::Ref<rt::Graphic>> _graphics;
    FreshSubscription _openedSetter;
    FreshSubscription _closedSetter;
    FreshSubscription _hiddenSetter;
};
