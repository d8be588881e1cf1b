/*
 * Turns reports from game code into event-log records and sends them, in most methods by building
 * one record from the arguments and calling Send on it. Screen reports are first resolved to a
 * tracked context, using the tags OnInitialize collected, and the last screen sent is remembered
 * for the next record. Tutorial reports go to a map of trackers instead, which RegisterTutorials
 * has to fill beforehand; with an empty map they have no receiver. Each tracker gets callbacks
 * from FunnelSink, and those build the tutorial records.
 */
#include "services/analytics/AnalyticsEventsManager.h"

#include <algorithm>

#include "Application.h"
#include "Resources.h"
#include "engine/core/IContextManager.h"
#include "engine/core/ITutorialManager.h"
#include "engine/core/ServicesManager.h"
#include "platform/sdk/Orbit.h"
#include "tutorialdefinitions/AbstractTutorialStep.h"
#include "tutorialdefinitions/Tutorial.h"
#include "services/AnalyticsService.h"
#include "services/analytics/EventKinds.h"
#include "ui/framework/contexts/Context.h"
#include "ui/framework/contexts/ContextManager.h"

namespace ProjectVantor::Messages::Analytics {

namespace S = Kyr::Mobile::Services;

namespace {

// Removes the text wherever it stands, not just at the front: "Contexts/Menu/Contexts/Shop"
// becomes "Menu/Shop". Each search starts again from the beginning, so an occurrence formed by
// joining the two halves is removed too. The loop ends because each pass shortens the string.
std::string WithoutContextsPrefix(std::string name) {
    const std::string prefix = "Contexts/";
    for (size_t at = name.find(prefix); at != std::string::npos; at = name.find(prefix))
        name.erase(at, prefix.size());
    return name;
}

const char* DeviceType() {
    switch (rt::Application::GetPlatform()) {
        case rt::RuntimePlatform::Android:
        case rt::RuntimePlatform::IPhonePlayer:
            return "Handheld";
        default:
            return "Desktop";
    }
}

}  // namespace

// The service works on a copy of the asset's saved fields, so the tags and trackers gathered at
// run time do not land on the loaded asset.
void AnalyticsEventsManager::LoadOrCreate() {
    AnalyticsEventsManager* made = nullptr;
    if (auto* asset = rt::Resources::Load<AnalyticsEventsManager>(ResourcePath))
        made = CopyOfSavedFields(*asset);
    // Covers a missing resource and a copy that came back null. Such an instance has no tracked
    // overall tags, so RegisterTutorials creates no tracker for it.
    if (!made) made = rt::CreateInstance<AnalyticsEventsManager>();
    if (auto* manager = CobbalEngine::Core::ServicesManager::Instance())
        manager->RegisterService<CobbalEngine::Core::IAnalyticsEventsManager>(made);
}

// Takes a snapshot of the tracked tags: a context flagged later is not noticed until this runs
// again. Clearing first keeps a second run from listing tags twice.
void AnalyticsEventsManager::OnInitialize() {
    trackedContexts.clear();
    auto* contexts = dynamic_cast<ContextManager*>(
        CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IContextManager>());
    // The cast gives null when the registered service is of another type. The list then stays
    // empty and no screen event is sent, because no context counts as tracked.
    if (!contexts) return;
    for (const auto& context : contexts->m_contexts) {
        if (context.m_isContextTracked) trackedContexts.push_back(context.m_contextTag);
    }
}

// Screen and tutorial reports consult this; the other senders here call Send without asking.
bool AnalyticsEventsManager::CanSendEvent() {
    return orbit::Orbit::IsInitialized();
}

void AnalyticsEventsManager::SendClientDeviceEventLog() {
    S::ClientDeviceEventLog("Linux stand-in device", DeviceType()).Send();
}

void AnalyticsEventsManager::OnOrbitAuthenticated(const std::string&) {
    SendClientDeviceEventLog();
}

std::string AnalyticsEventsManager::GetNotificationToken() {
    return rt::services::AnalyticsService::AndroidPushRegistrationId();
}

void AnalyticsEventsManager::SendLoadingTimeEventLog(int32_t duration,
                                                     CobbalEngine::Core::LaunchType launch_type) {
    // The launch type is carried over by number, so both enums must keep the same numbering: 5 is
    // logged as MATCHMAKING whatever the engine's enum calls it.
    S::LoadingTimeEventLog(duration, static_cast<S::LaunchType>(launch_type)).Send();
}

// The walk starts at the node itself, so a tracked screen wins over its tracked ancestors. A null
// node gives the same empty result as a chain without a tracked context.
std::optional<std::string> AnalyticsEventsManager::FindFirstTrackedContext(const ContextNode* node) const {
    for (; node; node = node->m_parentNode) {
        // A node without a context is passed over; its parents are still examined.
        if (!node->m_context) continue;
        const std::string& tag = node->m_context->m_contextTag;
        // The comparison needs the full tag, because trackedContexts holds tags with their prefix.
        // It is stripped just for the returned name.
        if (std::find(trackedContexts.begin(), trackedContexts.end(), tag) != trackedContexts.end())
            return WithoutContextsPrefix(tag);
    }
    return std::nullopt;
}

void AnalyticsEventsManager::SendUXMenuEventLog(int32_t duration, ContextNode* screenname,
                                                ContextNode* last_screenname) {
    auto current = FindFirstTrackedContext(screenname);
    auto previous = FindFirstTrackedContext(last_screenname);
    // Two nodes under the same tracked context, such as a popup opened over its own screen,
    // resolve to equal names and send nothing. An empty previous never equals a found current, so
    // arriving from an untracked place goes on to the next step.
    if (!current || current == previous || !CanSendEvent()) return;
    // Fills the gap with the last screen sent. For the first screen there is none, and previous
    // stays empty in the record.
    if (!previous && !previousVisitedScreenName.empty()) previous = previousVisitedScreenName;
    S::UXMenuEventLog(duration, *current, previous).Send();
    // Updated after a send and not on the early return, so a report dropped while Orbit is not
    // initialized does not become the previous screen of a later one.
    previousVisitedScreenName = *current;
}

void AnalyticsEventsManager::SendOptionsChangedEventLog(std::string_view optionName,
                                                        std::string_view newValue,
                                                        std::string_view previousValue) {
    S::OptionsEventLog(std::string(optionName), std::string(newValue), std::string(previousValue)).Send();
}

void AnalyticsEventsManager::SendSupportEventLog() {
    S::SupportEventLog().Send();
}

void AnalyticsEventsManager::SendLoginEventLog(bool isFirstLaunch) {
    S::LoginEventLog(isFirstLaunch).Send();
}

// The tutorial funnel: every tracker of a tracked overall tag hears every tutorial report.

namespace {

// Converts by number. FunnelSink converts the result by number again into the record's enum, where
// 0 is started, 1 finished and 2 interrupted, so the three enums must agree.
TrackedOverallTutorial::State FunnelState(TutorialState state) {
    return static_cast<TrackedOverallTutorial::State>(static_cast<int32_t>(state));
}

// Drops one trailing "(Clone)", so "Intro(Clone)" is reported as "Intro".
std::string AssetName(const Tutorial& tutorial) {
    std::string name = tutorial.GetName();
    constexpr std::string_view clone = "(Clone)";
    // The length test has to come first: for a shorter name the subtraction would wrap around and
    // compare would throw.
    if (name.size() >= clone.size() && name.compare(name.size() - clone.size(), clone.size(), clone) == 0)
        name.resize(name.size() - clone.size());
    return name;
}

// The callbacks hold no pointer to the manager; they look up the tutorial service at the moment
// they run.
TrackedOverallTutorial::Sink FunnelSink() {
    using VT = S::VantorEventLogType::TutorialElement;
    TrackedOverallTutorial::Sink sink;
    // Asked for at each record, so a session id that was deleted or replaced is not reused from an
    // earlier call. Without a tutorial manager the id is an empty string.
    auto session = [] {
        auto* tutorials = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::ITutorialManager>();
        return tutorials ? tutorials->GetTutorialSessionId() : std::string();
    };
    // State and element are converted by number. The last three arguments are the same constants
    // for each tutorial.
    sink.funnel = [session](const TrackedOverallTutorial& t, const TrackedOverallTutorial::FunnelRecord& r) {
        S::TutorialFtueEventLog(
            session(), t.OverallTutorialId, t.OverallTutorialVersion, r.durationSeconds,
            static_cast<S::VantorEventLogType::TutorialState>(static_cast<int32_t>(r.state)),
            static_cast<VT>(static_cast<int32_t>(r.element)), r.previous, r.current, r.next,
            S::VantorEventLogType::TutorialNumberSteps::short_tutorial,
            S::VantorEventLogType::TutorialTone::tutorial_tone,
            S::VantorEventLogType::TutorialItemsUsed::simple_deck)
            .Send();
    };
    // The completion record takes the version first, the start record the session first. Version
    // and id are both integers, so swapping them would still compile.
    sink.completion = [session](const TrackedOverallTutorial& t, int32_t seconds) {
        S::TutorialCompletionEventLog(t.OverallTutorialVersion, session(), t.OverallTutorialId, seconds)
            .Send();
    };
    sink.start = [session](const TrackedOverallTutorial& t) {
        S::TutorialStartEventLog(session(), t.OverallTutorialVersion, t.OverallTutorialId).Send();
    };
    sink.deleteSessionId = [] {
        if (auto* tutorials =
                CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::ITutorialManager>())
            tutorials->DeleteTutorialSessionId();
    };
    return sink;
}

}  // namespace

// Rebuilds the funnels from nothing: the old trackers leave the map along with whatever they had
// recorded.
void AnalyticsEventsManager::RegisterTutorials(std::string_view tutorialCollectionName,
                                               const std::vector<Tutorial*>& tutorials) {
    m_overallTutorials.clear();
    std::vector<const Tutorial*> sorted;
    for (const Tutorial* t : tutorials)
        if (t) sorted.push_back(t);
    // Orders by overall tag, then tutorial id: (2,5), (1,9), (2,3) becomes (1,9), (2,3), (2,5).
    // Each tracker thus receives its tutorials by ascending id, and equal pairs keep their
    // incoming order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Tutorial* a, const Tutorial* b) {
        const auto ta = static_cast<int32_t>(a->m_tutorialOverallTag),
                   tb = static_cast<int32_t>(b->m_tutorialOverallTag);
        return ta != tb ? ta < tb : a->m_tutorialId < b->m_tutorialId;
    });
    for (const Tutorial* t : sorted) {
        const auto tag = static_cast<int32_t>(t->m_tutorialOverallTag);
        if (std::find(m_trackedTutorialOverallTags.begin(), m_trackedTutorialOverallTags.end(), tag) ==
            m_trackedTutorialOverallTags.end())
            continue;
        // The lookup inserts a null pointer for a new tag and the next line fills it at once. The
        // loops in the other methods dereference the trackers unchecked, so no null may remain in
        // the map.
        auto& tracker = m_overallTutorials[tag];
        if (!tracker) tracker = std::make_shared<TrackedOverallTutorial>(tag, FunnelSink());
        TrackedOverallTutorial::TutorialInfo info{
            t->m_tutorialId, t->m_tutorialGroupNumber, t->m_triggerWhenEndOfMatch, AssetName(*t), {}};
        for (const auto& step : t->m_tutorialSteps)
            if (const AbstractTutorialStep* s = step.Get()) info.stepIds.push_back(s->m_stepId);
        tracker->AddTutorial(info);
    }
    // Runs after the loop above, so each tracker has its full list of tutorials when its id and
    // version are set.
    for (auto& [tag, tracker] : m_overallTutorials)
        tracker->InitIdAndVersion(tag, std::string(tutorialCollectionName));
}

