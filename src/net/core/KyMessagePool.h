// Decoded messages of one class kept for the next frame of that class, so that a steady stream of
// messages decodes into storage that is already there (strings and arrays are read in place and keep
// their capacity). The receive task takes from the pool, the pump gives back once a message has been
// dispatched; a message taken is decoded whole before anyone sees it, so nothing of its previous content
// survives a decode that succeeds (one that fails is dropped, not given back).
#pragma once

#include <cstddef>
#include <memory>

#include "net/core/IdleList.h"

namespace Kyr::Mobile::Core {

template <class M>
class KyMessagePool {
public:
    // More than this many idle messages of one class are freed: a burst does not stay allocated. A
    // prediction restates every live object, some fifty messages of one class.
    static constexpr size_t kMaxIdle = 128;

    static std::unique_ptr<M> Take() {
        std::unique_ptr<M> message;
        if (Idle().TryTake(message)) return message;
        return std::make_unique<M>();
    }

    // A message that does not fit is freed on return.
    static void Give(std::unique_ptr<M> message) {
        if (message) Idle().TryKeep(message);
    }

    static size_t IdleCount() { return Idle().Size(); }

private:
    static IdleList<std::unique_ptr<M>, kMaxIdle>& Idle() {
        static IdleList<std::unique_ptr<M>, kMaxIdle> idle;
        return idle;
    }
};

}  // namespace Kyr::Mobile::Core
