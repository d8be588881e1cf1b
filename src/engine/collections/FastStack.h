// FastStack<T>: an array-backed LIFO held as a small value (a shared array handle and a count).
// Slot 0 holds the first element pushed, slot count - 1 the top. Growth doubles the array (a stack of
// capacity 0 gets 16 slots).
//
// Copies share the slots and keep their own counts (see FastList); Copy() makes an independent stack.
// Invariant: 0 <= count <= Length(); slots at count and above hold the default value of T.
// Index errors and Peek or Pop of an empty stack are programming errors: std::out_of_range, nothing changed.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/collections/SharedArray.h"

namespace CobbalEngine::Collections::Generic {

template <class T>
class FastStack {
public:
    using value_type = T;

    static constexpr int32_t kGrowthFromEmpty = 16;

    FastStack() = default;  // no array: grows to 16 slots on the first Push
    explicit FastStack(int32_t capacity) : data_(capacity) {}

    // An independent stack: a new array of the stack's capacity holding its elements.
    static FastStack Copy(const FastStack& stack) {
        FastStack copy(stack.Length());
        std::copy(stack.First(), stack.First() + stack.count_, copy.First());
        copy.count_ = stack.count_;
        return copy;
    }
    // As Copy(stack), writing into `array` when it is at least as long as the stack's capacity.
    static FastStack Copy(const FastStack& stack, SharedArray<T> array) {
        FastStack copy;
        copy.data_ = array.Length() >= stack.Length() ? std::move(array) : SharedArray<T>(stack.Length());
        if (!copy.data_.SameAs(stack.data_))
            std::copy(stack.First(), stack.First() + stack.count_, copy.First());
        copy.count_ = stack.count_;
        return copy;
    }

    int32_t Length() const { return data_.Length(); }
    int32_t Count() const { return count_; }

    // Replaces the array by `size` default slots; the elements are dropped, the count kept.
    void Allocate(int32_t size) {
        if (size < count_)
            throw std::invalid_argument("FastStack.Allocate(" + std::to_string(size) + ") below the count " +
                                        std::to_string(count_));
        data_ = SharedArray<T>(size);
    }

    const SharedArray<T>& GetData() const { return data_; }
    // Bottom first: the first element pushed comes first.
    std::vector<T> ToArray() const { return std::vector<T>(First(), First() + count_); }

    // Slot `index` counted from the bottom.
    T& operator[](int32_t index) {
        CheckIndex(index);
        return First()[index];
    }
    const T& operator[](int32_t index) const {
        CheckIndex(index);
        return First()[index];
    }

    void Push(T element) {
        if (count_ == Length()) Grow();
        First()[count_++] = std::move(element);
    }

    T Peek() const {
        if (count_ == 0) throw std::out_of_range("FastStack.Peek on an empty stack");
        return First()[count_ - 1];
    }

    T Pop() {
        if (count_ == 0) throw std::out_of_range("FastStack.Pop on an empty stack");
        T* slot = First() + --count_;
        T element = std::move(*slot);
        *slot = T{};
        return element;
    }

    bool Contains(const T& item) const {
        for (int32_t i = 0; i < count_; ++i)
            if (item == First()[i]) return true;
        return false;
    }

    void Clear() {
        std::fill(First(), First() + count_, T{});
        count_ = 0;
    }

private:
    T* First() const { return data_.Data(); }

    void CheckIndex(int32_t index) const {
        if (index < 0 || index >= count_)
            throw std::out_of_range("FastStack index " + std::to_string(index) + " outside 0.." +
                                    std::to_string(count_ - 1));
    }

    void Grow() {
        const int32_t capacity = Length();
        if (capacity > std::numeric_limits<int32_t>::max() / 2)
            throw std::length_error("FastStack cannot grow past " + std::to_string(capacity) + " slots");
        SharedArray<T> fresh(capacity == 0 ? kGrowthFromEmpty : capacity * 2);
        // Copied, not moved: other copies may still read the old array.
        std::copy(First(), First() + count_, fresh.Data());
        data_ = std::move(fresh);
    }

    SharedArray<T> data_;
    int32_t count_ = 0;
};

}  // namespace CobbalEngine::Collections::Generic
