/*
 * Starts the analytics SDK for a signed-in player and routes what it sends back into the game.
 * Start reaches StartSDK either at once or through OnOrbitAuthenticated, and StartSDK installs its
 * handlers, starts the SDK and then announces the start to listeners such as
 * KyAttributionController. Image messages wait in _imageMessages until a screen change completes,
 * while game parameters are copied to GameOptionsManager and lead to a screen request. The event
 * log queue's termination event leads back to StopSDK.
 */
#include "services/analytics/KyAnalyticsServiceController.h"

#include "Log.h"
#include "content/levels/GameOptionsManager.h"
#include "engine/core/IAnalyticsEventsManager.h"
#include "engine/core/IContextManager.h"
#include "engine/core/ServicesManager.h"
#include "services/accounts/KyTvkAuthController.h"
#include "services/analytics/KyEventLogQueueController.h"
#include "session/services/SessionLog.h"

namespace Kyr::Mobile::Services {

using ProjectVantor::Session::SessionLog;
using rt::services::AnalyticsService;

// These settings don't depend on the player, so they are made here rather than in StartSDK.
// LogLevel is a plain reflected integer cast straight to the enum, so it must hold one of the
// enum's values.
void KyAnalyticsServiceController::OnAwake() {
    AnalyticsService::SetLogLevel(static_cast<AnalyticsService::LogLevel>(LogLevel));
    AnalyticsService::SetSetting("NewPlayerEvent", true);
    AnalyticsService::SetSetting("ClientDeviceEvent", true);
    AnalyticsService::SetSetting("GameStartedEvent", true);
}

void KyAnalyticsServiceController::Start() {
    // Subscribing before the check below covers both orders: a sign-in still to come arrives
    // through the callback, one already done is seen by IsAuthenticated. The callback holds a bare
    // this, which is why OnDestroy resets the token.
    _authToken = KyTvkAuthController::Instance()->RegisterForOrbitAuthenticated(
        [this](std::shared_ptr<orbit::AccountResult>) { OnOrbitAuthenticated(); });
    if (KyTvkAuthController::IsAuthenticated()) StartSDK();
}

void KyAnalyticsServiceController::OnDestroy() {
    _authToken.Reset();
    _terminationToken.Reset();
    _contextToken.Reset();
    KyMonoSingleton::OnDestroy();
}

// Runs on the sign-in event only. When Start finds the player already signed in it calls StartSDK
// directly, without this device event.
void KyAnalyticsServiceController::OnOrbitAuthenticated() {
    StartSDK();
    CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IAnalyticsEventsManager>()
        ->SendClientDeviceEventLog();
}

void KyAnalyticsServiceController::StartSDK() {
    // StartSDK is public, and the user is dereferenced further down for its id, so a call without
    // a signed-in player ends here with nothing installed.
    if (!KyTvkAuthController::IsAuthenticated()) return;
    if (IOSNotifications) EnableiOSNotifications();
    if (AndroidNotifications) EnableAndroidNotifications();
    AnalyticsService::SetSetting("MultipleActionsForEventTrigger", true);
    // The SDK handlers come with no token to reset, so they hold a Ref and test Get() at each call
    // instead of relying on this.
    rt::Ref<KyAnalyticsServiceController> self = this;
    AnalyticsService::SetImageMessageHandler([self](AnalyticsService::ImageMessage message) {
        auto* controller = self.Get();
        if (!controller) return;
        controller->_imageMessages.push_back(std::move(message));
        controller->ShowImageMessagesOnContextChange();
    });
    AnalyticsService::SetGameParametersHandler([self](std::map<std::string, std::string> parameters) {
        auto* controller = self.Get();
        if (!controller) return;
        auto* options = GameOptionsManager::Instance();
        // Clearing first makes each delivery replace the one before: a and b followed by a
        // delivery of a alone leaves only a.
        options->AnalyticsServiceGameParameters.clear();
        for (auto& [key, value] : parameters) options->AnalyticsServiceGameParameters[key] = value;
        // Requested after the parameters are stored, so the campaign screen can find them when it
        // opens.
        CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IContextManager>()->RequestContextChange(
            controller->AnalyticsServiceInfoTag);
    });
    // The handlers above are installed first, so a message delivered during the start already has
    // a receiver.
    AnalyticsService::StartSDK(KyTvkAuthController::AuthenticatedUser()->Id());
    _terminationToken = KyEventLogQueueController::OnLogBeforeTvkTermination.Subscribe([self] {
        if (auto* controller = self.Get()) controller->StopSDK();
    });
    OnAnalyticsServiceSdkStarted.Invoke(AnalyticsService::UserID());
}

// One subscription for all waiting messages; it goes once they have been shown.
void KyAnalyticsServiceController::ShowImageMessagesOnContextChange() {
    // A message that arrives while a subscription is waiting only joins the list: three messages
    // before one screen change give one subscription and three Show calls, in order of arrival.
    if (_contextToken.Active()) return;
    rt::Ref<KyAnalyticsServiceController> self = this;
    _contextToken = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IContextManager>()
                        ->onContextChangeCompleted()
                        .Subscribe([self] {
                            auto* controller = self.Get();
                            if (!controller) return;
                            // The list is emptied and the token reset before the first Show, so a
                            // message that arrives while these are being shown goes into a fresh
                            // list and can subscribe for the next change.
                            auto messages = std::move(controller->_imageMessages);
                            controller->_imageMessages.clear();
                            controller->_contextToken.Reset();
                            for (auto& message : messages) {
                                if (message.Show) message.Show();
                            }
                        });
}

void KyAnalyticsServiceController::StopSDK() {
    // Once stopped, the controller no longer listens for termination; StartSDK subscribes again.
    _terminationToken.Reset();
    AnalyticsService::StopSDK();
}

void KyAnalyticsServiceController::EnableAndroidNotifications() {
    rt::Log::Info("Enable Android Notification");
    // Push tokens are credentials: masked.
    AnalyticsService::SetAndroidPushCallbacks(
        [](std::string token) {
            rt::Log::Info("Got an Android registration token: " + SessionLog::Redact(token));
        },
        [](std::string error) { rt::Log::Info("Failed getting an Android registration token: " + error); },
        [](std::string push) { rt::Log::Info("Got an Android push notification: " + push); },
        [](std::string push) { rt::Log::Info("Launched with an Android push notification: " + push); });
    AnalyticsService::RegisterForPushNotifications();
}

void KyAnalyticsServiceController::EnableiOSNotifications() {
    AnalyticsService::SetIosPushCallbacks(
        [](std::string token) { rt::Log::Info("Got an iOS push token: " + SessionLog::Redact(token)); },
        [](std::string push) { rt::Log::Info("Got an iOS push notification! " + push); },
        [](std::string push) { rt::Log::Info("Launched with an iOS push notification: " + push); });
    // Comes after the callbacks for the same reason as on Android; the iOS set has no failure
    // callback.
    AnalyticsService::RegisterForPushNotifications();
}

}  // namespace Kyr::Mobile::Services
