// Threading: the queue through which other threads hand callbacks to the main thread. Any thread may
// dispatch; the singleton (stepped once per frame by the SingletonManager) runs the queued callbacks in
// order. The queue is guarded by one process-wide lock that is never held while a callback runs, so a
// callback may dispatch more work (it runs in the same pass) and other threads never wait on a callback. A
// callback that raises an exception ends the pass; the rest of the queue runs in the next frame.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

#include "ScriptableSingleton.h"

namespace CobbalEngine::Core {

class Threading : public ScriptableSingleton<Threading> {
    RT_OBJECT(Threading, BaseScriptableSingleton, "CobbalEngine.Core.Threading")
public:
    // Safe from any thread. The queue belongs to the process, so dispatching never touches an engine object.
    static void DispatchToMainThread(std::function<void()> message);
    // Callbacks waiting (any thread).
    static size_t PendingCount();

    void OnUpdate(float deltaTime, float unscaledDeltaTime) override;

    template <class V>
    void Reflect(V& v) {
        BaseScriptableSingleton::Reflect(v);
    }

private:
    static std::mutex _lockObject;
    static std::deque<std::function<void()>> _messages;
};

}  // namespace CobbalEngine::Core
