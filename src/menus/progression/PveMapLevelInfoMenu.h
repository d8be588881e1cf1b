// PveMapLevelInfoMenu: the level information popup of a pin: title, objective, coloured game-mode icon and
// objective pictures, and the start button. A level id that falls outside its chapter shows nothing new.
#pragma once

#include <string>
#include <vector>

#include "content/levels/LevelInfo.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/framework/menus/DOTweenMenu.h"

class PveMapLevelInfoMenu : public DOTweenMenu {
    RT_OBJECT(PveMapLevelInfoMenu, DOTweenMenu, "PveMapLevelInfoMenu")
public:
    rt::Ref<rt::Text> _objectiveTitle, _objectiveText;
    rt::Ref<rt::Image> _levelIcon, _objectiveOverride;
    std::vector<rt::Ref<rt::Image>> _objectiveTargets;
    std::string m_gameContext, m_lootCapContext;

    void StartLevelButton();
    const ::LevelInfo* Level() const { return _level.Get(); }

    template <class V>
    void Reflect(V& v) {
        DOTweenMenu::Reflect(v);
        v("_objectiveTitle", _objectiveTitle);
        v("_objectiveText", _objectiveText);
        v("_levelIcon", _levelIcon);
        v("_objectiveOverride", _objectiveOverride);
        v("_objectiveTargets", _objectiveTargets);
        v("m_gameContext", m_gameContext);
        v("m_lootCapContext", m_lootCapContext);
    }

protected:
    void OnOpen(Callback onComplete) override;

private:
    void ShowLevel();
    rt::Ref<::LevelInfo> _level;
};
