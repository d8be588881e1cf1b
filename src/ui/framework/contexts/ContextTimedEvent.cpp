#include "ContextTimedEvent.h"

#include "engine/core/CoroutineManager.h"
#include "engine/core/WaitForRealSeconds.h"

rt::Routine ContextTimedEvent::RunAfterTime(rt::SerializedEvent<>* e) {
    co_yield CobbalEngine::Core::WaitForRealSeconds(m_time);
    e->Invoke();
}

void ContextTimedEvent::Later(rt::SerializedEvent<>& e) {
    if (e.GetPersistentEventCount() == 0) return;
    // Owned by this component: the routine stops with it, so the event it points to outlives it.
    CobbalEngine::Core::CoroutineManager::StartCoroutine(RunAfterTime(&e), this);
}
