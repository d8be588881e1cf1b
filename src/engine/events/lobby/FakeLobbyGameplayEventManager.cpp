/*
 * Delivers lobby events to listeners kept in one map, where the presence of an entry is what
 * HasListeners reports. Both FireEvent forms end in Dispatch, the text form once the factory has
 * built a record. Registering creates the entry, and RemoveListener or the end of a dispatch
 * erases it when its list is empty.
 */
#include "FakeLobbyGameplayEventManager.h"

#include <utility>

#include "GameplayEventFactory.h"

namespace ProjectVantor::MobileLobby::GameplayEvents {

void FakeLobbyGameplayEventManager::RegisterListener(GameplayEvent gameplayEvent,
                                                     GameplayEventListener listener) {
    if (!listener) return;
    _gameplayEvents[gameplayEvent].Add(std::move(listener));
}

void FakeLobbyGameplayEventManager::RemoveListener(GameplayEvent gameplayEvent,
                                                   const GameplayEventListener& listener) {
    auto it = _gameplayEvents.find(gameplayEvent);
    if (it == _gameplayEvents.end()) return;
    // A list in the middle of a dispatch stays in the map, as erasing it would destroy it under
    // the walk; Dispatch erases it afterwards.
    if (it->second.Remove(listener) && it->second.Empty() && !it->second.Dispatching())
        _gameplayEvents.erase(it);
}

void FakeLobbyGameplayEventManager::FireEvent(GameplayEvent gameplayEvent, std::string_view eventData) {
    if (!HasListeners(gameplayEvent)) return;
    std::unique_ptr<GameplayEventData> record =
        GameplayEventFactory::MakeGamePlayEvent(gameplayEvent, eventData);
    if (!record) return;
    Dispatch(gameplayEvent, *record);
}

void FakeLobbyGameplayEventManager::Dispatch(GameplayEvent gameplayEvent, GameplayEventData& record) {
    auto it = _gameplayEvents.find(gameplayEvent);
    if (it == _gameplayEvents.end()) return;
    // Its destructor runs after ForEach has ended, by return or by exception, and leaves the entry
    // to the outermost of nested dispatches.
    struct DropIfEmpty {
        std::map<GameplayEvent, CobbalEngine::Core::ListenerList<GameplayEventListener>>& map;
        GameplayEvent gameplayEvent;
        ~DropIfEmpty() {
            auto found = map.find(gameplayEvent);
            if (found != map.end() && !found->second.Dispatching() && found->second.Empty()) map.erase(found);
        }
    } drop{_gameplayEvents, gameplayEvent};
    it->second.ForEach([&](const GameplayEventListener& listener) { listener(record); });
}

}  // namespace ProjectVantor::MobileLobby::GameplayEvents
