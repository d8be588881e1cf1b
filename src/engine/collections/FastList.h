// FastList<T>: an array-backed list held as a small value (a shared array handle and a count).
//
// Copying a FastList copies the handle and the count, not the elements: copies address the same slots
// with independent counts, so a slot write through one is seen by the others as far as their own count
// reaches, while an operation that replaces the array (growth, Allocate, Reverse) detaches only the copy
// it runs on. Copy() makes an independent list. A default-made list has no array and behaves as an empty
// list of capacity 0; the first Add gives it 16 slots.
//
// Invariant: 0 <= count <= Length(). Slots at count and above hold the default value of T, except after
// ClearFast, which only drops the count. Index and emptiness errors are programming errors and throw
// std::out_of_range before anything changes. Main thread only.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/collections/SharedArray.h"

namespace CobbalEngine::Collections::Generic {

template <class T>
class FastList {
    template <class U>
    class BasicIterator;

public:
    using value_type = T;
    using iterator = BasicIterator<T>;
    using const_iterator = BasicIterator<const T>;

    static constexpr int32_t kMinimumGrowth = 16;

    FastList() = default;
    explicit FastList(int32_t capacity) : data_(capacity) {}

    // An independent list: a new array of the list's capacity holding its elements.
    static FastList Copy(const FastList& list) {
        FastList copy(list.Length());
        std::copy(list.First(), list.First() + list.count_, copy.First());
        copy.count_ = list.count_;
        return copy;
    }
    // As Copy(list), writing into `array` when it is at least as long as the list's capacity.
    static FastList Copy(const FastList& list, SharedArray<T> array) {
        FastList copy;
        copy.data_ = array.Length() >= list.Length() ? std::move(array) : SharedArray<T>(list.Length());
        if (!copy.data_.SameAs(list.data_)) std::copy(list.First(), list.First() + list.count_, copy.First());
        copy.count_ = list.count_;
        return copy;
    }

    // Replaces the array by `size` default slots; the elements are dropped, the count kept.
    void Allocate(int32_t size) {
        if (size < count_)
            throw std::invalid_argument("FastList.Allocate(" + std::to_string(size) + ") below the count " +
                                        std::to_string(count_));
        data_ = SharedArray<T>(size);
    }

    int32_t Length() const { return data_.Length(); }  // capacity
    int32_t Count() const { return count_; }
    int32_t LastIndex() const { return count_ - 1; }

    T& operator[](int32_t index) {
        CheckIndex(index, "index");
        return First()[index];
    }
    const T& operator[](int32_t index) const {
        CheckIndex(index, "index");
        return First()[index];
    }

    std::vector<T> ToArray() const { return std::vector<T>(First(), First() + count_); }

