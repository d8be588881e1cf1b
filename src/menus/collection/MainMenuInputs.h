// Blocks and unblocks all input of the main menu while a request is in flight. The main-menu screens'
// registration fills the three operations with the main-menu manager's (it counts: each disable needs its
// own enable); unset, or with no main menu, nothing happens.
#pragma once

#include <functional>

struct MainMenuInputs {
    static inline std::function<void()> disable;
    static inline std::function<void()> enable;
    static inline std::function<bool()> disabled;

    static void DisableInputs() {
        if (disable) disable();
    }
    static void EnableInputs() {
        if (enable) enable();
    }
    static bool Disabled() { return disabled && disabled(); }
};
