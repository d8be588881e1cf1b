/*
 * Builds the popup's contents in Awake from the sound, sign-in, localization and notification
 * services, and afterwards reacts to the player. Each slider carries its own name, storage key and
 * audio parameter in its listener, so the one onSliderDone serves the three of them. The
 * notification rows made in Awake are kept in notificationToggles, which DisableAll walks later.
 * OnContextEnter has to run before ClosePopup, because it records the context that ClosePopup asks
 * for.
 */
#include "services/settings/SettingsManager.h"

#include "GameObject.h"
#include "KeyValueStore.h"
#include "audio/AudioEngine.h"
#include "audio/AudioReferences.h"
#include "engine/core/IAnalyticsEventsManager.h"
#include "engine/core/IContextManager.h"
#include "engine/core/ILocalizationManager.h"
#include "engine/core/ISoundsManager.h"
#include "engine/core/ServicesManager.h"
#include "services/Browser.h"
#include "services/accounts/KyFirstPartyAuthController.h"
#include "services/accounts/KyTvkAuthController.h"

namespace Kyr::Mobile::Services {

using CobbalEngine::Core::ServicesManager;

void SettingsManager::Awake() {
    auto* sounds = ServicesManager::Get<CobbalEngine::Core::ISoundsManager>();
    struct Row {
        rt::Ref<TrackableSlider>& slider;
        Setting setting;
        const char* name;
    };
    for (const Row& row : {Row{musicVolumeSlider, Setting::MusicVolume, "music_slider"},
                           Row{sfxVolumeSlider, Setting::SFXVolume, "sfx_slider"},
                           Row{uiVolumeSlider, Setting::UIVolume, "ui_slider"}}) {
        TrackableSlider* slider = row.slider.Get();
        // A slider left unset, or no sound service, drops just this row; the toggles and lists
        // below are still built.
        if (!slider || !sounds) continue;
        const std::string key = sounds->GetSettingKey(row.setting);
        const rt::AudioParameter* parameter = sounds->GetSettingRTPC(row.setting);
        const std::string rtpc = parameter ? parameter->name : std::string();
        // Set without notifying, so that showing the stored value is not taken for a change by the
        // player.
        slider->SetValueWithoutNotify(sounds->GetFloatSettingValue(row.setting));
        // The listener holds a Ref and tests it when it runs, so a release arriving after this
        // object is gone does nothing.
        rt::Ref<SettingsManager> self = this;
        slider->onSliderDone.AddListener(
            this, [self, name = std::string(row.name), key, rtpc](int32_t oldValue, int32_t newValue) {
                if (auto* settings = self.Get()) settings->onSliderDone(oldValue, newValue, name, key, rtpc);
            });
    }
    if (rt::Toggle* t = firstPartyAccountToggle.Get())
        t->SetIsOnWithoutNotify(KyFirstPartyAuthController::IsAuthenticated());
    if (rt::Toggle* t = orbitAccountToggle.Get())
        t->SetIsOnWithoutNotify(KyTvkAuthController::IsAuthenticated());

    // m_supportedLanguages is read from the concrete class, so with another implementation, or
    // with none, the cast gives null and no language rows are made.
    auto* localization =
        dynamic_cast<LocalizationManager*>(ServicesManager::Get<CobbalEngine::Core::ILocalizationManager>());
    if (LanguageToggleElement* element = languageElement.Get(); element && localization) {
        rt::Transform* parent = element->GetTransform()->GetParent();
        for (const auto& language : localization->m_supportedLanguages) {
            auto* copy = rt::Instantiate(element, parent);
            if (!copy) continue;
            copy->GetGameObject()->SetActive(true);
            copy->SetLanguage(language);
        }
    }
    auto& notifications = PushNotificationsManager::Instance();
    const int32_t mask = notifications.NotificationCategorySettings();
    if (NotificationToggleElement* element = notificationElement.Get()) {
        rt::Transform* parent = element->GetTransform()->GetParent();
        for (const auto& data : PushNotificationsManager::NotificationCategories) {
            auto* copy = rt::Instantiate(element, parent);
            if (!copy) continue;
            copy->GetGameObject()->SetActive(true);
            // A switch starts on when its category's bit is in the mask. With mask 5 (1 + 4),
            // FreeRewards and ParticipationChest are on, while PvPRewards is off because 5 & 2 is
            // 0.
            copy->SetNotification(data, (mask & static_cast<int32_t>(data.m_category)) != 0);
            notificationToggles.emplace_back(copy);
        }
    }
    // Done after the copies are made: a copy added later to the same parent would come after the
    // button.
    if (rt::Transform* button = disableAllButton.Get()) button->SetAsLastSibling();
    if (rt::Text* label = firstPartyAccountText.Get()) label->SetText("Google Play");
}

void SettingsManager::onSliderDone(int32_t oldValue, int32_t newValue, const std::string& name,
                                   const std::string& settingKey, const std::string& settingRTPC) {
    // The new value goes before the old one: a slider moved from 40 to 70 reports "70", then "40",
    // and 70 is then stored and sent to the audio parameter.
    ServicesManager::Get<CobbalEngine::Core::IAnalyticsEventsManager>()->SendOptionsChangedEventLog(
        name, std::to_string(newValue), std::to_string(oldValue));
    auto& store = rt::KeyValueStore::Default();
    store.SetFloat(settingKey, static_cast<float>(newValue));
    store.Save();
    rt::AudioEngine::SetRTPCValue(settingRTPC, static_cast<float>(newValue));
}

void SettingsManager::OnContextEnter() {
    previousContext = ServicesManager::Get<CobbalEngine::Core::IContextManager>()->PreviousContext();
}

void SettingsManager::ClosePopup() {
    ServicesManager::Get<CobbalEngine::Core::IContextManager>()->RequestContextChange(previousContext);
}

void SettingsManager::DisableAll() {
    for (auto& row : notificationToggles) {
        // A reference whose row no longer exists gives null and is passed over.
        if (auto* element = row.Get()) element->Deactivate();
    }
}

void SettingsManager::OpenSupport() {
    if (!FAQ_LINK.empty()) rt::services::Browser::OpenURL(FAQ_LINK);
}

}  // namespace Kyr::Mobile::Services
