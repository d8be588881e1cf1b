#include "MonoBehaviourExtension.h"

#include "Coroutine.h"
#include "CoroutineManager.h"
#include "Time.h"

namespace {

rt::Routine ActionOnTimeRoutine(std::function<void()> action, float time, std::function<void()> onComplete) {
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

CobbalEngine::Core::CoroutineHandle MonoBehaviourExtension::ActionOnTime(
    rt::Component*, std::function<void()> action, float time, std::function<void()> onCompleteAction, bool) {
    return CobbalEngine::Core::CoroutineManager::StartCoroutine(
        ActionOnTimeRoutine(std::move(action), time, std::move(onCompleteAction)));
}
