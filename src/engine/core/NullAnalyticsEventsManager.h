// The analytics service that serves when none is configured: sends nothing.
#pragma once

#include <memory>

#include "IAnalyticsEventsManager.h"
#include "ScriptableService.h"

namespace CobbalEngine::Core {

// Implements the analytics interface with empty bodies, so game code can report events without any
// being sent. No call reads or stores its arguments, so tutorial registration, steps and states
// leave no trace and the order of calls does not matter. A pure virtual method added to the
// interface needs an empty body here too, or the class becomes abstract and can't be created.
class NullAnalyticsEventsManager
    : public ScriptableService<NullAnalyticsEventsManager, IAnalyticsEventsManager> {
    RT_OBJECT(NullAnalyticsEventsManager, BaseScriptableService,
              "CobbalEngine.Core.NullAnalyticsEventsManager")
public:
    void SendClientDeviceEventLog() override {}
    // With this service in place, LoadingTimesTools::StopTimer still forgets the start and
    // resolves the launch type; only the event is dropped.
    void SendLoadingTimeEventLog(int32_t, LaunchType) override {}
    void SendUXMenuEventLog(int32_t, ContextNode*, ContextNode*) override {}
    void SendOptionsChangedEventLog(std::string_view, std::string_view, std::string_view) override {}
    void SendSupportEventLog() override {}
    void AddTutorialStep(int32_t, bool, int32_t) override {}
    // The pointers are not kept, so the list and its tutorials need not outlive the call.
    void RegisterTutorials(std::string_view, const std::vector<Tutorial*>&) override {}
    void SendTutorialOverallEventLog(TutorialState) override {}
    void TriggerTutorialGroupEvent(int32_t, TutorialState) override {}
    void SendTutorialStepEventLog(int32_t, int64_t, TutorialState) override {}
    void SendTransactionEventLog(CurrencyType, CatalogCategory, std::string_view, double, std::string_view,
                                 TransactionType, const std::shared_ptr<orbit::Quessa::Catalog::Item>&,
                                 std::string_view, std::string_view, std::string_view) override {}
    void SendPurchaseEventLog(bool, int32_t,
                              const std::vector<std::shared_ptr<Kyr::Mobile::Services::CatalogProductPrice>>&,
                              CatalogCategory, std::string_view,
                              const std::shared_ptr<orbit::Quessa::Catalog::Item>&,
                              std::string_view) override {}
    void SendStartTutorialEventLog(int32_t) override {}
    void SendLoginEventLog(bool) override {}

    // Beside the interface, as the analytics service offers them.
    void SendTutorialGroupEventLog(int64_t duration, int32_t tutorialId, int32_t tutorialVersion,
                                   std::string_view comment) {}
    // Three arguments select this overload, where the id comes before the duration; the
    // four-argument one above takes the duration first.
    void SendTutorialGroupEventLog(int32_t tutorialId, int64_t duration, TutorialState tutorialState) {}
    void SendTutorialStepEventLog(int32_t tutorialId, int32_t tutorialVersion, std::string_view comment,
                                  int32_t stepId) {}
    void SetOverallTutorialInfo(int32_t overallTutorialId, int32_t overallTutorialVersion) {}
};

}  // namespace CobbalEngine::Core
