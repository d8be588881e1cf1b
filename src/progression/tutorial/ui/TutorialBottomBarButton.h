// TutorialBottomBarButton: freezes the main menu's bottom bar during the first-battle lesson, leaving only
// the tutorial's own PvP button, and sends the player to a PvP match once the current deck holds 8 real
// cards (a deck with placeholders fires EquipCardsTuto instead and keeps the player in the menu). The menu
// registers itself as Instance when created. Main thread only.
#pragma once

#include <functional>

#include "ui/Button.h"
#include "ui/framework/menus/DOTweenMenu.h"

class TutorialBottomBarButton : public DOTweenMenu {
    RT_OBJECT(TutorialBottomBarButton, DOTweenMenu, "ProjectVantor.Tutorial.TutorialBottomBarButton")
public:
    // The bottom bar's tags, in the order they are frozen; the last keeps its colours.
    static constexpr const char* kFrozenTags[] = {"Tutorial/GoHome",     "Tutorial/SocialButton",
                                                  "Tutorial/DeckButton", "Tutorial/PvEButton",
                                                  "Tutorial/ShopButton", "Tutorial/PvPButton"};
    static constexpr const char* kPvPButtonTag = "Tutorial/PvPButton";

    rt::Ref<rt::Button> _closeButton;
    rt::Ref<rt::Button> _pvpButton;

    static TutorialBottomBarButton* Instance() { return instance_.Get(); }

    // The close button shows only when a callback is given.
    void Initialize(std::function<void()> onCloseButtonClicked);
    void CloseButtonClicked(bool isPvPButton);
    void PVPButtonClicked();

    template <class V>
    void Reflect(V& v) {
        DOTweenMenu::Reflect(v);
        v("_closeButton", _closeButton);
        v("_pvpButton", _pvpButton);
    }

protected:
    void OnAwake() override;
    void OnOnDestroy() override;
    void OnClose(Callback onComplete) override;

private:
    static inline rt::Ref<TutorialBottomBarButton> instance_;
    std::function<void()> _onCloseButtonClicked;
};
