// AnalyticsEventsManager: the service behind IAnalyticsEventsManager. Game code reports what happened and
// this builds the matching event-log record and sends it. It keeps the last tracked screen for the
// screen-flow events (only contexts marked tracked count). Main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/IAnalyticsEventsManager.h"
#include "engine/core/ScriptableService.h"
#include "services/analytics/TrackedOverallTutorial.h"

namespace ProjectVantor::Messages::Analytics {

class AnalyticsEventsManager
    : public CobbalEngine::Core::ScriptableService<AnalyticsEventsManager,
                                                   CobbalEngine::Core::IAnalyticsEventsManager> {
    RT_OBJECT(AnalyticsEventsManager, CobbalEngine::Core::BaseScriptableService,
              "ProjectVantor.Messages.Analytics.AnalyticsEventsManager")
public:
    static constexpr const char* TUTORIAL_TIME_SPENT_KEY = "TUTORIAL_TIME_SPENT";

    std::vector<std::string> trackedContexts;  // tags of the contexts marked tracked
    std::string previousVisitedScreenName;
    std::vector<int32_t> m_trackedTutorialOverallTags;  // the tutorial types whose funnel is tracked
    // One funnel per tracked overall tag, rebuilt by each RegisterTutorials.
    std::map<int32_t, std::shared_ptr<TrackedOverallTutorial>> m_overallTutorials;

    template <class V>
    void Reflect(V& v) {
        BaseScriptableService::Reflect(v);
        v("m_trackedTutorialOverallTags", m_trackedTutorialOverallTags);
    }

    static constexpr const char* ResourcePath = "Services/AnalyticsEventsManager";
    // Registers the service from its resource, or an empty one when the resource is missing.
    static void LoadOrCreate();

    void OnInitialize() override;
    static bool CanSendEvent();

    void SendClientDeviceEventLog() override;
    void SendLoadingTimeEventLog(int32_t duration, CobbalEngine::Core::LaunchType launch_type) override;
    void SendUXMenuEventLog(int32_t duration, ContextNode* screenname, ContextNode* last_screenname) override;
    void SendOptionsChangedEventLog(std::string_view optionName, std::string_view newValue,
                                    std::string_view previousValue) override;
    void SendSupportEventLog() override;
    void AddTutorialStep(int32_t tutorialId, bool isOptional, int32_t stepId) override;
    void RegisterTutorials(std::string_view tutorialCollectionName,
                           const std::vector<Tutorial*>& tutorials) override;
    void SendTutorialOverallEventLog(TutorialState tutorialState) override;
    void TriggerTutorialGroupEvent(int32_t tutorialId, TutorialState tutorialState) override;
    void SendTutorialStepEventLog(int32_t stepId, int64_t duration, TutorialState tutorialState) override;
    void SendTransactionEventLog(CurrencyType currencyType, CatalogCategory catalogCategory,
                                 std::string_view transactionId, double totalPrice,
                                 std::string_view priceAmountString,
                                 CobbalEngine::Core::TransactionType transactionType,
                                 const std::shared_ptr<orbit::Quessa::Catalog::Item>& item,
                                 std::string_view isoCode, std::string_view productId,
                                 std::string_view transactionReceipt) override;
    void SendPurchaseEventLog(
        bool isFirstPartyProduct, int32_t linkedGameId,
        const std::vector<std::shared_ptr<Kyr::Mobile::Services::CatalogProductPrice>>& catalogProductPrice,
        CatalogCategory catalogCategory, std::string_view transactionId,
        const std::shared_ptr<orbit::Quessa::Catalog::Item>& item, std::string_view isoCode) override;
    // isoCode when given, else the currency name of the item's first price.
    static std::string GetIsoCode(std::string_view isoCode,
                                  const std::shared_ptr<orbit::Quessa::Catalog::Item>& item);
    void SendStartTutorialEventLog(int32_t tutorialOverallTag) override;
    void SendLoginEventLog(bool isFirstLaunch) override;

    // The platform sign-in's notice: sends the device record (the user id is not part of it).
    void OnOrbitAuthenticated(const std::string& userId);
    // The analytics service's Android push registration id; empty until the registration gave one.
    static std::string GetNotificationToken();
    // The neighbours of a step or a group in the first funnel, in tag order, that lists it; empty when
    // none does.
    std::optional<TrackedOverallTutorial::Neighbours> GetPreviousAndNextTutorialStep(int32_t stepId) const;
    std::optional<TrackedOverallTutorial::Neighbours> GetPreviousAndNextTutorialGroup(int32_t groupId) const;

    // The tag of the first tracked context from the node up through its parents, "Contexts/" removed.
    std::optional<std::string> FindFirstTrackedContext(const ContextNode* node) const;
};

}  // namespace ProjectVantor::Messages::Analytics
