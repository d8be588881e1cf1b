// Blocks and unblocks all input of the main menu while a request is in flight, through the main-menu
// manager (which counts: each disable needs its own enable). Nothing happens outside the main menu.
#pragma once

#include "menus/progression/MainMenuManager.h"

struct MainMenuInputs {
    static void DisableInputs() {
        if (auto* manager = MainMenuManager::Instance()) manager->DisableInputs();
    }
    static void EnableInputs() {
        if (auto* manager = MainMenuManager::Instance()) manager->EnableInputs();
    }
    static bool Disabled() {
        auto* manager = MainMenuManager::Instance();
        return manager && manager->InputsDisabled();
    }
};
