// FakeLobbyGameplayEventManager: the lobby event bus of the offline lobby, a plain singleton. A sender fires
// an event with its record as JSON text; when the event has listeners, the bus rebuilds a fresh typed record
// from the text and hands that one record to each listener in registration order (a listener that changes it
// changes it for those after it). An event without listeners is dropped without reading its text. A sender
// that holds the typed record may fire it as it is: the listeners then share a fresh copy of it, the same
// record the text would rebuild, without writing and reading JSON on every event. A reader (a listener that
// only reads the record) may be handed the sender's record itself: the copy is made only when the first
// listener that may change the record is called, and the readers after it see that copy.
// A listener may be registered more than once and is then called once per registration. A listener that
// removes itself (or another) during a dispatch never makes the one behind it be skipped; one added during a
// dispatch is called in it. A listener's exception ends the dispatch and reaches the sender. Main thread
// only.
#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "GameplayEvent.h"
#include "GameplayEventData.h"
#include "engine/core/ScriptableSingleton.h"
#include "engine/events/ListenerDelegate.h"
#include "engine/events/ListenerList.h"

namespace ProjectVantor::MobileLobby::GameplayEvents {

using GameplayEventListener = CobbalEngine::Core::ListenerDelegate<GameplayEventData&>;
using GameplayEventReader = CobbalEngine::Core::ListenerDelegate<const GameplayEventData&>;

class FakeLobbyGameplayEventManager : public CobbalEngine::Core::Singleton<FakeLobbyGameplayEventManager> {
public:
    void RegisterListener(GameplayEvent gameplayEvent, GameplayEventListener listener);
    // Removes the first registration equal to the listener.
    void RemoveListener(GameplayEvent gameplayEvent, const GameplayEventListener& listener);
    // A reader never changes the record it is handed and keeps no reference to it past its call.
    void RegisterReader(GameplayEvent gameplayEvent, GameplayEventReader reader);
    void RemoveReader(GameplayEvent gameplayEvent, const GameplayEventReader& reader);
    void FireEvent(GameplayEvent gameplayEvent, std::string_view eventData);
    // Fires `record` under its class's kind; the sender's record is never changed, and only readers see it.
    template <class T>
    void FireEvent(const T& record) {
        // No listeners: Dispatch returns at once. The copy is made for a listener that may change the record.
        std::optional<T> copy;
        Dispatch(
            T::kKind, record,
            [](const GameplayEventData& sent, void* slot) -> GameplayEventData& {
                auto& made = *static_cast<std::optional<T>*>(slot);
                if (!made) made.emplace(static_cast<const T&>(sent));
                return *made;
            },
            &copy);
    }

    bool HasListeners(GameplayEvent gameplayEvent) const { return _gameplayEvents.count(gameplayEvent) != 0; }

private:
    // One registration: a listener that may change the record, or a reader.
    struct Registration {
        GameplayEventListener listener;
        GameplayEventReader reader;
        bool IsAlive() const { return listener ? true : reader.IsAlive(); }
        bool operator==(const Registration& other) const {
            return listener == other.listener && reader == other.reader;
        }
    };
    // The record that listeners which may change it share, made from the sent one (slot: the maker's state).
    using MakeWritable = GameplayEventData& (*)(const GameplayEventData& sent, void* slot);

    void Add(GameplayEvent gameplayEvent, Registration registration);
    void Remove(GameplayEvent gameplayEvent, const Registration& registration);
    void Dispatch(GameplayEvent gameplayEvent, const GameplayEventData& sent, MakeWritable makeWritable,
                  void* slot);

    std::map<GameplayEvent, CobbalEngine::Core::ListenerList<Registration>> _gameplayEvents;
};

}  // namespace ProjectVantor::MobileLobby::GameplayEvents