    int32_t IndexOf(const T& item) const {
        for (int32_t i = 0; i < count_; ++i)
            if (item == First()[i]) return i;
        return -1;
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    // Elements are taken by value, so adding one of the list's own elements is safe across growth.
    void Add(T element) {
        if (count_ == Length()) GrowTo(NextCapacity(Length()));
        First()[count_++] = std::move(element);
    }
    void AddRange(std::span<const T> elements) {
        const int32_t n = CheckedSize(elements.size());
        SharedArray<T> old = Reserve(n);  // `elements` may live in our own array
        std::copy(elements.begin(), elements.end(), First() + count_);
        count_ += n;
    }
    // Takes the list by value: adding a list to itself appends its elements as they are now.
    void AddRange(FastList list) {
        AddRange(std::span<const T>(list.First(), static_cast<size_t>(list.count_)));
    }

    // index == Count() appends.
    void Insert(int32_t index, T element) {
        if (index < 0 || index > count_)
            throw std::out_of_range("FastList.Insert index " + std::to_string(index) + " outside 0.." +
                                    std::to_string(count_));
        if (count_ == Length()) GrowTo(NextCapacity(Length()));
        T* first = First();
        std::move_backward(first + index, first + count_, first + count_ + 1);
        ++count_;
        first[index] = std::move(element);
    }

    // Keeps the order of the remaining elements.
    void RemoveAt(int32_t index) {
        CheckIndex(index, "RemoveAt index");
        T* first = First();
        --count_;
        std::move(first + index + 1, first + count_ + 1, first + index);
        first[count_] = T{};
    }
    bool Remove(const T& element) {
        const int32_t index = IndexOf(element);
        if (index < 0) return false;
        RemoveAt(index);
        return true;
    }
    // Constant time: the last element takes the removed one's slot.
    void RemoveAtFast(int32_t index) {
        CheckIndex(index, "RemoveAtFast index");
        T* first = First();
        --count_;
        if (index != count_) first[index] = std::move(first[count_]);
        first[count_] = T{};
    }
    bool RemoveFast(const T& element) {
        const int32_t index = IndexOf(element);
        if (index < 0) return false;
        RemoveAtFast(index);
        return true;
    }

    void Clear() {
        std::fill(First(), First() + count_, T{});
        count_ = 0;
    }
    // Constant time; the slots keep their contents (visible through GetData and copies).
    void ClearFast() { count_ = 0; }

    // Into a new array of the same capacity: copies taken before keep the old order.
    void Reverse() {
        SharedArray<T> reversed(Length());
        std::reverse_copy(First(), First() + count_, reversed.Data());
        data_ = std::move(reversed);
    }

    // Unstable in-place sort of the elements by a less-than comparer.
    template <class Less>
    void Sort(Less less) {
        std::sort(First(), First() + count_, less);
    }

    // The last element; an empty list is a programming error.
    T Last() const {
        if (count_ == 0) throw std::out_of_range("FastList.Last on an empty list");
        return First()[count_ - 1];
    }
    T LastOrDefault() const { return count_ == 0 ? T{} : First()[count_ - 1]; }

    // Writes the elements to target[index], target[index + 1], ...; throws before writing when it is too
    // short.
    void CopyTo(std::span<T> target, int32_t index) const {
        if (index < 0 || static_cast<size_t>(index) + static_cast<size_t>(count_) > target.size())
            throw std::out_of_range("FastList.CopyTo: " + std::to_string(count_) +
                                    " elements do not fit at " + std::to_string(index) + " in " +
                                    std::to_string(target.size()) + " slots");
        std::copy(First(), First() + count_, target.begin() + index);
    }

    // The backing array itself, all Length() slots.
    const SharedArray<T>& GetData() const { return data_; }

    // Iteration walks the array and the count as they are when begin() is called; the iterator keeps
    // that array alive, so growth during the walk is safe (and unseen), slot writes are seen.
    iterator begin() { return iterator(data_, count_); }
    const_iterator begin() const { return const_iterator(data_, count_); }
    std::default_sentinel_t end() const { return {}; }

private:
    template <class U>
    class BasicIterator {
    public:
        using value_type = std::remove_const_t<U>;
        using difference_type = std::ptrdiff_t;

        BasicIterator() = default;
        BasicIterator(SharedArray<T> data, int32_t count) : data_(std::move(data)), count_(count) {}

        U& operator*() const { return data_.Data()[index_]; }
        U* operator->() const { return data_.Data() + index_; }
        BasicIterator& operator++() {
            ++index_;
            return *this;
        }
        BasicIterator operator++(int) {
            BasicIterator before = *this;
            ++index_;
            return before;
        }
        bool operator==(std::default_sentinel_t) const { return index_ >= count_; }

    private:
        SharedArray<T> data_;
        int32_t count_ = 0;
        int32_t index_ = 0;
    };

    T* First() const { return data_.Data(); }

    void CheckIndex(int32_t index, const char* what) const {
        if (index < 0 || index >= count_)
            throw std::out_of_range(std::string("FastList ") + what + " " + std::to_string(index) +
                                    " outside 0.." + std::to_string(count_ - 1));
    }

    static int32_t CheckedSize(size_t n) {
        if (n > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
            throw std::length_error("FastList cannot hold " + std::to_string(n) + " elements");
        return static_cast<int32_t>(n);
    }

    static int32_t NextCapacity(int32_t capacity) {
        if (capacity > std::numeric_limits<int32_t>::max() / 2)
            throw std::length_error("FastList cannot grow past " + std::to_string(capacity) + " slots");
        return std::max(kMinimumGrowth, capacity * 2);
    }

    // Grows by the usual steps until `extra` more elements fit; returns the replaced array (or none).
    SharedArray<T> Reserve(int32_t extra) {
        if (extra > std::numeric_limits<int32_t>::max() - count_)
            throw std::length_error("FastList cannot hold " + std::to_string(count_) + " + " +
                                    std::to_string(extra) + " elements");
        const int32_t needed = count_ + extra;
        if (needed <= Length()) return {};
        int32_t capacity = Length();
        while (capacity < needed) capacity = NextCapacity(capacity);
        return GrowTo(capacity);
    }

    // The elements are copied, not moved: other copies may still read the old array.
    SharedArray<T> GrowTo(int32_t capacity) {
        SharedArray<T> fresh(capacity);
        std::copy(First(), First() + count_, fresh.Data());
        return std::exchange(data_, std::move(fresh));
    }

    SharedArray<T> data_;
    int32_t count_ = 0;
};

}  // namespace CobbalEngine::Collections::Generic
