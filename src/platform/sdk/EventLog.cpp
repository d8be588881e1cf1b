#include "EventLog.h"

#include "NativeLibrary.h"
#include "PendingNativeError.h"
#include "TimePointHelper.h"

namespace orbit {

EventLog::CustomEvent::CustomEvent(const std::string& eventType,
                                   std::chrono::system_clock::time_point eventTime,
                                   const std::string& payload)
    : Proxy(ORBIT_ENTRY("new_orbit_EventLog_CustomEvent", void*(const char*, int64_t, const char*))(
                eventType.c_str(), _impl::TimePointHelper::DateTimeToMsSinceLinuxEpoch(eventTime),
                payload.c_str()),
            true) {}
void EventLog::CustomEvent::DestroyNative(void* h) {
    ORBIT_ENTRY("delete_orbit_EventLog_CustomEvent", void(void*))(h);
}

Temp_ArrayView_EventLogCustomEventCs::Temp_ArrayView_EventLogCustomEventCs()
    : Proxy(ORBIT_ENTRY("new_orbit_Temp_ArrayView_EventLogCustomEventCs", void*())(), true) {}
void Temp_ArrayView_EventLogCustomEventCs::DestroyNative(void* h) {
    ORBIT_ENTRY("delete_orbit_Temp_ArrayView_EventLogCustomEventCs", void(void*))(h);
}
void Temp_ArrayView_EventLogCustomEventCs::push_back(const std::shared_ptr<EventLog::CustomEvent>& val) {
    ORBIT_ENTRY("orbit_Temp_ArrayView_EventLogCustomEventCs_push_back", void(void*, void*))
    (nativeHandle, Proxy::getCPtr(val));
    PendingNativeError::Check();
}
std::shared_ptr<ArrayView_EventLogCustomEventCs> Temp_ArrayView_EventLogCustomEventCs::ToArrayView() {
    void* view =
        ORBIT_ENTRY("orbit_Temp_ArrayView_EventLogCustomEventCs_ToArrayView", void*(void*))(nativeHandle);
    return NewProxy<ArrayView_EventLogCustomEventCs>(view, true);
}

void ArrayView_EventLogCustomEventCs::DestroyNative(void* h) {
    ORBIT_ENTRY("delete_orbit_ArrayView_EventLogCustomEventCs", void(void*))(h);
}

std::shared_ptr<ArrayView_EventLogCustomEventCs> ArrayView_EventLogCustomEventCs::CreateImvec(
    const std::vector<std::shared_ptr<EventLog::CustomEvent>>& csArray) {
    auto temp = NewProxy<Temp_ArrayView_EventLogCustomEventCs>();
    for (const auto& event : csArray) temp->push_back(event);
    auto view = temp->ToArrayView();
    temp->Dispose();
    return view;
}

std::shared_ptr<AsyncOperationProxy> EventLog::Funcs::CollectCustomLogDataBatch(
    const std::vector<std::shared_ptr<CustomEvent>>& messages) {
    auto view = ArrayView_EventLogCustomEventCs::CreateImvec(messages);
    void* op = ORBIT_ENTRY("CollectCustomLogDataBatch", void*(void*))(Proxy::getCPtr(view));
    view->Dispose();
    auto operation = NewProxy<AsyncOperationProxy>(op, true);
    PendingNativeError::Check();
    return operation;
}

}  // namespace orbit
