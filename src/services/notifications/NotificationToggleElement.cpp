/*
 * Binds one settings row to a notification category: the toggle's change event leads to the push
 * notifications manager, which stores the choice. SetNotification fills in the category, label and
 * state, and until it has finished, toggle changes are ignored.
 */
#include "services/notifications/NotificationToggleElement.h"

#include "content/localization/LocalizeText.h"
#include "engine/core/ILocalizationManager.h"
#include "engine/core/ServicesManager.h"

namespace Kyr::Mobile::Services {

void NotificationToggleElement::Awake() {
    if (rt::Toggle* t = toggle.Get()) {
        // The listener holds a reference that is checked on each event, so an event after this row
        // is gone does nothing.
        rt::Ref<NotificationToggleElement> self = this;
        t->onValueChanged.AddListener(this, [self](bool active) {
            if (auto* element = self.Get()) element->OnValueChanged(active);
        });
    }
}

void NotificationToggleElement::SetNotification(NotificationToggleData data, bool active) {
    notificationData = std::move(data);
    if (rt::Text* label = text.Get()) {
        // A localized label keeps the row's key, so that it follows a language change while it shows.
        if (auto* localized = label->GetGameObject()->GetComponent<LocalizeText>()) {
            localized->m_data.key(LocalizationKey(notificationData.m_localizationKey));
            localized->LocalizeUsingCurrentLanguage();
        } else {
            auto* localization =
                CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::ILocalizationManager>();
            // Without a localization service the raw key is shown, so the row is never blank for
            // that reason.
            label->SetText(localization ? localization->GetLocalizedText(notificationData.m_localizationKey)
                                        : notificationData.m_localizationKey);
        }
    }
    // The state is set before isInitialized, so a change event raised by the first setting does
    // not write to the stored settings.
    if (rt::Toggle* t = toggle.Get()) t->SetIsOn(active);
    isInitialized = true;
}

void NotificationToggleElement::OnValueChanged(bool active) {
    if (!isInitialized) return;
    PushNotificationsManager::Instance().SetNotificationCategoryStatus(notificationData.m_category, active);
}

void NotificationToggleElement::Deactivate() {
    if (rt::Toggle* t = toggle.Get()) t->SetIsOn(false);
}

}  // namespace Kyr::Mobile::Services
