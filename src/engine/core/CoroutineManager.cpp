/*
 * Keeps the active slots packed at the front of a pool and steps them once per update. Starting
 * takes the slot at _count with a fresh id, and a slot whose step returns false is moved behind
 * the active range for reuse. The pool does not grow after initialisation, so a start that finds
 * it full is refused.
 */
#include "CoroutineManager.h"

#include <algorithm>
#include <utility>

#include "engine/debugging/Debug.h"

namespace CobbalEngine::Core {

CoroutineHandle CoroutineManager::StartCoroutine(rt::Routine routine, rt::Object* owner) {
    return StartCoroutine(std::make_shared<rt::Routine>(std::move(routine)), owner);
}

CoroutineHandle CoroutineManager::StartCoroutine(std::shared_ptr<rt::IEnumerator> routine,
                                                 rt::Object* owner) {
    CoroutineManager* manager = Instance();
    return manager ? manager->StartCoroutineInternal(std::move(routine), owner) : CoroutineHandle{};
}

void CoroutineManager::OnInitialize() {
    ScriptableSingleton<CoroutineManager>::OnInitialize();
    // A repeated initialisation keeps the existing slots, which running routines and their handles
    // depend on.
    if (!_coroutines.empty()) return;
    // A negative capacity becomes 0, since reserve would read it as a huge size; every start is
    // then refused.
    const int capacity = std::max(_capacity, 0);
    _coroutines.reserve(capacity);
    for (int i = 0; i < capacity; ++i) _coroutines.push_back(std::make_shared<Coroutine>());
}

CoroutineHandle CoroutineManager::StartCoroutineInternal(std::shared_ptr<rt::IEnumerator> routine,
                                                         rt::Object* owner) {
    if (!routine) {
        Debug::LogError("[CoroutineManager] StartCoroutine without a routine.");
        return {};
    }
    if (_count >= static_cast<int>(_coroutines.size())) {
        Debug::LogError(
            "[CoroutineManager] No more space in the pool. Create a pool with a higher capacity.");
        return {};
    }
    Coroutine& slot = *_coroutines[_count++];
    // Ids count up from 1, leaving 0 to mean the empty handle.
    const uint64_t id = _handle++;
    return slot.Initialize(std::move(routine), id, owner);
}

void CoroutineManager::OnUpdate(float, float) {
    // Downward, from the count at the start: routines started during the pass wait for the next one, and a
    // slot swapped into a freed place has already been stepped.
    for (int i = _count - 1; i >= 0; --i) {
        if (i >= _count) continue;
        if (!_coroutines[i]->Execute()) Free(i);
    }
}

void CoroutineManager::Free(int index) {
    --_count;
    _coroutines[index]->Stop();
    // With three active slots and index 0 freed, _count becomes 2 and slots 0 and 2 trade places.
    // Only the pointers move, so handles still find their slot.
    if (index != _count) std::swap(_coroutines[index], _coroutines[_count]);
}

}  // namespace CobbalEngine::Core
