// A fixed-length array of T held by reference: copies of the handle address the same slots, and the
// slots live as long as any handle does. It is the backing store of the array-backed value collections,
// whose copies must share their slots while keeping their own counters.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

namespace CobbalEngine::Collections::Generic {

template <class T>
class SharedArray {
public:
    SharedArray() = default;  // no array: length 0

    // `length` value-initialised slots (the default value of T). Negative lengths are a programming error.
    explicit SharedArray(int32_t length) {
        if (length < 0)
            throw std::invalid_argument("SharedArray length " + std::to_string(length) + " is negative");
        if (length > 0) slots_ = std::make_shared<T[]>(static_cast<size_t>(length));
        length_ = length;
    }

    int32_t Length() const { return length_; }
    bool Empty() const { return length_ == 0; }
    // Whether both handles address the same slots.
    bool SameAs(const SharedArray& other) const { return slots_ == other.slots_; }

    T& operator[](int32_t index) const {
        if (index < 0 || index >= length_)
            throw std::out_of_range("SharedArray index " + std::to_string(index) + " outside 0.." +
                                    std::to_string(length_ - 1));
        return slots_[index];
    }

    // Unchecked slot pointer; valid while this handle keeps the slots alive.
    T* Data() const { return slots_.get(); }
    std::span<T> Span() const { return {slots_.get(), static_cast<size_t>(length_)}; }
    T* begin() const { return slots_.get(); }
    T* end() const { return slots_.get() + length_; }

private:
    std::shared_ptr<T[]> slots_;
    int32_t length_ = 0;
};

}  // namespace CobbalEngine::Collections::Generic
