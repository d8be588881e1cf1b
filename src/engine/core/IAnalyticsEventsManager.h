// The producers of analytics events: device, loading times, screens, options, tutorials, transactions,
// purchases and log-ins. Nothing is returned and nothing fails visibly.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "IUpdatable.h"
#include "ServiceTypes.h"
#include "ServiceValueTypes.h"

namespace CobbalEngine::Core {

// Pure interface: an implementation has to supply every method, even if only with an empty body.
// IService is inherited virtually, so a class that implements several services still holds a
// single IService base.
class IAnalyticsEventsManager : public virtual IService {
    VANTOR_SERVICE_INTERFACE("CobbalEngine.Core.IAnalyticsEventsManager")
public:
    virtual void SendClientDeviceEventLog() = 0;
    virtual void SendLoadingTimeEventLog(int32_t duration, LaunchType launch_type) = 0;
    // last_screenname may be null.
    virtual void SendUXMenuEventLog(int32_t duration, ContextNode* screenname,
                                    ContextNode* last_screenname) = 0;
    // The texts are views, valid for the length of the call only; an implementation that queues
    // events has to copy them first. The same holds for the other string_view parameters below.
    virtual void SendOptionsChangedEventLog(std::string_view optionName, std::string_view newValue,
                                            std::string_view previousValue) = 0;
    virtual void SendSupportEventLog() = 0;
    virtual void AddTutorialStep(int32_t tutorialId, bool isOptional, int32_t stepId) = 0;
    // The vector is passed by reference and holds plain pointers, so the signature hands over no
    // ownership of the tutorials.
    virtual void RegisterTutorials(std::string_view tutorialCollectionName,
                                   const std::vector<Tutorial*>& runtimeTutorials) = 0;
    // The three tutorial reports differ in scope: this one carries a state alone, the next adds a
    // tutorial id, and the step report takes a step id with a duration in milliseconds.
    virtual void SendTutorialOverallEventLog(TutorialState tutorialState) = 0;
    virtual void TriggerTutorialGroupEvent(int32_t tutorialId, TutorialState tutorialState) = 0;
    virtual void SendTutorialStepEventLog(int32_t stepId, int64_t durationMs,
                                          TutorialState tutorialState) = 0;
    // totalPrice is the catalog's decimal amount.
    virtual void SendTransactionEventLog(CurrencyType currencyType, CatalogCategory catalogCategory,
                                         std::string_view transactionId, double totalPrice,
                                         std::string_view priceAmountString, TransactionType transactionType,
                                         const std::shared_ptr<orbit::Quessa::Catalog::Item>& item,
                                         std::string_view isoCode, std::string_view productId,
                                         std::string_view transactionReceipt) = 0;
    // Unlike the transaction report, which takes one total and its text form, this one takes a
    // list of catalog prices and carries no receipt. The item and the prices are shared pointers,
    // so an implementation that sends later can keep them alive by copying the pointers.
    virtual void SendPurchaseEventLog(
        bool isFirstPartyProduct, int32_t linkedGameId,
        const std::vector<std::shared_ptr<Kyr::Mobile::Services::CatalogProductPrice>>& catalogProductPrice,
        CatalogCategory catalogCategory, std::string_view transactionId,
        const std::shared_ptr<orbit::Quessa::Catalog::Item>& item, std::string_view isoCode) = 0;
    virtual void SendStartTutorialEventLog(int32_t tutorialTypeId) = 0;
    virtual void SendLoginEventLog(bool isFirstLaunch) = 0;
};

}  // namespace CobbalEngine::Core
