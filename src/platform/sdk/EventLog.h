// The platform's event log: CustomEvent records and the batch hand-over. A batch is marshalled into a
// temporary native vector (Temp_ArrayView_EventLogCustomEventCs) and a read-only view of it
// (ArrayView_EventLogCustomEventCs), both released once the batch call has returned; the SDK copies what
// it keeps.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Proxy.h"
#include "RuntimeProxies.h"

namespace orbit {
namespace EventLog {

class CustomEvent : public Proxy {
    ORBIT_PROXY(CustomEvent)
    // eventTime is an instant; it is passed as whole milliseconds since 1970 UTC.
    CustomEvent(const std::string& eventType, std::chrono::system_clock::time_point eventTime,
                const std::string& payload);
};

class Funcs {
public:
    // Raises a pending native error of the marshalling or of the batch call.
    static std::shared_ptr<AsyncOperationProxy> CollectCustomLogDataBatch(
        const std::vector<std::shared_ptr<CustomEvent>>& messages);
};

}  // namespace EventLog

class ArrayView_EventLogCustomEventCs : public Proxy {
    ORBIT_PROXY(ArrayView_EventLogCustomEventCs)
    static std::shared_ptr<ArrayView_EventLogCustomEventCs> CreateImvec(
        const std::vector<std::shared_ptr<EventLog::CustomEvent>>& csArray);
};

class Temp_ArrayView_EventLogCustomEventCs : public Proxy {
    ORBIT_PROXY(Temp_ArrayView_EventLogCustomEventCs)
    Temp_ArrayView_EventLogCustomEventCs();
    // Raises a pending native error (a missing event).
    void push_back(const std::shared_ptr<EventLog::CustomEvent>& val);
    std::shared_ptr<ArrayView_EventLogCustomEventCs> ToArrayView();
};

}  // namespace orbit
