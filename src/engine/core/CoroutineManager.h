// CoroutineManager: the system's own runner of resumable routines, a data-asset singleton stepped once per
// frame by the SingletonManager. A fixed pool of slots (100 unless the asset says otherwise), made when the
// singleton initialises; active routines occupy the slots 0 to _count - 1. A routine may yield:
//   nullptr or any value this runner does not know (the engine's own wait objects included): next frame;
//   another routine or enumerator, or one of the wait values (WaitForSeconds, WaitForRealSeconds, WaitUntil,
//   WaitWhile, WaitForTask, WaitForBarrier): run it nested from the next frame; the parent resumes in the
//   very step in which it ends; a std::shared_ptr<rt::AsyncOperation>: resume in the first pass that finds it
//   done.
// A started routine first runs in the next pass. A routine that raises an exception is logged and stopped;
// the others go on. A routine started on behalf of an object stops once that object is destroyed. Main thread
// only. Stepping allocates nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Coroutine.h"
#include "CoroutineHandle.h"
#include "ScriptableSingleton.h"

namespace CobbalEngine::Core {

class CoroutineManager : public ScriptableSingleton<CoroutineManager> {
    RT_OBJECT(CoroutineManager, BaseScriptableSingleton, "CobbalEngine.Core.CoroutineManager")
public:
    static constexpr int kDefaultCapacity = 100;

    // Starts the routine on the runner (made on first use); the empty handle, after the pool-full error line,
    // when every slot is in use. With an owner the routine stops once the owner is destroyed.
    static CoroutineHandle StartCoroutine(rt::Routine routine, rt::Object* owner = nullptr);
    static CoroutineHandle StartCoroutine(std::shared_ptr<rt::IEnumerator> routine,
                                          rt::Object* owner = nullptr);

    CoroutineHandle StartCoroutineInternal(std::shared_ptr<rt::IEnumerator> routine,
                                           rt::Object* owner = nullptr);

    int Capacity() const { return static_cast<int>(_coroutines.size()); }
    int Count() const { return _count; }

    void OnInitialize() override;
    void OnUpdate(float deltaTime, float unscaledDeltaTime) override;

    template <class V>
    void Reflect(V& v) {
        BaseScriptableSingleton::Reflect(v);
        v("_capacity", _capacity);
    }

private:
    void Free(int index);

    int _capacity = kDefaultCapacity;
    int _count = 0;
    std::vector<std::shared_ptr<Coroutine>> _coroutines;
    uint64_t _handle = 1;
};

}  // namespace CobbalEngine::Core
