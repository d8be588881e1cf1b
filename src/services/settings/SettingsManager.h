// SettingsManager: the settings popup: three volume sliders (stored, applied to the audio parameters at once
// and reported as option changes), the two account marks, one row per supported language, one row per
// notification category with a switch that turns them all off, support and close. Rows are built once, when
// the popup wakes.
#pragma once

#include <string>
#include <vector>

#include "MonoBehaviour.h"
#include "Object.h"
#include "Transform.h"
#include "content/sound/SettingsManagerSetting.h"
#include "services/notifications/NotificationToggleElement.h"
#include "ui/Text.h"
#include "ui/Toggle.h"
#include "ui/framework/widgets/LanguageToggleElement.h"
#include "ui/framework/widgets/SmallBehaviours.h"

namespace Kyr::Mobile::Services {

class SettingsManager : public rt::MonoBehaviour {
    RT_OBJECT(SettingsManager, rt::MonoBehaviour, "SettingsManager")
public:
    using Setting = ::SettingsManagerSetting;

    rt::Ref<TrackableSlider> musicVolumeSlider, sfxVolumeSlider, uiVolumeSlider;
    rt::Ref<rt::Toggle> firstPartyAccountToggle, orbitAccountToggle;
    rt::Ref<rt::Text> firstPartyAccountText;
    rt::Ref<LanguageToggleElement> languageElement;
    rt::Ref<NotificationToggleElement> notificationElement;
    rt::Ref<rt::Transform> disableAllButton;
    // The support address; a product setting.
    std::string FAQ_LINK;

    std::vector<rt::Ref<NotificationToggleElement>> notificationToggles;
    std::string previousContext;

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("musicVolumeSlider", musicVolumeSlider);
        v("sfxVolumeSlider", sfxVolumeSlider);
        v("uiVolumeSlider", uiVolumeSlider);
        v("firstPartyAccountToggle", firstPartyAccountToggle);
        v("orbitAccountToggle", orbitAccountToggle);
        v("firstPartyAccountText", firstPartyAccountText);
        v("languageElement", languageElement);
        v("notificationElement", notificationElement);
        v("disableAllButton", disableAllButton);
        v("FAQ_LINK", FAQ_LINK);
    }

    // A slider released at a new value.
    void onSliderDone(int32_t oldValue, int32_t newValue, const std::string& name,
                      const std::string& settingKey, const std::string& settingRTPC);
    void OnContextEnter();
    void ClosePopup();
    void DisableAll();
    void OpenSupport();

protected:
    void Awake() override;
};

}  // namespace Kyr::Mobile::Services
