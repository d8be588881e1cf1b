/*
 * Keeps two maps from event to listener list, one for ordinary and one for blocking listeners, and
 * turns the context manager's two signals into ordinary events. FireEvent simply calls its
 * listeners, while FireBlockingEvent counts those that have yet to report back and holds
 * onComplete until none is left. Listeners may register and unregister during a dispatch, so a
 * list that runs empty then stays in its map until the dispatch is over.
 */
#include "GameplayEventManager.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/CoroutineManager.h"
#include "engine/core/IContextManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/debugging/Debug.h"

namespace CobbalEngine::Core {
namespace {

// Drops an event's entry once its list is empty and no dispatch of it is under way, also when a listener
// threw.
template <class Map>
struct DropIfEmpty {
    Map& map;
    GameplayEvent gameplayEvent;
    ~DropIfEmpty() {
        // Looked up again by key, because listeners may have changed the map since the dispatch
        // began. In a nested dispatch of the same event the inner guard leaves the entry alone and
        // the outer one erases it.
        auto it = map.find(gameplayEvent);
        if (it != map.end() && !it->second.Dispatching() && it->second.Empty()) map.erase(it);
    }
};

template <class Map, class L>
void Register(Map& map, GameplayEvent gameplayEvent, L listener) {
    // Tested before map[] is used, which would otherwise create an entry with no listener in it.
    if (!listener) return;
    auto& list = map[gameplayEvent];
    // A listener added twice is held once, so one unregister call is enough to remove it.
    if (!list.Contains(listener)) list.Add(std::move(listener));
}

template <class Map, class L>
void Unregister(Map& map, GameplayEvent gameplayEvent, const L& listener) {
    auto it = map.find(gameplayEvent);
    if (it == map.end()) return;
    // Remove has to come first, as the emptiness test looks at its result. During a dispatch the
    // erasing is left to DropIfEmpty, since the list is still being walked.
    if (it->second.Remove(listener) && it->second.Empty() && !it->second.Dispatching()) map.erase(it);
}

// What one blocking event waits for: its own count of listeners that have not called back.
struct BlockingState {
    int pending = 0;
};

// Both parameters are taken by value so that the coroutine owns them after FireBlockingEvent has
// returned. It tests the count each time it is resumed; onComplete must not be empty.
rt::Routine CompleteWhenDone(std::shared_ptr<BlockingState> state, std::function<void()> onComplete) {
    for (;;) {
        if (state->pending <= 0) {
            onComplete();
            co_return;
        }
        co_yield nullptr;
    }
}

}  // namespace

void GameplayEventManager::OnInitialize() {
    IContextManager* contexts = ServicesManager::Get<IContextManager>();
    if (!contexts) return;
    _contextChangeCompleted = contexts->onContextChangeCompleted().Subscribe([this, contexts] {
        // A copy, so the warning below names the context the event carried even if a listener
        // switches context meanwhile.
        const std::string current = contexts->CurrentContext();
        GameplayEventData data;
        data.m_stringData = current;
        FireEvent(GameplayEvent::ContextChanged, data);
        Debug::LogWarning("OnContextChangeCompleted: " + current);
    });
    _contextChangeRequested = contexts->onContextChangeRequested().Subscribe([this](const std::string& name) {
        GameplayEventData data;
        data.m_stringData = name;
        FireEvent(GameplayEvent::ContextChangeRequested, data);
    });
}

// Both subscriptions hold lambdas that capture this, so they must not outlive the manager. The
// listener maps are left as they are.
void GameplayEventManager::OnDispose() {
    _contextChangeCompleted.Reset();
    _contextChangeRequested.Reset();
}

void GameplayEventManager::RegisterEventListener(GameplayEvent gameplayEvent,
                                                 GameplayEventListener listener) {
    Register(_eventListeners, gameplayEvent, std::move(listener));
}

void GameplayEventManager::RegisterBlockingEventListener(GameplayEvent gameplayEvent,
                                                         BlockingEventListener listener) {
    Register(_blockingEventListeners, gameplayEvent, std::move(listener));
}

void GameplayEventManager::UnregisterEventListener(GameplayEvent gameplayEvent,
                                                   const GameplayEventListener& listener) {
    Unregister(_eventListeners, gameplayEvent, listener);
}

void GameplayEventManager::UnregisterBlockingEventListener(GameplayEvent gameplayEvent,
                                                           const BlockingEventListener& listener) {
    Unregister(_blockingEventListeners, gameplayEvent, listener);
}

void GameplayEventManager::FireEvent(GameplayEvent gameplayEvent, const GameplayEventData& data) {
    auto it = _eventListeners.find(gameplayEvent);
    if (it == _eventListeners.end()) return;
    DropIfEmpty<decltype(_eventListeners)> drop{_eventListeners, gameplayEvent};
    try {
        it->second.ForEach([&](const GameplayEventListener& listener) { listener(gameplayEvent, data); });
    } catch (...) {
        // Names the event whose listener threw, then passes the exception on to the caller; the
        // guard above still runs.
        Debug::Log(ToString(gameplayEvent));
        throw;
    }
}

void GameplayEventManager::FireBlockingEvent(GameplayEvent gameplayEvent, const GameplayEventData& data,
                                             std::function<void()> onComplete) {
    auto it = _blockingEventListeners.find(gameplayEvent);
    if (it == _blockingEventListeners.end()) {
        // With nobody to wait for, the event is complete at once.
        if (onComplete) onComplete();
        return;
    }
    DropIfEmpty<decltype(_blockingEventListeners)> drop{_blockingEventListeners, gameplayEvent};
    // Shared, because a listener may keep its callback and use it long after this function
    // returns. Each firing has its own state, so overlapping firings of one event do not mix their
    // counts.
    auto state = std::make_shared<BlockingState>();
    it->second.ForEach([&](const BlockingEventListener& listener) {
        // Raised before the call, since a listener may call back before it returns. With three
        // listeners of which the first two do so, pending runs 1, 0, 1, 0, 1 and the coroutine
        // waits for the third.
        ++state->pending;
        // One flag per listener: without it, two calls from one listener would also cover another
        // that is still busy.
        auto called = std::make_shared<bool>(false);
        listener(gameplayEvent, data, [state, called] {
            if (*called) return;  // a listener that calls back twice is done once
            *called = true;
            --state->pending;
        });
    });
    if (!onComplete) return;
    // Tested only after all listeners have been called, as the count can touch zero between two of
    // them.
    if (state->pending <= 0) {
        onComplete();
        return;
    }
    CoroutineManager::StartCoroutine(CompleteWhenDone(std::move(state), std::move(onComplete)));
}

}  // namespace CobbalEngine::Core
