// A multicast callback list that may be subscribed to and unsubscribed from on any thread while another
// thread raises it. The subscriber list is an immutable value that a change replaces whole (under a lock held
// only for the pointer swap); a raise walks the list as it was when the raise began, so a handler added
// meanwhile runs from the next raise. A handler
// whose token is dropped before its turn is skipped, so a subscriber that dies during a raise is never
// called. Each registration has its own token: the same function subscribed twice runs twice.
// An exception thrown by a handler is logged and the remaining handlers still run.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

#include "Event.h"

namespace Kyr::Mobile::Core {

// What every ConcurrentEvent shares whatever its arguments: the list, the tokens and the walk of a raise.
// Compiled once, not for each message class.
class ConcurrentEventBase {
public:
    ConcurrentEventBase(const ConcurrentEventBase&) = delete;
    ConcurrentEventBase& operator=(const ConcurrentEventBase&) = delete;

    size_t Count() const;

protected:
    struct Entry {
        virtual ~Entry() = default;
        std::atomic<bool> alive{true};
    };
    // Calls one live entry's handler with the arguments of the raise under way.
    using Invoke = void (*)(const Entry& entry, void* context);

    ConcurrentEventBase();
    ~ConcurrentEventBase();

    // Dropping the token unsubscribes this registration; the token may outlive the event.
    rt::Subscription Add(std::shared_ptr<Entry> entry);
    void RaiseWith(Invoke invoke, void* context) const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

template <class... Args>
class ConcurrentEvent : public ConcurrentEventBase {
public:
    using Handler = std::function<void(Args...)>;

    ConcurrentEvent() = default;

    [[nodiscard]] rt::Subscription Subscribe(Handler handler) {
        return Add(std::make_shared<Typed>(std::move(handler)));
    }

    void Raise(Args... args) const {
        auto call = [&](const Handler& handler) { handler(args...); };
        RaiseWith(
            [](const Entry& entry, void* context) {
                (*static_cast<decltype(call)*>(context))(static_cast<const Typed&>(entry).handler);
            },
            &call);
    }

private:
    struct Typed final : Entry {
        explicit Typed(Handler h) : handler(std::move(h)) {}
        Handler handler;
    };
};

}  // namespace Kyr::Mobile::Core
