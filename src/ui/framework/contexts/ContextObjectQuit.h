// ContextObjectQuit: quits the application when its context is entered.
#pragma once

#include "Application.h"
#include "IContextObject.h"
#include "MonoBehaviour.h"

// Calls Application::Quit as soon as the enter message arrives, without waiting for the entering
// transition to end. The other messages have empty bodies, so leaving or returning does nothing.
class ContextObjectQuit : public rt::MonoBehaviour, public IContextObject {
    RT_OBJECT(ContextObjectQuit, rt::MonoBehaviour, "ContextObjectQuit")
public:
    void OnContextEnter() override { rt::Application::Quit(); }
    void OnEnteringTransitionEnd() override {}
    void OnLeavingTransitionBegin() override {}
    void OnContextLeave() override {}
    void OnChildContextEnter() override {}
    void OnBackFromChildContext() override {}
};
