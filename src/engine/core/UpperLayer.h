// UpperLayer<I>: the one slot through which a lower layer reaches code of a higher one. The lower layer
// declares the small interface I (deriving from UpperLayer<I>, its virtual bodies being what happens while
// no higher layer is loaded, as a null service's are); the higher layer registers its implementation once,
// in its registration function. Callers write I::Get().Operation(); Get never answers null.
//
// The slot owns what is registered. Main thread only.
#pragma once

#include <memory>
#include <utility>

namespace CobbalEngine::Core {

template <class I>
class UpperLayer {
public:
    // The registered implementation, else an instance of the interface itself.
    static I& Get() {
        if (I* registered = Slot().get()) return *registered;
        static I unregistered;
        return unregistered;
    }
    static bool IsRegistered() { return Slot() != nullptr; }

    // Replaces the current implementation; null goes back to the interface's own bodies. Answers the one
    // it replaced, so that a test can put it back.
    static std::unique_ptr<I> Register(std::unique_ptr<I> implementation) {
        std::swap(Slot(), implementation);
        return implementation;
    }
    template <class Impl, class... Args>
    static Impl& Register(Args&&... args) {
        auto made = std::make_unique<Impl>(std::forward<Args>(args)...);
        Impl& result = *made;
        Register(std::unique_ptr<I>(std::move(made)));
        return result;
    }

    virtual ~UpperLayer() = default;

private:
    static std::unique_ptr<I>& Slot() {
        static std::unique_ptr<I> slot;
        return slot;
    }
};

}  // namespace CobbalEngine::Core
