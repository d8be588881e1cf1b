// AcceptDownloadPopup: tells the player how much content will download and waits for the button before
// anything is fetched. Hidden from its start; Show fills the texts from the localization service, arms the
// button (which accepts and hides the popup) and shows it. There is no refusal.
#pragma once

#include <cstdint>
#include <string>

#include "MonoBehaviour.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/RichText.h"

class AcceptDownloadPopup : public rt::MonoBehaviour {
    RT_OBJECT(AcceptDownloadPopup, rt::MonoBehaviour, "AcceptDownloadPopup")
public:
    static constexpr const char* DOWNLOAD_TITLE = "menu_download_title";
    static constexpr const char* DOWNLOAD_PROGRESS = "menu_download_progress";
    static constexpr const char* DOWNLOAD_BUTTON = "menu_download_button";

    rt::Ref<rt::RichText> _title;
    rt::Ref<rt::RichText> _mainMessage;
    rt::Ref<rt::Button> _button;
    rt::Ref<rt::RichText> _buttonText;

    void Show();
    // "999 KB", "1 MB", "1.2 MB", "12.5 MB": kilobytes up to 999, else megabytes to one decimal, an exact
    // half rounding to the even digit, without a trailing zero.
    static std::string SizeText(int64_t kilobytes);

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_title", _title);
        v("_mainMessage", _mainMessage);
        v("_button", _button);
        v("_buttonText", _buttonText);
    }

protected:
    void Start() override;

private:
    rt::Ref<rt::Canvas> _canvas;
};
