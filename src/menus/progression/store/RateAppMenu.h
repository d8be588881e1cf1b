// RateAppMenu: asks the player to rate the application through the device's two-button dialog (off Android,
// where there is none, the game's own two-button popup); the answer is recorded on the player record by the
// lobby. Its second button leads to the support popup.
// The popup's object goes with its context when it closes, so the dialog answers a persistent receiver,
// RateAppDialogReceiver, which records the choice.
#pragma once

#include <string>

#include "MonoBehaviour.h"
#include "ui/framework/menus/DOTweenMenu.h"

class RateAppMenu : public DOTweenMenu {
    RT_OBJECT(RateAppMenu, DOTweenMenu, "RateAppMenu")
public:
    static constexpr const char* RATE_TITLE_TEXT = "menu_rateapp_title";
    static constexpr const char* RATE_DESCRIPTION_TEXT = "menu_rateapp_ratemodal_text";
    static constexpr const char* RATE_OK_TEXT = "menu_rateapp_gotostore";
    static constexpr const char* RATE_CANCEL_TEXT = "menu_rateapp_dismiss";

    std::string m_supportContextTag = "Contexts/Support";

    template <class V>
    void Reflect(V& v) {
        DOTweenMenu::Reflect(v);
        v("m_supportContextTag", m_supportContextTag);
    }

    void RateButton();
    void DontRateButton();
    void RequestRateAndroid();
    // The dialog's answers, called by name on this popup's object.
    void GoToAndroidStore();
    void ExitAsRated();
    void ExitAsDeclined();
};

class RateAppDialogReceiver : public rt::MonoBehaviour {
    RT_OBJECT(RateAppDialogReceiver, rt::MonoBehaviour, "RateAppDialogReceiver")
public:
    static constexpr const char* ObjectName = "RateAppDialogReceiver";
    // The receiver's object, made on first use in the active scene.
    static RateAppDialogReceiver* Get();

    void GoToAndroidStore() { ExitAsRated(); }
    void ExitAsRated();
    void ExitAsDeclined();

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
    }
};
