// FakeLobbyGameplayEventManager: the lobby event bus of the offline lobby, a plain singleton. A sender fires
// an event with its record as JSON text; when the event has listeners, the bus rebuilds a fresh typed record
// from the text and hands that one record to each listener in registration order (a listener that changes it
// changes it for those after it). An event without listeners is dropped without reading its text. A sender
// that holds the typed record may fire it as it is: the listeners then get a fresh copy of it, the same
// record the text would rebuild, without writing and reading JSON on every event.
// A listener may be registered more than once and is then called once per registration. A listener that
// removes itself (or another) during a dispatch never makes the one behind it be skipped; one added during a
// dispatch is called in it. A listener's exception ends the dispatch and reaches the sender. Main thread
// only.
#pragma once

#include <map>
#include <string_view>

#include "GameplayEvent.h"
#include "GameplayEventData.h"
#include "engine/core/ScriptableSingleton.h"
#include "engine/events/ListenerDelegate.h"
#include "engine/events/ListenerList.h"

namespace ProjectVantor::MobileLobby::GameplayEvents {

using GameplayEventListener = CobbalEngine::Core::ListenerDelegate<GameplayEventData&>;

class FakeLobbyGameplayEventManager : public CobbalEngine::Core::Singleton<FakeLobbyGameplayEventManager> {
public:
    void RegisterListener(GameplayEvent gameplayEvent, GameplayEventListener listener);
    // Removes the first registration equal to the listener.
    void RemoveListener(GameplayEvent gameplayEvent, const GameplayEventListener& listener);
    void FireEvent(GameplayEvent gameplayEvent, std::string_view eventData);
    // Fires `record` under its class's kind; the sender's record is never handed out or changed.
    template <class T>
    void FireEvent(const T& record) {
        if (!HasListeners(T::kKind)) return;
        T copy(record);
        Dispatch(T::kKind, copy);
    }

    bool HasListeners(GameplayEvent gameplayEvent) const { return _gameplayEvents.count(gameplayEvent) != 0; }

private:
    void Dispatch(GameplayEvent gameplayEvent, GameplayEventData& record);

    std::map<GameplayEvent, CobbalEngine::Core::ListenerList<GameplayEventListener>> _gameplayEvents;
};

}  // namespace ProjectVantor::MobileLobby::GameplayEvents
