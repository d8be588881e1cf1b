/*
 * Runs the first-party sign-in as a one-time flow: Start arms a flag, Update waits for the
 * network, and the result is stored before CompleteFlow tells the listeners. Each way through ends
 * in CompleteFlow, also when sign-in is switched off or was cancelled earlier, so those waiting
 * for the flow can go on without a signed-in player.
 */
#include "services/accounts/KyFirstPartyAuthController.h"

#include <fmt/format.h>

#include "KeyValueStore.h"
#include "engine/debugging/KyUILogger.h"
#include "engine/tasks/NetworkReachability.h"
#include "services/GameServices.h"
#include "session/services/SessionLog.h"

namespace Kyr::Mobile::Services {

using rt::services::GameServices;
using LogType = Kyr::Mobile::Core::KyUILogger::LogType;

bool KyFirstPartyAuthController::IsAuthenticated() {
    return GameServices::IsSignedIn();
}

void KyFirstPartyAuthController::Update() {
    if (!_waitingForInternet || !CobbalEngine::Tasks::NetworkReachability::IsReachable()) return;
    // Cleared before anything else so that later frames do not start the flow again.
    _waitingForInternet = false;
    if (!AuthenticateFirstPartyOnLoad ||
        rt::KeyValueStore::Default().GetInt(FirstPartyAuthCanceledPrefKey) != 0) {
        CompleteFlow();
        return;
    }
    AuthenticateFirstParty();
}

void KyFirstPartyAuthController::AuthenticateFirstParty() {
    if (GameServices::IsSignedIn()) {
        OnFirstPartyAuthenticationResult(true, "First party already authenticated");
        return;
    }
    // The answer may come after this controller is destroyed; the weak reference then resolves to
    // null and the answer is dropped.
    rt::Ref<KyFirstPartyAuthController> self = this;
    GameServices::Authenticate([self](bool success, std::string message) {
        if (auto* controller = self.Get()) controller->OnFirstPartyAuthenticationResult(success, message);
    });
}

void KyFirstPartyAuthController::OnFirstPartyAuthenticationResult(bool success, const std::string& message) {
    auto& store = rt::KeyValueStore::Default();
    if (success) {
        const auto& user = GameServices::GetLocalUser();
        // The user name and id are personal data: masked in the log.
        Kyr::Mobile::Core::KyUILogger::Log(
            "First Party Authentication succeeded.\n" +
                fmt::format("Username: {0}\nUser ID: {1}\nIsUnderage: {2}",
                            ProjectVantor::Session::SessionLog::Redact(user.userName),
                            ProjectVantor::Session::SessionLog::Redact(user.id),
                            user.underage ? "True" : "False") +
                "\n" + message,
            LogType::FirstParty);
        store.SetInt(FirstPartyAuthSucceededPrefKey, 1);
    } else {
        // Only this exact message counts as a cancel. Other failures leave the key alone, so the
        // next start tries again.
        if (message == FirstPartyAuthCanceledMessage) store.SetInt(FirstPartyAuthCanceledPrefKey, 1);
        Kyr::Mobile::Core::KyUILogger::Log("First Party Authentication failed.\n" + message,
                                           LogType::FirstParty);
    }
    store.Save();
    CompleteFlow();
}

void KyFirstPartyAuthController::CompleteFlow() {
    // Set before the event, because a listener may check IsAuthenticationFlowComplete() at once,
    // as the automatic authentication does.
    _flowComplete = true;
    OnFirstPartyAuthenticationFlowComplete.Invoke();
}

void KyFirstPartyAuthController::RequestOrbitExternalAuthInfo(std::shared_ptr<orbit::ExternalAuthInfo>& info,
                                                              bool& answerLater) {
    answerLater = false;
    std::string code = GameServices::ServerAuthCode();
    // A null info together with answerLater false tells the caller that no information is coming.
    info = code.empty() ? nullptr : orbit::NewProxy<orbit::GoogleExternalAuthInfo>(code);
}

}  // namespace Kyr::Mobile::Services
