// KyAnalyticsServiceController: starts the analytics service SDK once the player is signed in to the
// platform (its user id is the platform user id), installs the campaign handlers and, where configured, push
// registration, and stops the SDK just before the platform SDK terminates. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Event.h"
#include "engine/core/KyMonoSingleton.h"
#include "services/AnalyticsService.h"

namespace Kyr::Mobile::Services {

class KyAnalyticsServiceController : public KyMonoSingleton<KyAnalyticsServiceController> {
    RT_OBJECT(KyAnalyticsServiceController, KyMonoSingleton<KyAnalyticsServiceController>,
              "Kyr.Mobile.Services.KyAnalyticsServiceController")
public:
    int32_t LogLevel = static_cast<int32_t>(rt::services::AnalyticsService::LogLevel::Warning);
    bool AndroidNotifications = false;
    bool IOSNotifications = false;
    // The campaign offer's screen: the group is built in code, so its value lives here.
    std::string AnalyticsServiceInfoTag = "Contexts/CampaignOffer";
    rt::Event<const std::string&> OnAnalyticsServiceSdkStarted;

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("LogLevel", LogLevel);
        v("AndroidNotifications", AndroidNotifications);
        v("IOSNotifications", IOSNotifications);
        v("AnalyticsServiceInfoTag", AnalyticsServiceInfoTag);
    }

    static bool HasStarted() { return rt::services::AnalyticsService::HasStarted(); }
    std::string SessionID() const { return rt::services::AnalyticsService::SessionID(); }
    std::string UserID() const { return rt::services::AnalyticsService::UserID(); }
    [[nodiscard]] rt::Subscription RegisterForAnalyticsServiceSdkStarted(
        std::function<void(const std::string&)> cb) {
        return OnAnalyticsServiceSdkStarted.Subscribe(std::move(cb));
    }

    void StartSDK();
    void StopSDK();
    void OnOrbitAuthenticated();
    void EnableAndroidNotifications();
    void EnableiOSNotifications();
    // Image messages waiting for the next completed screen change.
    size_t PendingImageMessages() const { return _imageMessages.size(); }

protected:
    void OnAwake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowImageMessagesOnContextChange();

    rt::Subscription _authToken, _terminationToken, _contextToken;
    std::vector<rt::services::AnalyticsService::ImageMessage> _imageMessages;
};

}  // namespace Kyr::Mobile::Services
