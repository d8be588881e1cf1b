// The three destination wrappers: each takes a record meant for its destination (SetLog) and turns it into
// that destination's form (Serialize). Whether a record type needs the stripping forms is decided once per
// record type and wrapper (CanSkipSerializeChecks), so unsupported fields are reported once per type.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "platform/sdk/EventLog.h"
#include "services/AnalyticsService.h"
#include "services/analytics/EventLog.h"

namespace Kyr::Mobile::Services {

template <class T>
class EventLogDestinationWrapper {
public:
    virtual ~EventLogDestinationWrapper() = default;
    const EventLog* Log = nullptr;
    std::unordered_map<std::type_index, bool> CanSkipSerializeChecks;

    virtual EventLogDestinationFlag Destination() const = 0;
    virtual std::string EventType() const { return Log ? Log->EventType() : std::string(); }
    // Remembers the record when it is meant for this destination; else forgets any record.
    bool SetLog(const EventLog& record) {
        if (HasDestination(record.DestinationFlags(), Destination())) {
            Log = &record;
            return true;
        }
        Log = nullptr;
        return false;
    }
    void PrecheckFields() {
        if (!Log) return;
        auto type = Log->RecordType();
        if (!CanSkipSerializeChecks.contains(type))
            CanSkipSerializeChecks[type] = !HasFieldsToModifyOrExclude();
    }
    bool CanSkip() {
        PrecheckFields();
        return Log && CanSkipSerializeChecks[Log->RecordType()];
    }
    virtual bool HasFieldsToModifyOrExclude() const = 0;
    virtual T Serialize() = 0;
    virtual std::string PayloadToJson() = 0;
};

class EventLogOrbitWrapper
    : public EventLogDestinationWrapper<std::shared_ptr<orbit::EventLog::CustomEvent>> {
public:
    std::string SerializeBuffer;
    EventLogDestinationFlag Destination() const override { return EventLogDestinationFlag::ORBIT; }
    bool HasFieldsToModifyOrExclude() const override { return Log && Log->OrbitHasFieldsToModifyOrExclude(); }
    // The platform SDK's custom event; the SDK must be initialised.
    std::shared_ptr<orbit::EventLog::CustomEvent> Serialize() override;
    std::string PayloadToJson() override;
};

class EventLogAnalyticsServiceWrapper
    : public EventLogDestinationWrapper<rt::services::AnalyticsService::RecordedEvent> {
public:
    EventLogDestinationFlag Destination() const override { return EventLogDestinationFlag::DDNA; }
    std::string EventType() const override;
    bool HasFieldsToModifyOrExclude() const override {
        return Log && Log->AnalyticsHasFieldsToModifyOrExclude();
    }
    rt::services::AnalyticsService::RecordedEvent Serialize() override;
    std::string PayloadToJson() override;
};

class EventLogAttributionWrapper : public EventLogDestinationWrapper<std::map<std::string, std::string>> {
public:
    EventLogDestinationFlag Destination() const override { return EventLogDestinationFlag::ATTRIBUTION; }
    bool HasFieldsToModifyOrExclude() const override {
        if (Log) Log->AttributionHasFieldsToModifyOrExclude();
        return false;
    }
    std::map<std::string, std::string> Serialize() override;
    std::string PayloadToJson() override;
};

}  // namespace Kyr::Mobile::Services