void AnalyticsEventsManager::AddTutorialStep(int32_t tutorialId, bool isOptional, int32_t stepId) {
    for (auto& [tag, tracker] : m_overallTutorials) tracker->AddTutorialStep(tutorialId, isOptional, stepId);
}

void AnalyticsEventsManager::SendTutorialOverallEventLog(TutorialState tutorialState) {
    // Asked once, so each tracker gets the same answer. The report is passed on even when it is
    // false, and the tracker receives the flag along with the state.
    const bool permitted = CanSendEvent();
    for (auto& [tag, tracker] : m_overallTutorials)
        tracker->SendTutorialOverallEventLog(FunnelState(tutorialState), permitted);
}

void AnalyticsEventsManager::TriggerTutorialGroupEvent(int32_t tutorialId, TutorialState tutorialState) {
    const bool permitted = CanSendEvent();
    for (auto& [tag, tracker] : m_overallTutorials)
        tracker->TriggerTutorialGroupEvent(tutorialId, FunnelState(tutorialState), permitted);
}

void AnalyticsEventsManager::SendTutorialStepEventLog(int32_t stepId, int64_t duration,
                                                      TutorialState tutorialState) {
    const bool permitted = CanSendEvent();
    for (auto& [tag, tracker] : m_overallTutorials)
        tracker->SendTutorialStepEventLog(stepId, duration, FunnelState(tutorialState), permitted);
}

std::optional<TrackedOverallTutorial::Neighbours> AnalyticsEventsManager::GetPreviousAndNextTutorialStep(
    int32_t stepId) const {
    for (const auto& [tag, tracker] : m_overallTutorials)
        if (auto around = tracker->GetPreviousAndNextTutorialStep(stepId)) return around;
    return std::nullopt;
}

std::optional<TrackedOverallTutorial::Neighbours> AnalyticsEventsManager::GetPreviousAndNextTutorialGroup(
    int32_t groupId) const {
    for (const auto& [tag, tracker] : m_overallTutorials)
        if (auto around = tracker->GetPreviousAndNextTutorialGroup(groupId)) return around;
    return std::nullopt;
}

// Addresses the one tracker of the given tag, unlike the reports above. It uses find because
// operator[] would leave a null tracker in the map for an unknown tag.
void AnalyticsEventsManager::SendStartTutorialEventLog(int32_t tutorialOverallTag) {
    auto it = m_overallTutorials.find(tutorialOverallTag);
    if (it == m_overallTutorials.end()) return;
    it->second->SendStartTutorialEventLog(CanSendEvent());
}

}  // namespace ProjectVantor::Messages::Analytics
