/*
 * Fetches the signed-in player's entitlements from the platform and keeps the non-consumable ones
 * by id. Waking creates the request object and subscribes to its success, so RefreshEntitlements,
 * which dereferences that object, must come after the wake-up. A successful answer replaces the
 * whole map and then tells listeners; an error only writes a log line.
 */
#include "services/commerce/KyTvkEntitlementController.h"

#include <fmt/format.h>

#include "Log.h"
#include "engine/debugging/KyUILogger.h"
#include "platform/sdk/TvkHost.h"

namespace Kyr::Mobile::Services {

ListEntitlementsTvkRequestCallback::ListEntitlementsTvkRequestCallback() {
    _ownError = OnTvkRequestError.Subscribe([](orbit::OrbitError error) {
        Kyr::Mobile::Core::KyUILogger::Log(
            fmt::format("Get entitlements request error: {0}", orbit::OrbitErrorName(error)),
            Kyr::Mobile::Core::KyUILogger::LogType::Orbit);
    });
}

MakeTvkRequestResult ListEntitlementsTvkRequestCallback::MakeRequest() {
    if (auto r = CanMakeRequest(); r != MakeTvkRequestResult::SUCCESS) return r;
    auto* config = orbit::TvkHost::Instance()->GetTvkHostConfig();
    const int32_t productId = config ? config->EntitlementProductId() : 0;
    return TrySetOperationProxy(
        orbit::Entitlements::Funcs::List(User(), productId, Completion<orbit::Callbacks::Status>()));
}

void KyTvkEntitlementController::OnAwake() {
    ListEntitlementsCallbackObject = std::make_unique<ListEntitlementsTvkRequestCallback>();
    _listToken = ListEntitlementsCallbackObject->OnTvkRequestSuccess.Subscribe(
        [this](orbit::ProxyArray<orbit::Entitlements::Item> items) {
            // Replacing the map drops entitlements that the new list no longer names. A null list
            // leaves an empty map, which counts as known, so HasEntitlement then answers false
            // without logging.
            NonConsumableEntitlements.emplace();
            if (items) {
                for (auto& item : *items) {
                    if (!item->_IsConsumable()) (*NonConsumableEntitlements)[item->_GetId()] = item;
                }
            }
            OnEntitlementListRefreshed.Invoke();
        });
}

bool KyTvkEntitlementController::HasEntitlement(int32_t id) const {
    // False covers both "not owned" and "not known yet"; only the log line tells them apart.
    if (!NonConsumableEntitlements) {
        rt::Log::Error(
            "Violation: Do not try to access entitlements without first calling RefreshEntitlements and "
            "waiting "
            "for OnEntitlementListRefreshed at least once.");
        return false;
    }
    return NonConsumableEntitlements->contains(id);
}

}  // namespace Kyr::Mobile::Services
