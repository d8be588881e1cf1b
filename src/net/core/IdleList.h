// IdleList: things kept for reuse, at most MaxIdle of them, handed out last in first out under a lock (they
// may be given back on another thread than the one that takes them). Its own storage is reserved once, on
// the first give, so a steady take-and-give cycle allocates nothing; what does not fit stays with the giver
// to free, so a burst does not stay allocated.
#pragma once

#include <cstddef>
#include <mutex>
#include <utility>
#include <vector>

namespace Kyr::Mobile::Core {

template <class T, size_t MaxIdle>
class IdleList {
public:
    static constexpr size_t kMaxIdle = MaxIdle;

    // Moves the most recently given thing into `out`; false (out untouched) when none is idle.
    bool TryTake(T& out) {
        std::lock_guard lock(lock_);
        if (idle_.empty()) return false;
        out = std::move(idle_.back());
        idle_.pop_back();
        return true;
    }

    // Keeps `item` (moved from) unless kMaxIdle are idle already; then false, and `item` is the caller's.
    bool TryKeep(T& item) {
        std::lock_guard lock(lock_);
        if (idle_.size() >= kMaxIdle) return false;
        if (idle_.capacity() == 0) idle_.reserve(kMaxIdle);
        idle_.push_back(std::move(item));
        return true;
    }

    size_t Size() const {
        std::lock_guard lock(lock_);
        return idle_.size();
    }

private:
    mutable std::mutex lock_;
    std::vector<T> idle_;
};

}  // namespace Kyr::Mobile::Core
