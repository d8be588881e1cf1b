/*
 * Keeps the level-start event in a function-local static, built on first use.
 */
#include "engine/events/LevelStartEvent.h"

namespace CobbalEngine::Core {

rt::Event<bool>& LevelStartEvent::OnLevelStarted() {
    static rt::Event<bool> event;
    return event;
}

}  // namespace CobbalEngine::Core
