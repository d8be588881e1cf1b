// Decoded messages of one class kept for the next frame of that class, so that a steady stream of
// messages decodes into storage that is already there (strings and arrays are read in place and keep
// their capacity). The receive task takes from the pool, the pump gives back once a message has been
// dispatched; a message taken is decoded whole before anyone sees it, so nothing of its previous content
// survives a decode that succeeds (one that fails is dropped, not given back).
#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace Kyr::Mobile::Core {

template <class M>
class KyMessagePool {
public:
    // More than this many idle messages of one class are freed: a burst does not stay allocated. A
    // prediction restates every live object, some fifty messages of one class.
    static constexpr size_t kMaxIdle = 128;

    static std::unique_ptr<M> Take() {
        {
            Pool& pool = Instance();
            std::lock_guard lock(pool.lock);
            if (!pool.idle.empty()) {
                std::unique_ptr<M> message = std::move(pool.idle.back());
                pool.idle.pop_back();
                return message;
            }
        }
        return std::make_unique<M>();
    }

    static void Give(std::unique_ptr<M> message) {
        if (!message) return;
        Pool& pool = Instance();
        std::lock_guard lock(pool.lock);
        if (pool.idle.size() >= kMaxIdle) return;  // the message is freed on return
        if (pool.idle.capacity() == 0) pool.idle.reserve(kMaxIdle);
        pool.idle.push_back(std::move(message));
    }

    static size_t IdleCount() {
        Pool& pool = Instance();
        std::lock_guard lock(pool.lock);
        return pool.idle.size();
    }

private:
    struct Pool {
        std::mutex lock;
        std::vector<std::unique_ptr<M>> idle;
    };
    static Pool& Instance() {
        static Pool pool;
        return pool;
    }
};

}  // namespace Kyr::Mobile::Core
