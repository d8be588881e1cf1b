// PvpSlideMenu: the strip of arena slides, built once from the slide template when it wakes and re-set on
// every opening from the player's current arena.
#pragma once

#include <vector>

#include "menus/progression/pvp/ArenaSlide.h"
#include "ui/framework/menus/DOTweenMenu.h"
#include "ui/framework/widgets/ScrollRectSmoothSnapping.h"

class PvpSlideMenu : public DOTweenMenu {
    RT_OBJECT(PvpSlideMenu, DOTweenMenu, "PvpSlideMenu")
public:
    rt::Ref<UI::Utils::ScrollRectSmoothSnapping> _snapper;
    rt::Ref<rt::GameObject> _slideTemplate;
    rt::Ref<rt::Transform> _content;

    void SnapToCurrentArena();
    const std::vector<rt::Ref<ArenaSlide>>& Slides() const { return _slides; }
    int32_t CurrentArenaId() const { return _currentArenaId; }

    template <class V>
    void Reflect(V& v) {
        DOTweenMenu::Reflect(v);
        v("_snapper", _snapper);
        v("_slideTemplate", _slideTemplate);
        v("_content", _content);
    }

protected:
    void OnAwake() override;
    void OnOpen(Callback onComplete) override;

private:
    std::vector<rt::Ref<ArenaSlide>> _slides;
    int32_t _currentArenaId = 1;
};
