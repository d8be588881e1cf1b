/*
 * Keeps one registration list per event kind and runs every event through Dispatch, whether it
 * arrives as text or as a typed record. Listeners and readers share the same list, so their
 * registration order holds across both. A kind has a map entry only while it has registrations or
 * is being dispatched, which is what lets HasListeners simply look for the key.
 */
#include "FakeLobbyGameplayEventManager.h"

#include <utility>

#include "GameplayEventFactory.h"

namespace ProjectVantor::MobileLobby::GameplayEvents {

void FakeLobbyGameplayEventManager::RegisterListener(GameplayEvent gameplayEvent,
                                                     GameplayEventListener listener) {
    // An empty listener must stay out: Dispatch would take a registration without a listener for a
    // reader and call its empty reader.
    if (!listener) return;
    Add(gameplayEvent, Registration{std::move(listener), {}});
}

void FakeLobbyGameplayEventManager::RemoveListener(GameplayEvent gameplayEvent,
                                                   const GameplayEventListener& listener) {
    // Equality compares both halves, so the empty reader makes this match only an entry added
    // through RegisterListener.
    Remove(gameplayEvent, Registration{listener, {}});
}

void FakeLobbyGameplayEventManager::RegisterReader(GameplayEvent gameplayEvent, GameplayEventReader reader) {
    if (!reader) return;
    Add(gameplayEvent, Registration{{}, std::move(reader)});
}

void FakeLobbyGameplayEventManager::RemoveReader(GameplayEvent gameplayEvent,
                                                 const GameplayEventReader& reader) {
    Remove(gameplayEvent, Registration{{}, reader});
}

void FakeLobbyGameplayEventManager::Add(GameplayEvent gameplayEvent, Registration registration) {
    _gameplayEvents[gameplayEvent].Add(std::move(registration));
}

void FakeLobbyGameplayEventManager::Remove(GameplayEvent gameplayEvent, const Registration& registration) {
    auto it = _gameplayEvents.find(gameplayEvent);
    if (it == _gameplayEvents.end()) return;
    // During a dispatch the emptied list must stay, because Dispatch still holds an iterator to
    // it; the guard there erases it afterwards.
    if (it->second.Remove(registration) && it->second.Empty() && !it->second.Dispatching())
        _gameplayEvents.erase(it);
}

void FakeLobbyGameplayEventManager::FireEvent(GameplayEvent gameplayEvent, std::string_view eventData) {
    if (!HasListeners(gameplayEvent)) return;
    std::unique_ptr<GameplayEventData> record =
        GameplayEventFactory::MakeGamePlayEvent(gameplayEvent, eventData);
    // The factory has already logged why the text was refused, and no listener is called.
    if (!record) return;
    // The rebuilt record is the bus's own: every listener shares it.
    Dispatch(
        gameplayEvent, *record,
        [](const GameplayEventData&, void* slot) -> GameplayEventData& {
            return *static_cast<GameplayEventData*>(slot);
        },
        record.get());
}

void FakeLobbyGameplayEventManager::Dispatch(GameplayEvent gameplayEvent, const GameplayEventData& sent,
                                             MakeWritable makeWritable, void* slot) {
    auto it = _gameplayEvents.find(gameplayEvent);
    if (it == _gameplayEvents.end()) return;
    // The entry stays while its list is dispatching (nothing erases it then), so `it` holds to the end.
    struct DropIfEmpty {
        std::map<GameplayEvent, CobbalEngine::Core::ListenerList<Registration>>& map;
        std::map<GameplayEvent, CobbalEngine::Core::ListenerList<Registration>>::iterator it;
        // Runs on an exception from a listener too. When a listener fires the same event again,
        // the inner dispatch finds the list still dispatching and leaves the erasing to the outer
        // one.
        ~DropIfEmpty() {
            if (!it->second.Dispatching() && it->second.Empty()) map.erase(it);
        }
    } drop{_gameplayEvents, it};
    GameplayEventData* writable = nullptr;
    it->second.ForEach([&](const Registration& registration) {
        if (registration.listener) {
            // Made at most once per dispatch. With reader A, listener B and reader C registered in
            // that order, A gets the sent record, B triggers the writable one, and C gets that
            // same one with B's changes.
            if (!writable) writable = &makeWritable(sent, slot);
            registration.listener(*writable);
        } else {
            registration.reader(writable ? *writable : sent);
        }
    });
}

}  // namespace ProjectVantor::MobileLobby::GameplayEvents
