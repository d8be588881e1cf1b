// ActionGroup<Args...>: a list of callbacks of zero to four arguments that calls its subscribers newest
// first and drops a subscriber whose call throws, or that is empty (the error is logged).
//
// A group is a small value (its list is an array handle and a count, FastList): `+` and `-` return the
// updated group for the caller to store back, and copies share one array. Storage for 16 callbacks is made
// by the first subscription; calling allocates nothing. Removal moves the last subscriber into the removed
// one's place, so subscription order is kept only until the first removal. Main thread only.
#pragma once

#include <cstdint>
#include <exception>

#include "engine/collections/FastList.h"
#include "engine/debugging/Debug.h"
#include "engine/events/Callback.h"

namespace CobbalEngine::Core::Events {

template <class... Args>
class ActionGroup {
    static_assert(sizeof...(Args) <= 4, "action groups take at most four arguments");

public:
    using Action = Callback<Args...>;
    static constexpr int32_t BASE_CAPACITY = 16;

    int32_t NbCallbacks() const { return _callbackEvents.Count(); }

    // The same callback may be added twice; it is then called twice.
    friend ActionGroup operator+(ActionGroup group, Action callback) {
        if (group._callbackEvents.Length() == 0)
            group._callbackEvents = Collections::Generic::FastList<Action>(BASE_CAPACITY);
        group._callbackEvents.Add(std::move(callback));
        return group;
    }
    // Removes the first subscriber equal to the callback; nothing when there is none.
    friend ActionGroup operator-(ActionGroup group, const Action& callback) {
        group._callbackEvents.RemoveFast(callback);
        return group;
    }
    ActionGroup& operator+=(Action callback) { return *this = std::move(*this) + std::move(callback); }
    ActionGroup& operator-=(const Action& callback) { return *this = std::move(*this) - callback; }

    // Calls every subscriber, the newest first. A subscriber that throws is removed at once (the last one,
    // already called in this pass, takes its place) and the pass goes on with the next older one.
    void Invoke(Args... message) {
        for (int32_t i = _callbackEvents.Count() - 1; i >= 0; --i) {
            if (i >= _callbackEvents.Count()) continue;  // a subscriber removed others through a copy
            const Action callback = _callbackEvents[i];
            if (!callback) {  // calling it would be the failure: it is dropped like a failing one
                Drop(i, callback);
                Debug::LogError("[ActionGroup] An empty callback was called; it was removed.");
                continue;
            }
            try {
                callback(message...);
            } catch (const std::exception& e) {
                Drop(i, callback);
                Debug::LogException(e);
            } catch (...) {
                Drop(i, callback);
                Debug::LogError("[ActionGroup] A callback failed with an unknown error; it was removed.");
            }
        }
    }

private:
    void Drop(int32_t index, const Action& callback) {
        // The failing call may have changed the list; remove the subscriber where it now is.
        if (index < _callbackEvents.Count() && _callbackEvents[index] == callback)
            _callbackEvents.RemoveAtFast(index);
        else
            _callbackEvents.RemoveFast(callback);
    }

    Collections::Generic::FastList<Action> _callbackEvents;
};

}  // namespace CobbalEngine::Core::Events
