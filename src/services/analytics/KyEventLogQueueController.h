// KyEventLogQueueController: carries every sent record to its destinations. Platform records are queued
// (only while the platform SDK is initialised) and handed over in batches: at the tenth record, or once more
// than 5 s of frame time have passed with the queue not empty, and one last time before the SDK terminates.
// Analytics records go to the analytics SDK at once (once it has started); attribution records go to the
// attribution SDK at once. A batch the SDK refuses or throws on is logged and dropped; the queue goes on.
// Main thread only, but OnLogBeforeTvkTermination may be subscribed from any thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/KyMonoSingleton.h"
#include "platform/sdk/HostEvent.h"
#include "services/analytics/EventLogDestinationWrapper.h"

namespace Kyr::Mobile::Services {

class KyEventLogQueueController : public KyMonoSingleton<KyEventLogQueueController> {
    RT_OBJECT(KyEventLogQueueController, KyMonoSingleton<KyEventLogQueueController>,
              "Kyr.Mobile.Services.KyEventLogQueueController")
public:
    static constexpr int EventLogQueueFlushSize = 10;
    static constexpr float EventLogQueueFlushIntervalS = 5.0f;

    // A platform record as it will be sent: converted when it is queued.
    struct QueuedRecord {
        std::string eventType;
        EventDateTime timestamp;
        std::string payload;
    };

    static inline orbit::HostEvent<> OnLogBeforeTvkTermination;

    EventLogOrbitWrapper OrbitWrapper;
    EventLogAnalyticsServiceWrapper AnalyticsServiceWrapper;
    EventLogAttributionWrapper AttributionWrapper;

    bool LogEvent(const EventLog& record);
    bool AddToTvkQueue(const EventLog& record);
    void FlushTvkQueue();
    bool SendToAnalyticsServiceSdk(const EventLog& record);
    bool SendToAttributionSDK(const EventLog& record);
    void OnPreTerminateCallback();

    const std::vector<QueuedRecord>& TvkQueue() const { return _queue; }
    float Timer() const { return _timer; }
    int FailedBatches() const { return _failedBatches; }

protected:
    void OnAwake() override { _queue.reserve(EventLogQueueFlushSize); }
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<QueuedRecord> _queue;
    float _timer = 0;
    int _failedBatches = 0;
    rt::Subscription _preTerminateToken;
};

}  // namespace Kyr::Mobile::Services
