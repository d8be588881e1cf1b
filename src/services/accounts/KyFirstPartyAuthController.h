// KyFirstPartyAuthController: the first-party sign-in, once per start, as soon as the device is online. It
// remembers a success and a cancel in the key-value store (a cancelled sign-in is never offered again at
// start), tells the automatic authentication when the flow is over, and hands out the external
// authentication info (the current server authentication code). Main thread only.
#pragma once

#include <memory>
#include <string>

#include "Event.h"
#include "engine/core/KyMonoSingleton.h"
#include "platform/sdk/Account.h"

namespace Kyr::Mobile::Services {

class KyFirstPartyAuthController : public KyMonoSingleton<KyFirstPartyAuthController> {
    RT_OBJECT(KyFirstPartyAuthController, KyMonoSingleton<KyFirstPartyAuthController>,
              "Kyr.Mobile.Services.KyFirstPartyAuthController")
public:
    static constexpr const char* FirstPartyAuthSucceededPrefKey = "First Party Auth Succeeded";
    static constexpr const char* FirstPartyAuthCanceledPrefKey = "First Party Auth Canceled";
    static constexpr const char* FirstPartyAuthCanceledMessage = "Authentication canceled";

    bool AuthenticateFirstPartyOnLoad = true;
    rt::Event<> OnFirstPartyAuthenticationFlowComplete;
    // A late answer to RequestOrbitExternalAuthInfo; never raised here (the info is given at once).
    rt::Event<std::shared_ptr<orbit::ExternalAuthInfo>> OnRequestOrbitExternalAuthInfoResponse;

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("AuthenticateFirstPartyOnLoad", AuthenticateFirstPartyOnLoad);
    }

    static bool IsAuthenticated();
    bool IsAuthenticationFlowComplete() const { return _flowComplete; }
    [[nodiscard]] rt::Subscription RegisterForFirstPartyAuthenticationFlowComplete(
        std::function<void()> callback) {
        return OnFirstPartyAuthenticationFlowComplete.Subscribe(std::move(callback));
    }
    void AuthenticateFirstParty();
    void OnFirstPartyAuthenticationResult(bool success, const std::string& message);
    // The info now (never later): a Google external info with the current server code, or none when the
    // code is empty.
    void RequestOrbitExternalAuthInfo(std::shared_ptr<orbit::ExternalAuthInfo>& info, bool& answerLater);

protected:
    void OnAwake() override { _flowComplete = false; }
    void Start() override { _waitingForInternet = true; }
    void Update() override;

private:
    void CompleteFlow();

    bool _flowComplete = false;
    bool _waitingForInternet = false;
};

}  // namespace Kyr::Mobile::Services
