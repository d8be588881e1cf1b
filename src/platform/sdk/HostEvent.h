// HostEvent<Args...>: an event whose handler list is replaced by compare-and-swap, so subscribing and
// unsubscribing are safe from any thread; raising runs a snapshot of the list on the raising thread.
// Subscribe returns a token; dropping it (or Unsubscribe) removes the handler.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Event.h"

namespace orbit {

template <class... Args>
class HostEvent {
public:
    using Handler = std::function<void(Args...)>;

    [[nodiscard]] rt::Subscription Subscribe(Handler handler) {
        const uint64_t id = _nextId.fetch_add(1);
        Update([&](List& list) { list.push_back({id, std::move(handler)}); });
        return rt::Subscription([this, id] { Unsubscribe(id); });
    }
    void Unsubscribe(uint64_t id) {
        Update([id](List& list) { std::erase_if(list, [id](const Entry& e) { return e.id == id; }); });
    }
    bool HasSubscribers() const {
        auto list = _list.load();
        return list && !list->empty();
    }
    void Invoke(Args... args) const {
        auto list = _list.load();
        if (!list) return;
        for (const Entry& e : *list) e.handler(args...);
    }

private:
    struct Entry {
        uint64_t id;
        Handler handler;
    };
    using List = std::vector<Entry>;

    template <class Change>
    void Update(Change&& change) {
        std::shared_ptr<const List> current = _list.load();
        for (;;) {
            auto next = std::make_shared<List>(current ? *current : List{});
            change(*next);
            if (_list.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) return;
        }
    }

    std::atomic<std::shared_ptr<const List>> _list;
    std::atomic<uint64_t> _nextId{1};
};

}  // namespace orbit
