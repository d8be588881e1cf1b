// Blocks and unblocks all input of the main menu (its event system) while a request is in flight. A plain
// switch: a second disable does nothing more, one enable gives input back.
#pragma once

#include "ui/EventSystem.h"

struct MainMenuInputs {
    static void DisableInputs() {
        if (auto* events = rt::EventSystem::GetCurrent()) {
            disabled_ = events;
            events->SetEnabled(false);
        }
    }
    static void EnableInputs() {
        if (auto* events = disabled_.Get()) events->SetEnabled(true);
        disabled_.Reset();
    }
    static bool Disabled() { return static_cast<bool>(disabled_.Get()); }

private:
    static inline rt::Ref<rt::EventSystem> disabled_;
};
