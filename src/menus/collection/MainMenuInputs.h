// Blocks and unblocks all input of the main menu while a request is in flight. The main-menu screens'
// registration registers the main-menu manager's (it counts: each disable needs its own enable); with none,
// or with no main menu, nothing happens.
#pragma once

#include "engine/core/UpperLayer.h"

struct MainMenuInputs : CobbalEngine::Core::UpperLayer<MainMenuInputs> {
    virtual void Disable() {}
    virtual void Enable() {}
    virtual bool InputsDisabled() { return false; }

    static void DisableInputs() { Get().Disable(); }
    static void EnableInputs() { Get().Enable(); }
    static bool Disabled() { return Get().InputsDisabled(); }
};
