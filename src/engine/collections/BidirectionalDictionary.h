// BidirectionalDictionary<TKey, TValue>: a one-to-one map that finds the value of a key and the key of a
// value, both in constant time.
//
// Invariant: the forward and backward maps hold exactly the same pairs, so keys are unique and values are
// unique. Every writing operation tests both directions before it writes either map: a refused call
// (duplicate key, value already paired with another key, absent pointer) throws std::invalid_argument and
// changes nothing. Enumeration order is that of the forward hash map. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace Kyr::Collections {

template <class TKey, class TValue>
class BidirectionalDictionary {
public:
    using Pair = std::pair<TKey, TValue>;

    // The value of `key`; a missing key throws std::out_of_range.
    const TValue& operator[](const TKey& key) const {
        auto it = forward_.find(key);
        if (it == forward_.end()) throw std::out_of_range("BidirectionalDictionary: key not found");
        return it->second;
    }

    // Pairs `key` with `value`, replacing the key's current pair. When `value` already belongs to another
    // key this throws and the key keeps its current pair.
    void Set(const TKey& key, const TValue& value) {
        RejectAbsent(key, value);
        auto back = backward_.find(value);
        if (back != backward_.end()) {
            if (back->second == key) return;
            throw std::invalid_argument("BidirectionalDictionary: value already paired with another key");
        }
        Remove(key);
        Insert(key, value);
    }

    // Live view of the values, in forward-map order.
    auto Values() const { return std::views::values(forward_); }

    bool ContainsKey(const TKey& key) const { return forward_.contains(key); }

    void Add(const TKey& key, const TValue& value) {
        RejectAbsent(key, value);
        if (forward_.contains(key)) throw std::invalid_argument("BidirectionalDictionary: duplicate key");
        if (backward_.contains(value))
            throw std::invalid_argument("BidirectionalDictionary: value already paired with another key");
        Insert(key, value);
    }
    void Add(const Pair& pair) { Add(pair.first, pair.second); }

    bool Remove(const TKey& key) {
        auto it = forward_.find(key);
        if (it == forward_.end()) return false;
        backward_.erase(it->second);
        forward_.erase(it);
        return true;
    }
    // Removes the pair only when the key is present with an equal value.
    bool Remove(const Pair& pair) {
        auto it = forward_.find(pair.first);
        if (it == forward_.end() || !(it->second == pair.second)) return false;
        backward_.erase(it->second);
        forward_.erase(it);
        return true;
    }

    int32_t Count() const { return static_cast<int32_t>(forward_.size()); }

    void Clear() {
        forward_.clear();
        backward_.clear();
    }

    bool Contains(const Pair& pair) const {
        auto it = forward_.find(pair.first);
        return it != forward_.end() && it->second == pair.second;
    }

    // Writes the pairs to target[index] onwards; throws before writing when they do not fit.
    void CopyTo(std::span<Pair> target, int32_t index) const {
        if (index < 0 || static_cast<size_t>(index) + forward_.size() > target.size())
            throw std::out_of_range("BidirectionalDictionary.CopyTo: " + std::to_string(forward_.size()) +
                                    " pairs do not fit at " + std::to_string(index) + " in " +
                                    std::to_string(target.size()) + " slots");
        for (const auto& [key, value] : forward_) target[static_cast<size_t>(index++)] = Pair(key, value);
    }

    // False, and `key` set to the default key, when no pair has `value`.
    bool TryGetKey(const TValue& value, TKey& key) const {
        auto it = backward_.find(value);
        if (it == backward_.end()) {
            key = TKey{};
            return false;
        }
        key = it->second;
        return true;
    }

    auto begin() const { return forward_.cbegin(); }
    auto end() const { return forward_.cend(); }

private:
    template <class U>
    static constexpr bool kNullable = std::is_pointer_v<U> || (requires {
                                          typename U::element_type;
                                      } && std::equality_comparable_with<U, std::nullptr_t>);

    static void RejectAbsent(const TKey& key, const TValue& value) {
        if constexpr (kNullable<TKey>)
            if (key == nullptr) throw std::invalid_argument("BidirectionalDictionary: absent key");
        if constexpr (kNullable<TValue>)
            if (value == nullptr) throw std::invalid_argument("BidirectionalDictionary: absent value");
    }

    void Insert(const TKey& key, const TValue& value) {
        forward_.emplace(key, value);
        try {
            backward_.emplace(value, key);
        } catch (...) {
            forward_.erase(key);  // keep the two maps identical if the second insert runs out of memory
            throw;
        }
    }

    std::unordered_map<TKey, TValue> forward_;
    std::unordered_map<TValue, TKey> backward_;
};

}  // namespace Kyr::Collections
