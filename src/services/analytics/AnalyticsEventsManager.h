// AnalyticsEventsManager: the service behind IAnalyticsEventsManager. Game code reports what happened and
// this builds the matching event-log record and sends it. It keeps the last tracked screen for the
// screen-flow events (only contexts marked tracked count). Main thread only.
//
// Not produced yet: the store's transaction and purchase records (the engine's price and item types are
// not joined to the commerce model).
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
    void SendTransactionEventLog(CurrencyType, CatalogCategory, std::string_view, double, std::string_view,
                                 CobbalEngine::Core::TransactionType, const Orbit::CatalogItem*,
                                 std::string_view, std::string_view, std::string_view) override {}
    void SendPurchaseEventLog(bool, int32_t, const std::vector<CatalogProductPrice>&, CatalogCategory,
                              std::string_view, const Orbit::CatalogItem*, std::string_view) override {}
    void SendStartTutorialEventLog(int32_t tutorialOverallTag) override;
    void SendLoginEventLog(bool isFirstLaunch) override;

    // The tag of the first tracked context from the node up through its parents, "Contexts/" removed.
    std::optional<std::string> FindFirstTrackedContext(const ContextNode* node) const;
};

}  // namespace ProjectVantor::Messages::Analytics
