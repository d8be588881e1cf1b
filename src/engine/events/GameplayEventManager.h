// GameplayEventManager: the client's in-process bus for moments of play (a stage selected, the intro about to
// play, a card played, a context changed), keyed by GameplayEvent. It is the service behind
// IGameplayEventManager and also relays the context manager's change notifications as ContextChanged and
// ContextChangeRequested events.
//
// Ordinary events call their listeners at once, in registration order. Blocking events give each blocking
// listener its own "done" callback; the sender's completion runs once all of them have called back: before
// FireBlockingEvent returns when they all did so during the call, else at the first step of the pooled
// routine runner that finds them all done (never inside a listener's call). Every blocking event counts its
// own listeners, so two blocking events in flight never complete each other, and each "done" callback counts
// once. A listener that throws stops that dispatch; the event's name is logged and the exception reaches the
// sender. Main thread only.
#pragma once

#include <functional>
#include <map>

#include "Event.h"
#include "IGameplayEventManager.h"
#include "ListenerList.h"
#include "engine/core/ScriptableService.h"

namespace CobbalEngine::Core {

class GameplayEventManager : public ScriptableService<GameplayEventManager, IGameplayEventManager> {
    RT_OBJECT(GameplayEventManager, BaseScriptableService, "CobbalEngine.Core.GameplayEventManager")
public:
    void FireEvent(GameplayEvent gameplayEvent, const GameplayEventData& data) override;
    void FireBlockingEvent(GameplayEvent gameplayEvent, const GameplayEventData& data,
                           std::function<void()> onComplete) override;
    void RegisterEventListener(GameplayEvent gameplayEvent, GameplayEventListener listener) override;
    void RegisterBlockingEventListener(GameplayEvent gameplayEvent, BlockingEventListener listener) override;
    void UnregisterEventListener(GameplayEvent gameplayEvent, const GameplayEventListener& listener) override;
    void UnregisterBlockingEventListener(GameplayEvent gameplayEvent,
                                         const BlockingEventListener& listener) override;

    // Whether the event has listeners of each kind.
    bool HasListeners(GameplayEvent gameplayEvent) const { return _eventListeners.count(gameplayEvent) != 0; }
    bool HasBlockingListeners(GameplayEvent gameplayEvent) const {
        return _blockingEventListeners.count(gameplayEvent) != 0;
    }

    void OnInitialize() override;
    void OnDispose() override;

    template <class V>
    void Reflect(V& v) {
        BaseScriptableService::Reflect(v);
    }

private:
    std::map<GameplayEvent, ListenerList<GameplayEventListener>> _eventListeners;
    std::map<GameplayEvent, ListenerList<BlockingEventListener>> _blockingEventListeners;
    rt::Subscription _contextChangeCompleted;
    rt::Subscription _contextChangeRequested;
};

}  // namespace CobbalEngine::Core
