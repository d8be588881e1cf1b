#include "MonoBehaviourExtension.h"

#include "Coroutine.h"
#include "ServicesManager.h"
#include "Time.h"

namespace {

rt::Routine ActionOnTimeRoutine(std::function<void()> action, float time, std::function<void()> onComplete) {
    // The first step waits for the next frame, as routines started from the pooled runner do.
    co_yield nullptr;
    const float start = rt::Time::GetTime();
    if (action) action();
    co_yield nullptr;
    while (rt::Time::GetTime() <= start + time) {
        if (action) action();
        co_yield nullptr;
    }
    if (onComplete) onComplete();
}

}  // namespace

void MonoBehaviourExtension::ActionOnTime(rt::Component*, std::function<void()> action, float time,
                                          std::function<void()> onCompleteAction, bool) {
    // The service container is the persistent behaviour that every scene has.
    auto* host = CobbalEngine::Core::ServicesManager::Instance();
    if (!host) return;
    host->StartCoroutine(ActionOnTimeRoutine(std::move(action), time, std::move(onCompleteAction)));
}
