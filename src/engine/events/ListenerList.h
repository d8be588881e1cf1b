// ListenerList<L>: the ordered listeners of one event of a bus. A dispatch walks the list by index,
// re-reading its length before every call, so a listener added during the dispatch is called in it too. A
// listener removed during a dispatch leaves an empty place until the outermost dispatch ends, so removing one
// (itself or another) never makes the walk skip the one behind it. Listeners whose object is gone are dropped
// at the start of a dispatch. Main thread only.
#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace CobbalEngine::Core {

template <class L>
class ListenerList {
public:
    bool Contains(const L& listener) const {
        for (const auto& item : items_)
            if (item && *item == listener) return true;
        return false;
    }

    void Add(L listener) { items_.push_back(std::make_shared<L>(std::move(listener))); }

    // Removes the first registration equal to the listener; false when there is none.
    bool Remove(const L& listener) {
        for (size_t i = 0; i < items_.size(); ++i) {
            if (!items_[i] || !(*items_[i] == listener)) continue;
            if (depth_ > 0)
                items_[i].reset();
            else
                items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
        return false;
    }

    // No registration left.
    bool Empty() const {
        for (const auto& item : items_)
            if (item) return false;
        return true;
    }
    bool Dispatching() const { return depth_ > 0; }

    // Calls `call(listener)` for each registration in order (see above). An exception from a call ends the
    // walk and reaches the caller.
    template <class F>
    void ForEach(F&& call) {
        if (depth_ == 0) std::erase_if(items_, [](const auto& item) { return !item || !item->IsAlive(); });
        Depth guard(*this);
        for (size_t i = 0; i < items_.size(); ++i) {
            std::shared_ptr<L> item = items_[i];
            if (!item || !item->IsAlive()) continue;
            call(*item);
        }
    }

private:
    struct Depth {
        explicit Depth(ListenerList& list) : list(list) { ++list.depth_; }
        ~Depth() {
            if (--list.depth_ == 0) std::erase_if(list.items_, [](const auto& item) { return !item; });
        }
        ListenerList& list;
    };

    std::vector<std::shared_ptr<L>> items_;
    int depth_ = 0;
};

}  // namespace CobbalEngine::Core
