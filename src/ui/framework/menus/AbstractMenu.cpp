/*
 * Runs a menu's transitions in three stages. A request checks the state and marks the step as
 * running, a virtual On... method performs it, and OnMenuOpened, OnMenuClosed or OnMenuHidden ends
 * it by raising an event. The subscriptions made in Awake turn that event into the resting state,
 * so a step that never raises it leaves the menu refusing further requests.
 */
#include "AbstractMenu.h"

#include "engine/debugging/Debug.h"
#include "ui/Button.h"
#include "ui/Graphic.h"
#include "ui/Selectable.h"

using CobbalEngine::Debug;

void AbstractMenu::Awake() {
    // The state setters subscribe first, so listeners and callers see the new state.
    _openedSetter = onMenuOpenedEvent.Subscribe([this] { _menuState = MENU_STATE::Opened; });
    _closedSetter = onMenuClosedEvent.Subscribe([this] { _menuState = MENU_STATE::Closed; });
    _hiddenSetter = onMenuHiddenEvent.Subscribe([this] { _menuState = MENU_STATE::Hidden; });
    // Subclasses extend OnAwake rather than Awake: without the subscriptions above, the state
    // would never leave Opening.
    OnAwake();
}

void AbstractMenu::OnDestroy() {
    _openedSetter.Reset();
    _closedSetter.Reset();
    _hiddenSetter.Reset();
    OnOnDestroy();
}

bool AbstractMenu::BeginOpen() {
    if (_menuState != MENU_STATE::Closed) return false;
    // Set before the step starts, so a second request made during it is refused.
    _menuState = MENU_STATE::Opening;
    SetPanelsActive(true);
    SetRaycastTargets(false);
    return true;
}

bool AbstractMenu::BeginClose() {
    // A hidden menu can be closed directly, without being shown first.
    if (_menuState != MENU_STATE::Opened && _menuState != MENU_STATE::Hidden) return false;
    _menuState = MENU_STATE::Closing;
    SetRaycastTargets(false);
    return true;
}

bool AbstractMenu::Open(Callback onComplete) {
    if (!BeginOpen()) return false;
    OnOpen(std::move(onComplete));
    return true;
}

bool AbstractMenu::OpenNoTransition(Callback onComplete) {
    if (!BeginOpen()) return false;
    OnOpenNoTransition(std::move(onComplete));
    return true;
}

bool AbstractMenu::Close(Callback onComplete) {
    if (!BeginClose()) return false;
    OnClose(std::move(onComplete));
    return true;
}

bool AbstractMenu::CloseNoTransition(Callback onComplete) {
    if (!BeginClose()) return false;
    OnCloseNoTransition(std::move(onComplete));
    return true;
}

bool AbstractMenu::Hide(Callback onComplete) {
    if (_menuState != MENU_STATE::Opened) return false;
    _menuState = MENU_STATE::Hiding;
    SetRaycastTargets(false);
    OnHide(std::move(onComplete));
    return true;
}

bool AbstractMenu::Show(Callback onComplete) {
    if (_menuState != MENU_STATE::Hidden) return false;
    // BeginOpen is not used here, as it accepts only Closed. The touch targets are still off from
    // Hide, and OnMenuOpened switches them on again.
    _menuState = MENU_STATE::Opening;
    OnOpen(std::move(onComplete));
    return true;
}

// The default step ends at once. An override that animates must call OnMenuOpened at its end and
// then the callback; in that order, the callback finds the menu Opened and may close it.
void AbstractMenu::OnOpen(Callback onComplete) {
    OnMenuOpened();
    if (onComplete) onComplete();
}

void AbstractMenu::OnOpenNoTransition(Callback onComplete) {
    OnMenuOpened();
    if (onComplete) onComplete();
}

void AbstractMenu::OnClose(Callback onComplete) {
    OnMenuClosed();
    if (onComplete) onComplete();
}

void AbstractMenu::OnCloseNoTransition(Callback onComplete) {
    OnMenuClosed();
    if (onComplete) onComplete();
}

void AbstractMenu::OnHide(Callback onComplete) {
    OnMenuHidden();
    if (onComplete) onComplete();
}

void AbstractMenu::OnMenuOpened() {
    SetRaycastTargets(true);
    onMenuOpenedEvent.Invoke();
}

void AbstractMenu::OnMenuClosed() {
    SetPanelsActive(false);
    onMenuClosedEvent.Invoke();
}

void AbstractMenu::OnMenuHidden() {
    // The dock button is what brings the menu back, so it is enabled once the menu is hidden.
    if (auto* dock = m_dockButton.Get())
        dock->SetEnabled(true);
    else
        Debug::LogWarning("Your dock button is not set. You will be unable to undock your menu.");
    onMenuHiddenEvent.Invoke();
}

void AbstractMenu::SetPanelsActive(bool active) {
    for (auto& panel : m_menuPanels)
        if (auto* p = panel.Get()) p->SetActive(active);
}

void AbstractMenu::SetRaycastTargets(bool enabled) {
    // The list is filled before the first change of the flags, while they still tell which
    // graphics take touches. Those that did not are left out, so opening the menu never turns them
    // on. Graphics added after the list is filled are not switched.
    if (_graphics.empty()) {
        // Collected once: the graphics that were touch targets the first time the menu blocked them.
        for (auto& panel : m_menuPanels) {
            auto* p = panel.Get();
            if (!p) continue;
            std::vector<rt::Selectable*> selectables;
            p->GetComponentsInChildren(selectables, true);
            for (auto* selectable : selectables) {
                std::vector<rt::Graphic*> graphics;
                selectable->GetComponentsInChildren(graphics, true);
                for (auto* g : graphics)
                    if (g->GetRaycastTarget()) _graphics.emplace_back(g);
            }
        }
    }
    for (auto& graphic : _graphics)
        if (auto* g = graphic.Get()) g->SetRaycastTarget(enabled);
}
