#include "net/core/ConcurrentEvent.h"

#include <exception>
#include <mutex>
#include <vector>

#include <fmt/format.h>

#include "net/core/NetLog.h"

namespace Kyr::Mobile::Core {

struct ConcurrentEventBase::State {
    using List = std::vector<std::shared_ptr<Entry>>;

    mutable std::mutex lock;
    std::shared_ptr<const List> list;

    std::shared_ptr<const List> Load() const {
        std::lock_guard guard(lock);
        return list;
    }

    template <class F>
    void Update(F&& change) {
        std::lock_guard guard(lock);
        auto next = std::make_shared<List>(list ? *list : List{});
        change(*next);
        list = std::move(next);
    }
};

ConcurrentEventBase::ConcurrentEventBase() : state_(std::make_shared<State>()) {}
ConcurrentEventBase::~ConcurrentEventBase() = default;

size_t ConcurrentEventBase::Count() const {
    auto list = state_->Load();
    return list ? list->size() : 0;
}

rt::Subscription ConcurrentEventBase::Add(std::shared_ptr<Entry> entry) {
    state_->Update([&](State::List& list) { list.push_back(entry); });
    std::weak_ptr<State> weak = state_;
    std::weak_ptr<Entry> weakEntry = entry;
    return rt::Subscription([weak, weakEntry] {
        auto state = weak.lock();
        auto target = weakEntry.lock();
        if (!state || !target) return;
        target->alive.store(false, std::memory_order_release);
        state->Update([&](State::List& list) { std::erase(list, target); });
    });
}

void ConcurrentEventBase::RaiseWith(Invoke invoke, void* context) const {
    auto list = state_->Load();
    if (!list) return;
    for (const auto& entry : *list) {
        if (!entry->alive.load(std::memory_order_acquire)) continue;
        try {
            invoke(*entry, context);
        } catch (const std::exception& e) {
            NetLog::Exception(fmt::format("Message handler exception:\n{}", e.what()));
        } catch (...) {
            NetLog::Exception("Message handler exception:\nunknown exception");
        }
    }
}

}  // namespace Kyr::Mobile::Core
