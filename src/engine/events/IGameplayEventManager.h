// The gameplay event bus's interface and its two listener kinds. An ordinary listener receives the event and
// a copy of its data; a blocking listener also receives a "done" callback that it must call once when it has
// finished with the event (at once or frames later); the sender's completion runs once every blocking
// listener of that event has called back.
#pragma once

#include <functional>

#include "GameplayEvent.h"
#include "GameplayEventData.h"
#include "ListenerDelegate.h"
#include "engine/core/IUpdatable.h"

namespace CobbalEngine::Core {

using GameplayEventListener = ListenerDelegate<GameplayEvent, GameplayEventData>;
using BlockingEventListener = ListenerDelegate<GameplayEvent, GameplayEventData, std::function<void()>>;

class IGameplayEventManager : public virtual IService {
    VANTOR_SERVICE_INTERFACE("CobbalEngine.Core.IGameplayEventManager")
public:
    virtual void FireEvent(GameplayEvent gameplayEvent, const GameplayEventData& data) = 0;
    // `onComplete` may be empty.
    virtual void FireBlockingEvent(GameplayEvent gameplayEvent, const GameplayEventData& data,
                                   std::function<void()> onComplete) = 0;
    // A listener equal to one already registered for the event is not added again.
    virtual void RegisterEventListener(GameplayEvent gameplayEvent, GameplayEventListener listener) = 0;
    virtual void RegisterBlockingEventListener(GameplayEvent gameplayEvent,
                                               BlockingEventListener listener) = 0;
    virtual void UnregisterEventListener(GameplayEvent gameplayEvent,
                                         const GameplayEventListener& listener) = 0;
    virtual void UnregisterBlockingEventListener(GameplayEvent gameplayEvent,
                                                 const BlockingEventListener& listener) = 0;
};

}  // namespace CobbalEngine::Core
