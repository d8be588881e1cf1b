// A list that a per-frame walk fills, walks and clears every frame. It keeps its capacity between frames, so
// a steady frame allocates nothing; a walk started from inside the same walk (a callback stepping the same
// kind of object again) gets a list of its own instead of overwriting the one being walked. Main thread.
#pragma once

#include <vector>

namespace rt {

template <class T>
class ScratchList {
public:
    class Lease {
    public:
        explicit Lease(ScratchList& owner) : owner_(owner), list_(owner.busy_ ? own_ : owner.list_) {
            shared_ = !owner.busy_;
            owner.busy_ = true;
        }
        ~Lease() {
            list_.clear();
            if (shared_) owner_.busy_ = false;
        }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        std::vector<T>& operator*() { return list_; }
        std::vector<T>* operator->() { return &list_; }

    private:
        ScratchList& owner_;
        std::vector<T> own_;
        std::vector<T>& list_;
        bool shared_ = false;
    };

    Lease Take() { return Lease(*this); }

private:
    std::vector<T> list_;
    bool busy_ = false;
};

}  // namespace rt
