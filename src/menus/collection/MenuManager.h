// MenuManager: a main-menu screen that receives its tiles' use and info presses.
#pragma once

#include "ui/framework/menus/DOTweenMenuWithDefaultContext.h"

class SingleCardVisual;

class MenuManager : public DOTweenMenuWithDefaultContext {
    RT_OBJECT(MenuManager, DOTweenMenuWithDefaultContext, "MenuManager")
public:
    virtual void RefreshUI() {}
    virtual void UseCard(SingleCardVisual* tile) {}
    virtual void InfoCard(SingleCardVisual* tile) {}
};
