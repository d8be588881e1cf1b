// KyTvkEntitlementController: the signed-in player's non-consumable entitlements, fetched when a caller asks
// (RefreshEntitlements). Unknown until the first list has arrived; a failed list keeps the previous one.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "Event.h"
#include "engine/core/KyMonoSingleton.h"
#include "platform/sdk/Entitlements.h"
#include "services/commerce/CommerceRequests.h"

namespace Kyr::Mobile::Services {

class ListEntitlementsTvkRequestCallback
    : public PlayerTvkRequestCallback<orbit::ProxyArray<orbit::Entitlements::Item>> {
public:
    ListEntitlementsTvkRequestCallback();
    // For the SDK host configuration's entitlement product id (0 without a host configuration).
    MakeTvkRequestResult MakeRequest();
};

class KyTvkEntitlementController : public KyMonoSingleton<KyTvkEntitlementController> {
    RT_OBJECT(KyTvkEntitlementController, KyMonoSingleton<KyTvkEntitlementController>,
              "Kyr.Mobile.Services.KyTvkEntitlementController")
public:
    std::unique_ptr<ListEntitlementsTvkRequestCallback> ListEntitlementsCallbackObject;
    std::optional<std::map<int32_t, std::shared_ptr<orbit::Entitlements::Item>>> NonConsumableEntitlements;
    rt::Event<> OnEntitlementListRefreshed;

    MakeTvkRequestResult RefreshEntitlements() { return ListEntitlementsCallbackObject->MakeRequest(); }
    bool HasEntitlement(int32_t id) const;

protected:
    void OnAwake() override;

private:
    rt::Subscription _listToken;
};

}  // namespace Kyr::Mobile::Services
