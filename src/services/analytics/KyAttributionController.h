// KyAttributionController: starts the attribution SDK after the analytics SDK, with the analytics user id as
// customer id, and sends the login event. The installation opt-in starts off: the SDK is initialised but
// tracks nothing until the player (settings or consent) turns it on with DeactivateSDKAndTracking(false).
// Main thread only.
#pragma once

#include <string>

#include "Event.h"
#include "engine/core/KyMonoSingleton.h"

namespace Kyr::Mobile::Services {

class KyAttributionController : public KyMonoSingleton<KyAttributionController> {
    RT_OBJECT(KyAttributionController, KyMonoSingleton<KyAttributionController>,
              "Kyr.Mobile.Services.KyAttributionController")
public:
    static constexpr const char* ATTRIBUTION_INSTALLATION_OPT_IN_FLAG = "ATTRIBUTION_INSTALLATION_OPT_IN";
    static constexpr const char* ATTRIBUTION_SESSION_OPT_IN_FLAG = "ATTRIBUTION_SESSION_OPT_IN";
    // Marks that the attribution SDK has been initialised once on this installation.
    static constexpr const char* ATTRIBUTION_FIRST_INIT_KEY = "ATTRIBUTION_FIRST_INIT";

    std::string AttributionKey;
    std::string iOSAppId;
    bool IsDebug = false;

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("AttributionKey", AttributionKey);
        v("iOSAppId", iOSAppId);
        v("IsDebug", IsDebug);
    }

    void StartSDK();
    void InitSDKAndTracking();
    static bool HasOptInOnInstallation();
    static bool HasOptInOnSession();
    void AnonymizeUserTracking(bool state);
    void DeactivateSDKAndTracking(bool state);

protected:
    void OnAwake() override;
    void Start() override;

private:
    rt::Subscription _analyticsToken;
};

}  // namespace Kyr::Mobile::Services
