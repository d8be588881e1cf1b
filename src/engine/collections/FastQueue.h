// FastQueue<T>: an array-backed FIFO held as a small value (a shared array handle and two indexes).
//
// The queue is linear, not circular: elements occupy slots start .. end - 1, Enqueue writes at end and
// Dequeue advances start without moving anything. Whenever the queue empties (Dequeue of the last element,
// Clear) both indexes return to 0, so a queue drained regularly keeps reusing the front of its array.
// Growth doubles the array and keeps every element in its slot number (a queue of capacity 0 gets 16).
//
// Copies share the slots and keep their own indexes (see FastList); Copy() makes an independent queue.
// Invariant: 0 <= start <= end <= Length(); slots outside start .. end - 1 hold the default value of T.
// Index errors and Dequeue of an empty queue are programming errors: std::out_of_range, nothing changed.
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
class FastQueue {
public:
    using value_type = T;

    static constexpr int32_t kGrowthFromEmpty = 16;

    FastQueue() = default;  // no array: grows to 16 slots on the first Enqueue
    explicit FastQueue(int32_t capacity) : data_(capacity) {}

    // An independent queue of the same capacity, its elements moved to the front slots.
    static FastQueue Copy(const FastQueue& queue) {
        FastQueue copy(queue.Length());
        std::copy(queue.Front(), queue.Front() + queue.Count(), copy.data_.Data());
        copy.end_ = queue.Count();
        return copy;
    }

    int32_t Length() const { return data_.Length(); }
    int32_t Count() const { return end_ - start_; }

    // Replaces the array by `size` default slots; the elements are dropped, the indexes kept.
    void Allocate(int32_t size) {
        if (size < end_)
            throw std::invalid_argument("FastQueue.Allocate(" + std::to_string(size) +
                                        ") below the end index " + std::to_string(end_));
        data_ = SharedArray<T>(size);
    }

    // Position `index` counted from the front, whatever the start slot is.
    T& operator[](int32_t index) {
        CheckIndex(index);
        return Front()[index];
    }
    const T& operator[](int32_t index) const {
        CheckIndex(index);
        return Front()[index];
    }

    std::vector<T> ToArray() const { return std::vector<T>(Front(), Front() + Count()); }

    void Enqueue(T element) {
        if (end_ == Length()) Grow();
        data_.Data()[end_++] = std::move(element);
    }

    // The front element, or the default value of T when the queue is empty.
    T Peek() const { return start_ < end_ ? *Front() : T{}; }

    T Dequeue() {
        if (start_ == end_) throw std::out_of_range("FastQueue.Dequeue on an empty queue");
        T* slot = Front();
        T element = std::move(*slot);
        *slot = T{};
        if (++start_ == end_) start_ = end_ = 0;
        return element;
    }

    bool Contains(const T& item) const {
        for (const T* p = Front(); p != data_.Data() + end_; ++p)
            if (item == *p) return true;
        return false;
    }

    void Clear() {
        std::fill(Front(), Front() + Count(), T{});
        start_ = end_ = 0;
    }

private:
    T* Front() const { return data_.Data() + start_; }

    void CheckIndex(int32_t index) const {
        if (index < 0 || index >= Count())
            throw std::out_of_range("FastQueue index " + std::to_string(index) + " outside 0.." +
                                    std::to_string(Count() - 1));
    }

    // Doubles the array; every element keeps its slot number.
    void Grow() {
        const int32_t capacity = Length();
        if (capacity > std::numeric_limits<int32_t>::max() / 2)
            throw std::length_error("FastQueue cannot grow past " + std::to_string(capacity) + " slots");
        SharedArray<T> fresh(capacity == 0 ? kGrowthFromEmpty : capacity * 2);
        // Copied, not moved: other copies may still read the old array.
        std::copy(Front(), Front() + Count(), fresh.Data() + start_);
        data_ = std::move(fresh);
    }

    SharedArray<T> data_;
    int32_t start_ = 0;
    int32_t end_ = 0;
};

}  // namespace CobbalEngine::Collections::Generic
