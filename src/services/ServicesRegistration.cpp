#include "services/ServicesRegistration.h"

#include <mutex>

#include "EndOfRun.h"
#include "GameObject.h"
#include "SceneManager.h"
#include "TypeInfo.h"
#include "engine/core/ServicesProvider.h"
#include "engine/debugging/KyUILogger.h"
#include "services/accounts/KyFirstPartyAuthController.h"
#include "services/accounts/KyFirstPartyController.h"
#include "services/accounts/KyTvkAuthController.h"
#include "services/analytics/AnalyticsEventsManager.h"
#include "services/analytics/KyAnalyticsServiceController.h"
#include "services/analytics/KyAttributionController.h"
#include "services/analytics/KyEventLogQueueController.h"
#include "services/analytics/LoadingTimerController.h"
#include "services/commerce/KyFirstPartyIAPController.h"
#include "services/commerce/KyTvkCatalogController.h"
#include "services/commerce/KyTvkEntitlementController.h"
#include "services/commerce/KyTvkWalletController.h"
#include "services/core/ConnectionStatusHelper.h"
#include "services/core/KyServicesManager.h"
#include "services/core/KyTvkController.h"
#include "services/device/WebView.h"
#include "services/notifications/NotificationToggleElement.h"
#include "services/notifications/PushNotificationsManager.h"
#include "services/settings/SettingsManager.h"
#include "session/connections/KyGameServerConnectionController.h"
#include "session/connections/KyLobbyConnectionController.h"
#include "ui/MethodRegistry.h"

namespace Kyr::Mobile::Services {

void CreatePlatformServicesGroup() {
    if (rt::FindObjectOfType<KyServicesManager>(true)) return;
    auto* group = rt::GameObject::Create("KyServicesManager");
    rt::DontDestroyOnLoad(group);
    group->AddComponent<KyServicesManager>();
    // The SDK controller first: it starts the SDK and loads the title-storage configuration the others read.
    group->AddComponent<KyTvkController>();
    group->AddComponent<KyFirstPartyController>();
    group->AddComponent<KyFirstPartyAuthController>();
    group->AddComponent<KyTvkAuthController>();
    group->AddComponent<KyTvkWalletController>();
    group->AddComponent<KyFirstPartyIAPController>();
    group->AddComponent<KyTvkCatalogController>();
    group->AddComponent<KyTvkEntitlementController>();
    group->AddComponent<KyEventLogQueueController>();
    group->AddComponent<KyAnalyticsServiceController>();
    group->AddComponent<KyAttributionController>();
    // The lobby controller dials on its first frame, and only when the player service plays with a lobby.
    group->AddComponent<ProjectVantor::Session::KyLobbyConnectionController>()->DialOnlyForALobbyPlayer =
        true;
    group->AddComponent<ProjectVantor::Session::KyGameServerConnectionController>();
    group->AddComponent<ProjectVantor::Session::KyClientConnectionsController>();
}

void RegisterServicesTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (const rt::TypeInfo* type : {
                 &KyServicesManager::StaticType(),
                 &KyTvkController::StaticType(),
                 &KyFirstPartyController::StaticType(),
                 &KyFirstPartyAuthController::StaticType(),
                 &KyTvkAuthController::StaticType(),
                 &KyTvkWalletController::StaticType(),
                 &KyFirstPartyIAPController::StaticType(),
                 &KyTvkCatalogController::StaticType(),
                 &KyTvkEntitlementController::StaticType(),
                 &KyEventLogQueueController::StaticType(),
                 &KyAnalyticsServiceController::StaticType(),
                 &KyAttributionController::StaticType(),
                 &Kyr::Mobile::Core::KyUILogger::StaticType(),
                 &ProjectVantor::Messages::Analytics::AnalyticsEventsManager::StaticType(),
                 &ProjectVantor::Services::LoadingTimerController::StaticType(),
                 &ProjectVantor::Session::ConnectionStatusHelper::StaticType(),
                 &NotificationToggleElement::StaticType(),
                 &SettingsManager::StaticType(),
                 &WebView::StaticType(),
                 &OpenURLInBrowser::StaticType(),
             })
            rt::TypeRegistry::Register(*type);
        // A control's entry point: a button that begins a wait starts its timer.
        rt::MethodRegistry::Register("PerformAction", &ProjectVantor::Services::LoadingTimerController::PerformAction);
        rt::MethodRegistry::Register("OpenURL", &OpenURLInBrowser::OpenURL);
        // From its service resource "Services/AnalyticsEventsManager" (made empty when it is missing), when a
        // scene's service list names it; the null analytics service answers until then.
        using ProjectVantor::Messages::Analytics::AnalyticsEventsManager;
        CobbalEngine::Core::ServicesProvider::RegisterCreateMethod<AnalyticsEventsManager>(
            &AnalyticsEventsManager::LoadOrCreate);
        // The boot scene holds the group's template; a run that starts in another scene (a test's, a
        // developer's) has it made here, once: the group is persistent, and goes with the application.
        static bool created = false;
        rt::SceneManager::SceneLoaded()
            .Subscribe([](rt::Scene, rt::LoadSceneMode) {
                if (std::exchange(created, true)) return;
                CreatePlatformServicesGroup();
            })
            .Release();
        rt::EndOfRun::Register("services.group", [] { created = false; });
    });
}

}  // namespace Kyr::Mobile::Services
