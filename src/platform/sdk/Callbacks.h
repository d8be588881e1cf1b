// Callbacks: the sixteen signatures of the system callbacks the SDK reports through. Each request's callback
// gets the request's operation id first and the OrbitError (0: success) among its arguments; "owned" results
// are proxies the callback may keep, status objects (HttpResponseInfo, AccountAuthenticationStatus) are valid
// only while the callback runs. A null result is an empty pointer, an absent list an empty optional.
// Callbacks run inside Orbit::Pump, on the thread that pumps (the main thread); one must not throw.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "OrbitEnums.h"
#include "OrbitError.h"
#include "Proxy.h"

namespace orbit {

class HttpResponseInfo;
class OrbitErrorResult;
class AccountResult;
class AccountAuthenticationStatus;
class LegalDocument;
namespace Entitlements {
class Item;
}
namespace Quessa::Wallet {
class Balance;
class PurchaseResult;
}  // namespace Quessa::Wallet
namespace Quessa::Fulfillment {
class UpdateFulfillmentResponse;
}
namespace Quessa::Catalog {
class ListItemsResult;
}
namespace TitleStorage {
class DownloadData;
}

namespace Callbacks {

using Status = std::shared_ptr<HttpResponseInfo>;
using AccountStatus = std::shared_ptr<AccountAuthenticationStatus>;

using LogFct = std::function<void(LoggerSeverity logLevel, LoggerChannel channel, std::string str)>;
using OrbitErrorCallback =
    std::function<void(uint64_t operationId, std::shared_ptr<OrbitErrorResult> data, OrbitError error)>;
using TerminatedCB = std::function<void(uint64_t operationId, OrbitError error, Status status)>;
using VoidCallback = std::function<void(uint64_t operationId, OrbitError error, Status status)>;
using LogoutCallback = std::function<void(uint64_t operationId, OrbitError error, Status status)>;
using AccountAuthenticationCallback = std::function<void(
    uint64_t operationId, std::shared_ptr<AccountResult> data, OrbitError error, AccountStatus status)>;
using AccountQuickCreationCallback = AccountAuthenticationCallback;
using AccountAnonymousCreationCallback = AccountAuthenticationCallback;
using ResumeLoginCallback = AccountAuthenticationCallback;
using LegalDocumentListCallback = std::function<void(uint64_t operationId, ProxyArray<LegalDocument> data,
                                                     OrbitError error, Status status)>;
using EntitlementsItemListCallback = std::function<void(
    uint64_t operationId, ProxyArray<Entitlements::Item> data, OrbitError error, Status status)>;
using WalletBalanceCallback = std::function<void(
    uint64_t operationId, std::shared_ptr<Quessa::Wallet::Balance> data, OrbitError error, Status status)>;
using WalletPurchaseCallback =
    std::function<void(uint64_t operationId, std::shared_ptr<Quessa::Wallet::PurchaseResult> data,
                       OrbitError error, Status status)>;
using UpdateFirstPartyEntitlementsCallback = std::function<void(
    uint64_t operationId, std::shared_ptr<Quessa::Fulfillment::UpdateFulfillmentResponse> data,
    OrbitError error, Status status)>;
using QuessaCatalogItemListCallback =
    std::function<void(uint64_t operationId, std::shared_ptr<Quessa::Catalog::ListItemsResult> data,
                       OrbitError error, Status status)>;
using TitleStorageGetCallback = std::function<void(
    uint64_t operationId, std::shared_ptr<TitleStorage::DownloadData> data, OrbitError error, Status status)>;

}  // namespace Callbacks
}  // namespace orbit
