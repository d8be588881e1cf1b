// A multicast callback list that may be subscribed to and unsubscribed from on any thread while another
// thread raises it. The subscriber list is an immutable value that a change replaces whole (under a lock held
// only for the pointer swap); a raise walks the list as it was when the raise began, so a handler added
// meanwhile runs from the next raise. A handler
// whose token is dropped before its turn is skipped, so a subscriber that dies during a raise is never
// called. Each registration has its own token: the same function subscribed twice runs twice.
// An exception thrown by a handler is logged and the remaining handlers still run.
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Event.h"
#include "net/core/NetLog.h"

namespace Kyr::Mobile::Core {

template <class... Args>
class ConcurrentEvent {
public:
    using Handler = std::function<void(Args...)>;

    ConcurrentEvent() : state_(std::make_shared<State>()) {}
    ConcurrentEvent(const ConcurrentEvent&) = delete;
    ConcurrentEvent& operator=(const ConcurrentEvent&) = delete;

    // Dropping the token unsubscribes this registration; the token may outlive the event.
    [[nodiscard]] rt::Subscription Subscribe(Handler handler) {
        auto entry = std::make_shared<Entry>(std::move(handler));
        Update([&](List& list) { list.push_back(entry); });
        std::weak_ptr<State> weak = state_;
        std::weak_ptr<Entry> weakEntry = entry;
        return rt::Subscription([weak, weakEntry] {
            auto state = weak.lock();
            auto target = weakEntry.lock();
            if (!state || !target) return;
            target->alive.store(false, std::memory_order_release);
            Update(*state, [&](List& list) { std::erase(list, target); });
        });
    }

    void Raise(Args... args) const {
        auto list = state_->Load();
        if (!list) return;
        for (const auto& entry : *list) {
            if (!entry->alive.load(std::memory_order_acquire)) continue;
            try {
                entry->handler(args...);
            } catch (const std::exception& e) {
                NetLog::Exception(fmt::format("Message handler exception:\n{}", e.what()));
            } catch (...) {
                NetLog::Exception("Message handler exception:\nunknown exception");
            }
        }
    }

    size_t Count() const {
        auto list = state_->Load();
        return list ? list->size() : 0;
    }

private:
    struct Entry {
        explicit Entry(Handler h) : handler(std::move(h)) {}
        Handler handler;
        std::atomic<bool> alive{true};
    };
    using List = std::vector<std::shared_ptr<Entry>>;
    struct State {
        mutable std::mutex lock;
        std::shared_ptr<const List> list;

        std::shared_ptr<const List> Load() const {
            std::lock_guard guard(lock);
            return list;
        }
    };

    template <class F>
    static void Update(State& state, F&& change) {
        std::lock_guard guard(state.lock);
        auto next = std::make_shared<List>(state.list ? *state.list : List{});
        change(*next);
        state.list = std::move(next);
    }
    template <class F>
    void Update(F&& change) {
        Update(*state_, std::forward<F>(change));
    }

    std::shared_ptr<State> state_;
};

}  // namespace Kyr::Mobile::Core
