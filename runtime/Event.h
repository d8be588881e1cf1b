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

    Event() : state_(std::make_shared<State>()) {}
    // A copy (of an object that owns an event) starts with no subscribers; assignment keeps them.
    Event(const Event&) : Event() {}
    Event& operator=(const Event&) { return *this; }

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        uint64_t id = ++state_->nextId;
        state_->entries.push_back({id, std::make_shared<Handler>(std::move(handler))});
        std::weak_ptr<State> weak = state_;
        return Subscription([weak, id] {
            if (auto s = weak.lock()) s->Remove(id);
        });
    }

    void Invoke(Args... args) {
        // Snapshot so handlers may subscribe or unsubscribe while we dispatch.
        auto snapshot = state_->entries;
        for (auto& e : snapshot) {
            if (!state_->Contains(e.id)) continue;
            (*e.handler)(args...);
        }
    }

    bool Empty() const { return state_->entries.empty(); }
    size_t Count() const { return state_->entries.size(); }
    void Clear() { state_->entries.clear(); }

private:
    struct Entry {
        uint64_t id;
        std::shared_ptr<Handler> handler;
    };
    struct State {
        std::vector<Entry> entries;
        uint64_t nextId = 0;
        void Remove(uint64_t id) {
            std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
        }
        bool Contains(uint64_t id) const {
            for (auto& e : entries)
                if (e.id == id) return true;
            return false;
        }
    };
    std::shared_ptr<State> state_;
};

}  // namespace rt
