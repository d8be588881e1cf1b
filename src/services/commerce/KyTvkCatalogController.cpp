/*
 * Runs one catalog purchase at a time, from AttemptPurchase to the OnCatalogPurchaseComplete
 * event. A purchase goes through the wallet request or the device store; on success either route
 * reaches RefreshFulfillments, which completes it at once or waits for the lobby's answer until a
 * deadline checked in Update. Success, error and timeout all end in CompletePurchase, which clears
 * the shared purchase state. OnAwake must have run first, since it builds the catalogs from the
 * configuration and subscribes to the answers.
 */
#include "services/commerce/KyTvkCatalogController.h"

#include <climits>

#include <nlohmann/json.hpp>

#include "Clock.h"
#include "Log.h"
#include "Reflection.h"
#include "Resources.h"
#include "services/accounts/KyTvkAuthController.h"
#include "services/commerce/KyFirstPartyIAPController.h"
#include "services/commerce/KyTvkWalletController.h"
#include "services/core/OperationIds.h"
#include "session/services/SessionLog.h"

namespace Kyr::Mobile::Services {

namespace {

// Members of the commerce configuration: the fallback when one is missing or of another kind.
int32_t IntMember(const rt::Json& object, const char* name, int32_t fallback) {
    // The range checks come before narrowing. For example, 4294967296 cast to int32_t would become
    // 0, which is GOOGLEPLAY, and the catalog would pass for this platform; here it yields the
    // fallback. Non-negative numbers are parsed as unsigned, so they get their own comparison, and
    // -5 takes the signed path.
    auto it = object.find(name);
    if (it == object.end() || !it->is_number_integer()) return fallback;
    if (it->is_number_unsigned())
        return it->get<uint64_t>() > static_cast<uint64_t>(INT32_MAX) ? fallback : it->get<int32_t>();
    const int64_t value = it->get<int64_t>();
    return value < INT32_MIN || value > INT32_MAX ? fallback : static_cast<int32_t>(value);
}
std::string TextMember(const rt::Json& object, const char* name) {
    auto it = object.find(name);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}
bool BoolMember(const rt::Json& object, const char* name) {
    auto it = object.find(name);
    // Strict about the type: a 1 or a "true" in quotes counts as false, like a missing member.
    return it != object.end() && it->is_boolean() && it->get<bool>();
}
const rt::Json& ListMember(const rt::Json& object, const char* name) {
    // Static because the function returns a reference: the empty list has to outlive the call.
    // Otherwise the reference points into object, which the caller must keep alive while using it.
    static const rt::Json none = rt::Json::array();
    auto it = object.find(name);
    return it != object.end() && it->is_array() ? *it : none;
}

}  // namespace

using Kyr::Mobile::Messaging::ClientMobileLobby::MsgFulfillStorePurchaseResult;

void KyTvkCatalogController::OnAwake() {
    std::string text;
    if (rt::Resources::ReadText(KyTvkWalletController::ConfigResource, text)) {
        auto json = rt::ParseJson(text);
        // A named local, as ListMember may return a reference into its argument and the loop walks
        // that list. Text that does not parse to an object simply gives no definitions.
        const rt::Json none = rt::Json::object();
        for (const auto& d : ListMember(json && json->is_object() ? *json : none, "CatalogDefinitions")) {
            if (!d.is_object()) continue;
            CatalogDefinitions.push_back(
                {TextMember(d, "m_ExternalCatalogId"), BoolMember(d, "m_IsFirstPartyCatalog"),
                 IntMember(d, "m_OrbitPlatform", QuessaCatalogDefinition::UNKNOWN_PLATFORM)});
        }
    }
    for (const auto& definition : CatalogDefinitions) {
        if (!definition.IsPlatformRelavent()) continue;
        if (definition.m_IsFirstPartyCatalog) {
            // The first matching first-party definition wins and later ones are dropped, whereas
            // game catalogs are all kept, in configuration order.
            if (!FirstPartyCatalog) FirstPartyCatalog = std::make_unique<QuessaCatalog>(definition);
            continue;
        }
        GameCatalogs.push_back(std::make_unique<QuessaCatalog>(definition));
    }
    _purchaseSuccess = WalletPurchaseCallbackObject.OnTvkRequestSuccess.Subscribe(
        [this](std::shared_ptr<orbit::Quessa::Wallet::PurchaseResult> result) {
            // Set before RefreshFulfillments, which can complete the purchase immediately and
            // report this id. A null result still counts as a successful purchase, with neither an
            // id nor mappings.
            TransactionId = result ? std::optional<std::string>(result->_GetTransactionId()) : std::nullopt;
            RefreshFulfillments(result ? result->Mappings() : std::nullopt);
        });
    _purchaseError =
        WalletPurchaseCallbackObject.OnTvkRequestError.Subscribe([this](orbit::OrbitError error) {
            CompletePurchase(FulfillStorePurchaseResult::ORBIT_ERROR, error);
        });
    _fulfillToken =
        Kyr::Mobile::Messaging::ClientMobileLobby::MessageHandlers::OnMsgFulfillStorePurchaseResultReceived()
            .Subscribe(
                [this](const MsgFulfillStorePurchaseResult& m) { HandleMsgFulfillStorePurchaseResult(m); });
}

// The order decides which id is shown when stages overlap. While the receipt of a pending store
// purchase is being validated, the first-party id is returned; the validation's own id appears for
// a delivered receipt with no pending product. 0 means that a new purchase may start.
uint64_t KyTvkCatalogController::PendingOperationId() const {
    if (WalletPurchaseCallbackObject.IsOperationPending())
        return WalletPurchaseCallbackObject.PendingOperationId();
    if (KyFirstPartyIAPController::HasInstance() &&
        KyFirstPartyIAPController::Instance()->IsPurchasePending())
        return OperationIds::FirstPartyPurchaseOperationId;
    if (ValidateReceiptCallbackObject.IsOperationPending())
        return ValidateReceiptCallbackObject.PendingOperationId();
    if (LobbyFulfillmentPending) return OperationIds::LobbyPurchaseFulfillmentOperationId;
    return 0;
}

uint64_t KyTvkCatalogController::AttemptPurchase(std::shared_ptr<CatalogProduct> product,
                                                 std::shared_ptr<CatalogProductPrice> price) {
    if (!KyTvkAuthController::IsAuthenticated() || !product) return 0;
    if (PendingOperationId() != 0) {
        rt::Log::Warning(
            "[CatalogProduct.AttemptPurchase] There is already another purchase pending. Please wait until "
            "that "
            "purchase fully resolves before attempting another purchase.");
        return 0;
    }
    if (product->IsFirstPartyProduct()) {
        // The price argument plays no part for a store product, which the store sells by its own
        // id.
        if (KyFirstPartyIAPController::Instance()->PurchaseProduct(product))
            PurchasingProduct = std::move(product);
        // Asked afresh and not assumed: when the start was refused nothing is pending, and the
        // caller gets 0.
        return PendingOperationId();
    }
    if (WalletPurchaseCallbackObject.MakeRequest(std::move(price)) == MakeTvkRequestResult::SUCCESS)
        PurchasingProduct = std::move(product);
    return PendingOperationId();
}

void KyTvkCatalogController::RefreshFulfillments(
    const orbit::ProxyArray<orbit::Entitlements::Mapping>& mappings) {
    // Without a purchasing product the flag is false and the purchase completes straight away,
    // with a null product in the event.
    LobbyFulfillmentPending = PurchasingProduct && PurchasingProduct->RefreshFulfillments(mappings);
    if (!LobbyFulfillmentPending) {
        CompletePurchase(FulfillStorePurchaseResult::SUCCESS_NO_ENTITLEMENTS_CHANGES, std::nullopt);
        return;
    }
    // Bounds the wait for the lobby. If it was asked at 100 seconds, the purchase ends in the
    // first Update at or after 100 plus FulfillmentTimeoutSeconds, unless an answer comes earlier.
    _fulfillmentDeadline = rt::Clock::Current().RealtimeSinceStartup() + FulfillmentTimeoutSeconds;
}

void KyTvkCatalogController::OnFirstPartyPurchase(bool success) {
    if (success)
        RefreshFulfillments({});
    else
        CompletePurchase(FulfillStorePurchaseResult::FIRST_PARTY_ERROR, std::nullopt);
}

void KyTvkCatalogController::HandleMsgFulfillStorePurchaseResult(const MsgFulfillStorePurchaseResult& m) {
    const std::string_view resultName = Kyr::Mobile::Core::EnumName(m.result);
    rt::Log::Info("[HandleMsgFulfillStorePurchaseResult]: " + std::string(resultName));
    // Only the answer for the purchase that asked: a stray answer must not end a purchase still in flight.
    if (!LobbyFulfillmentPending || !PurchasingProduct ||
        PurchasingProduct->OrbitItem->ExternalId() != m.catalogProductExternalId) {
        rt::Log::Warning("[HandleMsgFulfillStorePurchaseResult] No fulfilment pending for " +
                         m.catalogProductExternalId + "; answer ignored");
        return;
    }
    // The lobby's result is passed on unchanged, so a failure it reports also ends the purchase.
    CompletePurchase(m.result, std::nullopt);
}

// Idle unless the lobby has been asked. After a timeout the pending flag is down, so an answer
// that comes late is ignored by HandleMsgFulfillStorePurchaseResult.
void KyTvkCatalogController::Update() {
    if (!LobbyFulfillmentPending || !_fulfillmentDeadline) return;
    if (rt::Clock::Current().RealtimeSinceStartup() < *_fulfillmentDeadline) return;
    rt::Log::Error(
        "[KyTvkCatalogController] The lobby did not answer the fulfilment in time; the purchase ends");
    CompletePurchase(FulfillStorePurchaseResult::GENERAL_ERROR, std::nullopt);
}

void KyTvkCatalogController::CompletePurchase(FulfillStorePurchaseResult result,
                                              std::optional<orbit::OrbitError> error) {
    // The state is moved into locals and cleared before the event, so handlers see no leftovers of
    // this purchase, and anything they set by starting another is not wiped afterwards.
    auto product = std::move(PurchasingProduct);
    auto transactionId = std::move(TransactionId);
    PurchasingProduct.reset();
    // Needed despite the move: a moved-from optional still holds a value, and the next completion
    // would report a transaction id that is not its own.
    TransactionId.reset();
    LobbyFulfillmentPending = false;
    _fulfillmentDeadline.reset();
    if (transactionId)
        rt::Log::Info("[KyTvkCatalogController] Purchase complete, transaction " +
                      ProjectVantor::Session::SessionLog::Redact(*transactionId));
    OnCatalogPurchaseComplete.Invoke(product, result, error, transactionId);
}

MakeTvkRequestResult KyTvkCatalogController::HandleIAPReceipt(
    const std::string& transactionId, const rt::services::PurchasingKit::GooglePlayReceipt& receipt,
    ValidateReceiptTvkRequestCallback::ReceiptCompletion completion) {
    if (!KyTvkAuthController::IsAuthenticated()) return MakeTvkRequestResult::FAIL_AUTH;
    auto platformReceipt = orbit::NewProxy<orbit::Quessa::Fulfillment::GooglePlayReceipt>(
        transactionId, receipt.packageName, receipt.productId, receipt.purchaseTime, receipt.purchaseState,
        receipt.purchaseToken);
    // Remembered here so that CompletePurchase can report the store's transaction id, as it does
    // the platform's id after a wallet purchase.
    TransactionId = transactionId;
    return ValidateReceiptCallbackObject.MakeRequest(transactionId, platformReceipt, std::move(completion));
}

// Game catalogs are searched in their order, then the first-party one. An external id listed in
// both gives the game catalog's product, and an unknown id gives null.
std::shared_ptr<CatalogProduct> KyTvkCatalogController::FindProduct(const std::string& externalId) const {
    auto search = [&](const QuessaCatalog* catalog) -> std::shared_ptr<CatalogProduct> {
        if (!catalog) return nullptr;
        auto it = catalog->CatalogProducts.find(externalId);
        return it == catalog->CatalogProducts.end() ? nullptr : it->second;
    };
    for (auto& catalog : GameCatalogs) {
        if (auto product = search(catalog.get())) return product;
    }
    return search(FirstPartyCatalog.get());
}

}  // namespace Kyr::Mobile::Services
