// EventLog: one analytics record: a type name, a timestamp, a payload of plain fields and its destination
// masks. It does not know how it is sent: the queue hands it to one wrapper per destination. A concrete
// record derives from EventLogOf<Derived, Payload>, whose payload lists its fields once (EventLogFields.h).
// Records are built and converted on the main thread.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "services/AnalyticsService.h"
#include "services/analytics/EventLogFields.h"
#include "services/analytics/EventLogSerialization.h"

namespace Kyr::Mobile::Services {

class EventLog {
public:
    // The payload base every record's payload derives from.
    struct Payload {
        template <class V>
        void Fields(V&) {}
    };
    // Carried by every record that reaches the platform event log or the analytics service.
    struct PlayerPayload : Payload {
        Text ouid;
        uint32_t account_age = 0;
        // Filled from the signed-in platform user; null id and 0 when nobody is signed in.
        PlayerPayload();
        template <class V>
        void Fields(V& v) {
            v("ouid", ouid);
            v("account_age", account_age);
        }
    };

    EventLog();
    virtual ~EventLog() = default;

    EventDateTime Timestamp;
    std::function<void()> OnCampaignActionReceived;

    virtual std::string EventType() const = 0;
    virtual EventLogDestinationFlag DestinationFlags() const = 0;
    virtual EventLogDestinationFlag SendStructsToDestinationFlags() const {
        return EventLogDestinationFlag::NONE;
    }
    virtual EventLogDestinationFlag SendArraysToDestinationFlags() const {
        return EventLogDestinationFlag::ORBIT;
    }
    virtual EventLogDestinationFlag FlattensArraysForDestinationFlags() const {
        return EventLogDestinationFlag::DDNA;
    }
    // Called with the analytics service's action for this record just before it runs.
    virtual void HandleAnalyticsEventActionPreRun(rt::services::AnalyticsService::EventAction*& action);

    void SetTimestamp(EventDateTime time) { Timestamp = time; }
    // Hands the record to the event-log queue; true when a destination took it. False without a queue.
    bool Send();
    // The payload as plain JSON, for diagnostics.
    std::string ToString() const;

    EventLogMasks Masks() const {
        return {SendStructsToDestinationFlags(), SendArraysToDestinationFlags(),
                FlattensArraysForDestinationFlags()};
    }

    // Generic over the payload; implemented by EventLogOf.
    virtual std::type_index RecordType() const = 0;
    virtual bool OrbitHasFieldsToModifyOrExclude() const = 0;
    virtual void WriteOrbitJson(std::string& out, bool strip) const = 0;
    virtual bool AnalyticsHasFieldsToModifyOrExclude() const = 0;
    virtual rt::services::AnalyticsService::Params AnalyticsParameters(bool skip) const = 0;
    virtual void AttributionHasFieldsToModifyOrExclude() const = 0;
    virtual std::map<std::string, std::string> AttributionValues() const = 0;
};

template <class Derived, class PayloadT>
class EventLogOf : public EventLog {
public:
    using PayloadType = PayloadT;
    PayloadT payload;

    std::type_index RecordType() const override { return typeid(Derived); }
    bool OrbitHasFieldsToModifyOrExclude() const override {
        const EventLogMasks masks = Masks();
        eventlog_detail::OrbitTypeCheck check{masks};
        PayloadT sample{};
        sample.Fields(check);
        return check.answer;
    }
    void WriteOrbitJson(std::string& out, bool strip) const override {
        eventlog_detail::WriteOrbitObject(out, payload, Masks(), strip);
    }
    bool AnalyticsHasFieldsToModifyOrExclude() const override {
        const EventLogMasks masks = Masks();
        eventlog_detail::AnalyticsTypeCheck check{masks};
        PayloadT sample{};
        sample.Fields(check);
        return check.answer;
    }
    rt::services::AnalyticsService::Params AnalyticsParameters(bool skip) const override {
        return eventlog_detail::BuildAnalyticsObject(payload, Masks(), skip);
    }
    void AttributionHasFieldsToModifyOrExclude() const override {
        eventlog_detail::AttributionTypeCheck check;
        PayloadT sample{};
        sample.Fields(check);
    }
    std::map<std::string, std::string> AttributionValues() const override {
        std::map<std::string, std::string> out;
        eventlog_detail::AttributionBuilder builder{out};
        const_cast<PayloadT&>(payload).Fields(builder);
        return out;
    }
};

}  // namespace Kyr::Mobile::Services
