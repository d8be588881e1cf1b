/*
 * Fans each record out to three destinations, each with a wrapper that takes the record, converts
 * it and lets go of it again. Platform records collect in _queue, which AddToTvkQueue, Update and
 * OnPreTerminateCallback empty through FlushTvkQueue; the other two destinations are called
 * directly.
 */
#include "services/analytics/KyEventLogQueueController.h"

#include <fmt/format.h>

#include "Log.h"
#include "Time.h"
#include "platform/sdk/EventLog.h"
#include "platform/sdk/Orbit.h"
#include "platform/sdk/TvkHost.h"
#include "services/AttributionService.h"
#include "services/analytics/KyAnalyticsServiceController.h"

namespace Kyr::Mobile::Services {

// The three results are taken separately because chaining the calls with || would stop at the
// first success. True means at least one destination took the record; for the platform that means
// queued, not delivered.
bool KyEventLogQueueController::LogEvent(const EventLog& record) {
    const bool orbit = AddToTvkQueue(record);
    const bool analytics = SendToAnalyticsServiceSdk(record);
    const bool attribution = SendToAttributionSDK(record);
    return orbit || analytics || attribution;
}

bool KyEventLogQueueController::AddToTvkQueue(const EventLog& record) {
    if (!orbit::Orbit::IsInitialized()) return false;
    if (!OrbitWrapper.SetLog(record)) return false;
    // Converted now, so the queue doesn't depend on the caller's record after this call returns.
    _queue.push_back({OrbitWrapper.EventType(), record.Timestamp, OrbitWrapper.PayloadToJson()});
    OrbitWrapper.Log = nullptr;
    // With a flush size of 10, nine records give 9 > 9 and wait; the tenth gives 10 > 9 and
    // flushes within this call.
    if (_queue.size() > EventLogQueueFlushSize - 1) FlushTvkQueue();
    return true;
}

void KyEventLogQueueController::FlushTvkQueue() {
    if (_queue.empty()) return;
    // Whatever happens to this batch, the queue starts again empty: a batch that fails once fails again.
    std::vector<QueuedRecord> batch;
    // The swap hands the reserved storage to the batch, hence the new reserve below.
    batch.swap(_queue);
    _queue.reserve(EventLogQueueFlushSize);
    _timer = 0;
    try {
        std::vector<std::shared_ptr<orbit::EventLog::CustomEvent>> events;
        events.reserve(batch.size());
        for (const QueuedRecord& r : batch)
            events.push_back(
                orbit::NewProxy<orbit::EventLog::CustomEvent>(r.eventType, r.timestamp.utc, r.payload));
        auto operation = orbit::EventLog::Funcs::CollectCustomLogDataBatch(events);
        if (!operation || !operation->IsValid()) {
            ++_failedBatches;
            rt::Log::Error(fmt::format(
                "[EventLog] The platform refused a batch of {} events; they are dropped", batch.size()));
        }
    } catch (const std::exception& e) {
        // Counted and logged like a refusal, so an exception from the platform doesn't reach the
        // code that logged the record.
        ++_failedBatches;
        rt::Log::Error(
            fmt::format("[EventLog] A batch of {} events failed and is dropped: {}", batch.size(), e.what()));
    }
}

bool KyEventLogQueueController::SendToAnalyticsServiceSdk(const EventLog& record) {
    // Records that come before the analytics SDK has started are not kept for later.
    if (!KyAnalyticsServiceController::HasStarted()) return false;
    if (!AnalyticsServiceWrapper.SetLog(record)) return false;
    auto event = AnalyticsServiceWrapper.Serialize();
    AnalyticsServiceWrapper.Log = nullptr;
    rt::services::AnalyticsService::EventAction* action =
        &rt::services::AnalyticsService::RecordEvent(event.name, std::move(event.params));
    // The record's hook gets the action between its creation and Run, so it can still act on it
    // before it runs.
    const_cast<EventLog&>(record).HandleAnalyticsEventActionPreRun(action);
    if (action) action->Run();
    return true;
}

bool KyEventLogQueueController::SendToAttributionSDK(const EventLog& record) {
    if (!AttributionWrapper.SetLog(record)) return false;
    rt::services::AttributionService::TrackRichEvent(record.EventType(), AttributionWrapper.Serialize());
    AttributionWrapper.Log = nullptr;
    return true;
}

void KyEventLogQueueController::OnPreTerminateCallback() {
    // Subscribers go first, so platform records they log on the way out are still in the final
    // flush.
    if (OnLogBeforeTvkTermination.HasSubscribers()) OnLogBeforeTvkTermination.Invoke();
    FlushTvkQueue();
}

void KyEventLogQueueController::Start() {
    rt::Ref<KyEventLogQueueController> self = this;
    _preTerminateToken = orbit::TvkHost::OnPreTerminateCallback.Subscribe([self] {
        if (auto* controller = self.Get()) controller->OnPreTerminateCallback();
    });
}

void KyEventLogQueueController::Update() {
    // Time counts only while something is queued. At 0.5 s a frame, ten frames reach 5.0, which is
    // not above the limit; the eleventh flushes.
    if (!orbit::Orbit::IsInitialized() || _queue.empty()) return;
    _timer += rt::Time::GetDeltaTime();
    if (_timer > EventLogQueueFlushIntervalS) FlushTvkQueue();
}

void KyEventLogQueueController::OnDestroy() {
    _preTerminateToken.Reset();
    KyMonoSingleton::OnDestroy();
}

}  // namespace Kyr::Mobile::Services
