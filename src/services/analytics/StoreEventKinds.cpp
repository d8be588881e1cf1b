/*
 * Fills the payloads of purchase and campaign events. ProductRecord gathers money, virtual
 * currencies and items as JSON, and TransactionEventLog uses two of them, one for what was spent
 * and one for what was received. CampaignStartedEventLog flattens a parameter map into two lists,
 * and TransactionName builds a readable label for a purchase.
 */
#include "services/analytics/StoreEventKinds.h"

#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "platform/sdk/Quessa.h"

namespace Kyr::Mobile::Services {

namespace {

std::string Upper(std::string text) {
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

const char* CurrencyTypeName(int32_t currencyType) {
    switch (currencyType) {
        case 1:
            return "REAL_MONEY";
        case 2:
            return "HARD_CURRENCY";
        case 3:
            return "SOFT_CURRENCY";
        default:
            return "NONE";
    }
}

// These belong to two different numberings: the first is compared with currencyType, the second
// with catalogCategory.
constexpr int32_t RealMoney = 1;
constexpr int32_t SoftCurrencyCategory = 4;

}  // namespace

void ProductRecord::SetRealCurrency(const std::string& isoCode, double amount) {
    // Stored in whole hundredths. Rounding matters: 19.99 * 100 falls just below 1999 in floating
    // point and would truncate to 1998. A second call replaces the amount, while the Add methods
    // append.
    params.value["realCurrency"] = {
        {"realCurrencyType", isoCode},
        {"realCurrencyAmount", static_cast<int64_t>(std::llround(amount * 100.0))}};
}

void ProductRecord::AddVirtualCurrency(const std::string& name, const std::string& type, int64_t amount) {
    params.value["virtualCurrencies"].push_back({{"virtualCurrency",
                                                  {{"virtualCurrencyName", name},
                                                   {"virtualCurrencyType", type},
                                                   {"virtualCurrencyAmount", amount}}}});
}

void ProductRecord::AddItem(const std::string& name, const std::string& type, int64_t amount) {
    params.value["items"].push_back(
        {{"item", {{"itemName", name}, {"itemType", type}, {"itemAmount", amount}}}});
}

TransactionEventLog::TransactionEventLog(int32_t currencyType, const std::string& currencyIsoCode,
                                         int32_t catalogCategory, const std::string& transactionId,
                                         const std::string& transactionName, double productPrice,
                                         TransactionType transactionType, const std::string& currencyUsed,
                                         const std::shared_ptr<orbit::Quessa::Catalog::Item>& item) {
    payload.transaction_ID = transactionId;
    payload.transaction_name = transactionName;
    payload.transaction_type = Upper(std::string(Kyr::Mobile::Core::EnumName(transactionType)));
    ProductRecord spent, received;
    // The price takes one of two forms: 4.99 with type 1 becomes 499 under the ISO code, while 250
    // with type 2 becomes 250 HARD_CURRENCY under the name in currencyUsed. The virtual branch
    // drops fractions.
    if (currencyType == RealMoney)
        spent.SetRealCurrency(currencyIsoCode, productPrice);
    else
        spent.AddVirtualCurrency(currencyUsed, CurrencyTypeName(currencyType),
                                 static_cast<int32_t>(productPrice));
    // A null item, or one without a fulfillment list, adds nothing to the received record.
    if (auto fulfillments = item ? item->Fulfillments() : std::nullopt) {
        for (auto& fulfillment : *fulfillments) {
            if (!fulfillment) continue;
            auto details = fulfillment->Details();
            if (fulfillment->Type() == orbit::Quessa::Fulfillment::DetailsType::Entitlement) {
                // Missing details leave the name and type empty, but the quantity is still
                // recorded.
                auto entitlement = details ? details->Entitlement() : nullptr;
                received.AddItem(entitlement ? entitlement->Name() : std::string(),
                                 entitlement ? entitlement->CategoryName() : std::string(),
                                 fulfillment->Quantity());
            } else {
                // Everything that isn't an entitlement is recorded as currency. Its type comes
                // from the catalog category of the whole purchase, so the currencies in one bundle
                // share the same type.
                auto currency = details ? details->Currency() : nullptr;
                received.AddVirtualCurrency(
                    currency ? currency->Name() : std::string(),
                    catalogCategory == SoftCurrencyCategory ? "SOFT_CURRENCY" : "HARD_CURRENCY",
                    fulfillment->Quantity());
            }
        }
    }
    payload.products_spent = std::move(spent.params);
    payload.products_received = std::move(received.params);
}

CampaignStartedEventLog::CampaignStartedEventLog(
    CampaignType campaignType, Text triggerName, std::vector<InGameCampaignAction> campaignActions,
    const std::map<std::string, nlohmann::json>* associatedParameters) {
    payload.campaign_type = campaignType;
    payload.trigger_name = std::move(triggerName);
    payload.campaign_actions = std::move(campaignActions);
    // Without a map, both parameter lists stay as they were.
    if (!associatedParameters) return;
    for (const auto& [name, value] : *associatedParameters) {
        // Name and value are added together, so equal positions in the two lists belong together.
        // The map iterates in key order: b=2 and a=1 give names a, b and values 1, 2.
        payload.parameter_names.emplace_back(name);
        payload.parameter_values.push_back(value);
    }
}

std::string TransactionName(TransactionType type, const std::shared_ptr<orbit::Quessa::Catalog::Item>& item,
                            double totalPrice, const std::string& isoCode) {
    size_t fulfillments = 0;
    std::string name;
    if (item) {
        // Counts the whole list, including null entries that the TransactionEventLog constructor
        // skips.
        if (auto list = item->Fulfillments()) fulfillments = list->size();
        name = item->Name();
    }
    // Two fulfillments of an item named Gems at 4.99 EUR give the type name followed by "2 Gems =
    // 4.99 EUR". A null item gives a count of 0 and an empty name. The type name keeps its case
    // here, unlike in the payload.
    return fmt::format("{} {} {} = {} {}", Kyr::Mobile::Core::EnumName(type), fulfillments, name, totalPrice,
                       isoCode);
}

}  // namespace Kyr::Mobile::Services
