/*
 * Chains the attribution SDK to the analytics SDK, whose user id it needs. Start leads to StartSDK
 * as soon as analytics has started, and InitSDKAndTracking then initialises, applies the stored
 * opt-in and sends the login event. The opt-in and the first-launch mark live in the key-value
 * store, so they carry over between runs.
 */
#include "services/analytics/KyAttributionController.h"

#include "KeyValueStore.h"
#include "engine/core/IAnalyticsEventsManager.h"
#include "engine/core/ServicesManager.h"
#include "services/AnalyticsService.h"
#include "services/AttributionService.h"
#include "services/analytics/KyAnalyticsServiceController.h"

namespace Kyr::Mobile::Services {

using rt::services::AttributionService;

void KyAttributionController::OnAwake() {
    AttributionService::SetIsDebug(IsDebug);
}

void KyAttributionController::Start() {
    // Subscribed before HasStarted is checked, so a start on either side of this call is noticed.
    _analyticsToken = KyAnalyticsServiceController::Instance()->RegisterForAnalyticsServiceSdkStarted(
        [this](const std::string&) { StartSDK(); });
    if (KyAnalyticsServiceController::HasStarted()) StartSDK();
}

void KyAttributionController::StartSDK() {
    AttributionService::SetAppId("com.kyr.vantor");
    // The app and customer ids are set before InitSDK runs.
    AttributionService::SetCustomerUserId(rt::services::AnalyticsService::UserID());
    InitSDKAndTracking();
}

void KyAttributionController::InitSDKAndTracking() {
    AttributionService::InitSDK(AttributionKey, "AttributionTrackerCallbacks");
    // Tracking waits for the player's opt-in; the first initialisation is remembered apart from it.
    if (!HasOptInOnInstallation()) AttributionService::StopTracking(true);
    auto& store = rt::KeyValueStore::Default();
    // Anything other than a stored 1 counts as a first launch: the first run sends true and stores
    // 1, the next reads 1 and sends false.
    const bool isFirstLaunch = store.GetInt(ATTRIBUTION_FIRST_INIT_KEY) != 1;
    if (isFirstLaunch) {
        store.SetInt(ATTRIBUTION_FIRST_INIT_KEY, 1);
        store.Save();
    }
    CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IAnalyticsEventsManager>()
        ->SendLoginEventLog(isFirstLaunch);
}

bool KyAttributionController::HasOptInOnInstallation() {
    return rt::KeyValueStore::Default().GetInt(ATTRIBUTION_INSTALLATION_OPT_IN_FLAG) == 1;
}

bool KyAttributionController::HasOptInOnSession() {
    return rt::KeyValueStore::Default().GetInt(ATTRIBUTION_SESSION_OPT_IN_FLAG) == 1;
}

void KyAttributionController::AnonymizeUserTracking(bool state) {
    AttributionService::AnonymizeUser(state);
}

// The argument is inverted against the stored flag: true stops tracking and stores 0, false
// resumes it and stores 1. InitSDKAndTracking reads that value on the next start; the session flag
// is left alone.
void KyAttributionController::DeactivateSDKAndTracking(bool state) {
    AttributionService::StopTracking(state);
    auto& store = rt::KeyValueStore::Default();
    store.SetInt(ATTRIBUTION_INSTALLATION_OPT_IN_FLAG, state ? 0 : 1);
    store.Save();
}

}  // namespace Kyr::Mobile::Services
