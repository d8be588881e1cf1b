// The store's event-log records: a virtual-currency or real-money transaction for the analytics service
// (what was spent and what was received, as the service's product records), and the start of an in-game
// campaign for the platform event log.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/analytics/EventKinds.h"

namespace orbit::Quessa::Catalog {
class Item;
}

namespace Kyr::Mobile::Services {

#define KY_TRANSACTION_TYPE(X) X(purchase, 0) X(trade, 1) X(sale, 2)
KY_ENUM(TransactionType, int32_t, KY_TRANSACTION_TYPE)

// The analytics service's product record: a real-money amount, virtual currencies and items.
struct ProductRecord {
    AnalyticsParams params;
    // Amount in whole minor units of the ISO currency (cents), rounded.
    void SetRealCurrency(const std::string& isoCode, double amount);
    void AddVirtualCurrency(const std::string& name, const std::string& type, int64_t amount);
    void AddItem(const std::string& name, const std::string& type, int64_t amount);
};

struct TransactionPayload : EventLog::PlayerPayload {
    Text transaction_ID, transaction_name;
    AnalyticsParams products_spent, products_received;
    Text transaction_type;
    template <class V>
    void Fields(V& v) {
        PlayerPayload::Fields(v);
        v("transaction_ID", transaction_ID);
        v("transaction_name", transaction_name);
        v("products_spent", products_spent);
        v("products_received", products_received);
        v("transaction_type", transaction_type);
    }
};
class TransactionEventLog : public EventLogKind<TransactionEventLog, TransactionPayload, F::DDNA, F::DDNA> {
public:
    // currencyType uses the store's numbers (1 real money, 2 hard, 3 soft); catalogCategory 4 is soft
    // currency. The item's fulfilments are what was received; it may be null.
    TransactionEventLog(int32_t currencyType, const std::string& currencyIsoCode, int32_t catalogCategory,
                        const std::string& transactionId, const std::string& transactionName,
                        double productPrice, TransactionType transactionType, const std::string& currencyUsed,
                        const std::shared_ptr<orbit::Quessa::Catalog::Item>& item);
    std::string EventType() const override { return "transaction"; }
};

struct CampaignStartedPayload : EventLog::PlayerPayload {
    CampaignType campaign_type{};
    Text trigger_name;
    std::vector<InGameCampaignAction> campaign_actions;
    std::vector<Text> parameter_names;
    std::vector<AnyValue> parameter_values;  // each of the kind it was given
    template <class V>
    void Fields(V& v) {
        PlayerPayload::Fields(v);
        v("campaign_type", campaign_type);
        v("trigger_name", trigger_name);
        v("campaign_actions", campaign_actions);
        v("parameter_names", parameter_names);
        v("parameter_values", parameter_values);
    }
};
class CampaignStartedEventLog
    : public EventLogKind<CampaignStartedEventLog, CampaignStartedPayload, F::ORBIT, F::ORBIT> {
public:
    CampaignStartedEventLog(CampaignType campaignType, Text triggerName,
                            std::vector<InGameCampaignAction> campaignActions,
                            const std::map<std::string, nlohmann::json>* associatedParameters);
    std::string EventType() const override { return "analytics_campaign_started"; }
};

// The transaction name: type, number of fulfilments, item name, " = ", total price and ISO code.
std::string TransactionName(TransactionType type, const std::shared_ptr<orbit::Quessa::Catalog::Item>& item,
                            double totalPrice, const std::string& isoCode);

}  // namespace Kyr::Mobile::Services
