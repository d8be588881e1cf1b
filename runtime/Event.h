// Event<Args...>: a multicast callback list whose subscriptions are RAII tokens.
// Dropping the Subscription unsubscribes, so a subscriber that dies can never be called.
// Main thread only. Subscribing or unsubscribing during Invoke is safe: a handler removed during
// dispatch is not called afterwards, and one added during dispatch first runs on the next Invoke.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace rt {

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            cancel_ = std::exchange(other.cancel_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (auto c = std::exchange(cancel_, nullptr)) c();
    }
    // Keeps the handler subscribed for the life of the event.
    void Release() { cancel_ = nullptr; }
    bool Active() const { return static_cast<bool>(cancel_); }

private:
    std::function<void()> cancel_;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // The list is made on the first subscription: most objects' events never get one.
    Event() = default;
    // A copy (of an object that owns an event) starts with no subscribers; assignment keeps them.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        if (!state_) state_ = std::make_shared<State>();
        uint64_t id = ++state_->nextId;
        state_->entries.push_back({id, std::move(handler)});
        std::weak_ptr<State> weak = state_;
        return Subscription([weak, id] {
            if (auto s = weak.lock()) s->Remove(id);
        });
    }

    // Calls the handlers subscribed when the dispatch began, in subscription order. Allocates nothing.
    void Invoke(Args... args) {
        if (!state_) return;
        auto state = state_;  // a handler may destroy the owner of this event
        const size_t count = state->entries.size();
        ++state->dispatching;
        for (size_t i = 0; i < count && i < state->entries.size(); ++i) {
            if (state->entries[i].id == 0) continue;  // removed during this dispatch
            state->entries[i].handler(args...);
        }
        if (--state->dispatching == 0 && state->removedDuringDispatch) state->Compact();
    }

    bool Empty() const { return Count() == 0; }
    size_t Count() const {
        size_t n = 0;
        if (!state_) return n;
        for (auto& e : state_->entries) n += e.id != 0;
        return n;
    }
    void Clear() {
        if (!state_) return;
        for (auto& e : state_->entries) e.id = 0;
        state_->removedDuringDispatch = true;
        if (state_->dispatching == 0) state_->Compact();
    }

private:
    struct Entry {
        uint64_t id;  // 0 once removed
        Handler handler;
    };
    struct State {
        std::vector<Entry> entries;
        uint64_t nextId = 0;
        int dispatching = 0;
        bool removedDuringDispatch = false;
        void Remove(uint64_t id) {
            for (auto& e : entries) {
                if (e.id != id) continue;
                if (dispatching > 0) {
                    // Keep the slot (and the handler that may be running) until the dispatch ends.
                    e.id = 0;
                    removedDuringDispatch = true;
                } else {
                    std::erase_if(entries, [id](const Entry& x) { return x.id == id; });
                }
                return;
            }
        }
        void Compact() {
            std::erase_if(entries, [](const Entry& x) { return x.id == 0; });
            removedDuringDispatch = false;
        }
    };
    std::shared_ptr<State> state_;
};

}  // namespace rt
