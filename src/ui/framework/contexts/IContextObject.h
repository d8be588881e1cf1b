// What scene objects of a context hear from a context transition, and the hook a context's objects use to
// start their initialisation tasks. Components implement them; the transition finds them on the objects
// whose tag is the context's name.
#pragma once

class IContextObject {
public:
    virtual ~IContextObject() = default;
    virtual void OnContextEnter() = 0;
    virtual void OnEnteringTransitionEnd() = 0;
    virtual void OnLeavingTransitionBegin() = 0;
    virtual void OnContextLeave() = 0;
    virtual void OnChildContextEnter() = 0;
    virtual void OnBackFromChildContext() = 0;
};

class IContextInitialize {
public:
    virtual ~IContextInitialize() = default;
    virtual void OnInitializeContext() = 0;
};
