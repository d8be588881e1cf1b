// The gameplay event bus that serves when none is registered: events go nowhere, and a blocking event
// completes at once (its completion runs before FireBlockingEvent returns).
#pragma once

#include <utility>

#include "IGameplayEventManager.h"
#include "engine/core/ScriptableService.h"

namespace CobbalEngine::Core {

class NullGameplayEventManager : public ScriptableService<NullGameplayEventManager, IGameplayEventManager> {
    RT_OBJECT(NullGameplayEventManager, BaseScriptableService, "CobbalEngine.Core.NullGameplayEventManager")
public:
    void FireEvent(GameplayEvent, const GameplayEventData&) override {}
    void FireBlockingEvent(GameplayEvent, const GameplayEventData&,
                           std::function<void()> onComplete) override {
        if (onComplete) onComplete();
    }
    void RegisterEventListener(GameplayEvent, GameplayEventListener) override {}
    void RegisterBlockingEventListener(GameplayEvent, BlockingEventListener) override {}
    void UnregisterEventListener(GameplayEvent, const GameplayEventListener&) override {}
    void UnregisterBlockingEventListener(GameplayEvent, const BlockingEventListener&) override {}
};

}  // namespace CobbalEngine::Core
