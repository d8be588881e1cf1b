// NotificationToggleElement: one row of the settings screen's notification list. Its toggle switches the
// row's category; the first setting (SetNotification) is not taken as a player change.
#pragma once

#include "MonoBehaviour.h"
#include "Object.h"
#include "services/notifications/PushNotificationsManager.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

namespace Kyr::Mobile::Services {

class NotificationToggleElement : public rt::MonoBehaviour {
    RT_OBJECT(NotificationToggleElement, rt::MonoBehaviour, "NotificationToggleElement")
public:
    rt::Ref<rt::Toggle> toggle;
    rt::Ref<rt::Text> text;
    NotificationToggleData notificationData;
    bool isInitialized = false;

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("toggle", toggle);
        v("text", text);
    }

    void SetNotification(NotificationToggleData data, bool active);
    void OnValueChanged(bool active);
    void Deactivate();

protected:
    void Awake() override;
};

}  // namespace Kyr::Mobile::Services
