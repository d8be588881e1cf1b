// Memory of simulation events kept for the next event of the same size: a match streams thousands of
// short-lived events, and each one taking and freeing heap memory showed in every frame's cost. Blocks are
// handed out and taken back under a lock (events may be released on another thread than the one that made
// them); at most kMaxIdle blocks of one size stay idle, so a burst does not stay allocated.
#pragma once

#include <cstddef>
#include <new>

#include "net/core/IdleList.h"

namespace ProjectVantor::Messages {

template <size_t Size>
class EventBlockPool {
public:
    static constexpr size_t kMaxIdle = 256;

    static void* Take() {
        void* block = nullptr;
        if (Idle().TryTake(block)) return block;
        return ::operator new(Size);
    }

    static void Give(void* block) {
        if (!Idle().TryKeep(block)) ::operator delete(block);
    }

    static size_t IdleCount() { return Idle().Size(); }

private:
    // Never destroyed: an event held by a static object may be released after every pool would be gone.
    static Kyr::Mobile::Core::IdleList<void*, kMaxIdle>& Idle() {
        static auto* idle = new Kyr::Mobile::Core::IdleList<void*, kMaxIdle>;
        return *idle;
    }
};

// The allocator std::allocate_shared uses for an event and its count block together.
template <class T>
struct EventAllocator {
    using value_type = T;
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "pooled blocks have the default alignment");

    EventAllocator() = default;
    template <class U>
    EventAllocator(const EventAllocator<U>&) {}

    T* allocate(size_t n) {
        if (n == 1) return static_cast<T*>(EventBlockPool<sizeof(T)>::Take());
        return static_cast<T*>(::operator new(n * sizeof(T)));
    }
    void deallocate(T* p, size_t n) {
        if (n == 1)
            EventBlockPool<sizeof(T)>::Give(p);
        else
            ::operator delete(p);
    }
    template <class U>
    bool operator==(const EventAllocator<U>&) const {
        return true;
    }
};

}  // namespace ProjectVantor::Messages
