// ListExtensions: helpers over std::vector used as the system's list. Index and emptiness errors are
// programming errors and throw std::out_of_range before the list changes. Nothing is logged.
//
// The random helpers take `draw(min, max)`, an integer draw from min inclusive to max exclusive, so the
// order of draws is fixed and tests can script them; without one they draw from the engine generator.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/utils/Random.h"

namespace CobbalEngine {

struct ListExtensions {
    // A repeated key throws std::invalid_argument.
    template <class K, class V>
    static std::unordered_map<K, V> ToDictionary(const std::vector<std::pair<K, V>>& list) {
        std::unordered_map<K, V> dictionary;
        dictionary.reserve(list.size());
        for (const auto& [key, value] : list)
            if (!dictionary.emplace(key, value).second)
                throw std::invalid_argument("ToDictionary: an element with the same key already exists");
        return dictionary;
    }

    // A new list of the elements in first-seen order, each once (equality only, no hashing needed).
    template <class T>
    static std::vector<T> RemoveDuplicates(const std::vector<T>& list) {
        std::vector<T> unique;
        for (const T& e : list)
            if (!ContainsItem(unique, e)) unique.push_back(e);
        return unique;
    }
    template <class T>
    static int32_t UniqueCount(const std::vector<T>& list) {
        return static_cast<int32_t>(RemoveDuplicates(list).size());
    }

    // In place: i runs from the count down to 2, exchanging i - 1 with draw(0, i).
    template <class T, class Draw>
    static std::vector<T>& Shuffle(std::vector<T>& list, Draw&& draw) {
        for (int32_t i = Count(list); i > 1; --i) {
            const int32_t j = CheckedDraw(draw, i);
            std::swap(list[static_cast<size_t>(j)], list[static_cast<size_t>(i - 1)]);
        }
        return list;
    }
    template <class T>
    static std::vector<T>& Shuffle(std::vector<T>& list) {
        return Shuffle(list, &Random::Draw);
    }

    // Clears the target, appends all of origin in order; returns the target (unchanged when it is origin).
    template <class T>
    static std::vector<T>& CopyTo(const std::vector<T>& origin, std::vector<T>& target) {
        if (&origin == &target) return target;
        target.assign(origin.begin(), origin.end());
        return target;
    }

    // Removes the absent references, keeping the order of the rest; returns the same list.
    template <class T>
    requires std::equality_comparable_with<T, std::nullptr_t>
    static std::vector<T>& RemoveNullRefs(std::vector<T>& list) {
        std::erase_if(list, [](const T& e) { return e == nullptr; });
        return list;
    }

    // Count - 1: -1 for an empty list.
    template <class List>
    static int32_t LastIndex(const List& list) {
        return static_cast<int32_t>(list.size()) - 1;
    }

    template <class T>
    static void Enqueue(std::vector<T>& list, T item) {
        list.push_back(std::move(item));
    }
    // Removes and returns the first element.
    template <class T>
    static T Dequeue(std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range("Dequeue on an empty list");
        T first = std::move(list.front());
        list.erase(list.begin());
        return first;
    }

    // Drops the elements from `size` on, or appends copies of `value` up to `size`.
    template <class T>
    static void Resize(std::vector<T>& list, int32_t size, const T& value) {
        CheckSize(size);
        if (static_cast<size_t>(size) < list.size()) {
            list.erase(list.begin() + size, list.end());
        } else if (static_cast<size_t>(size) > list.size()) {
            const T fill = value;  // `value` may be an element of the list
            if (list.capacity() < static_cast<size_t>(size)) list.reserve(static_cast<size_t>(size));
            list.insert(list.end(), static_cast<size_t>(size) - list.size(), fill);
        }
    }
    // New slots get copies of one default-made element.
    template <class T>
    static void Resize(std::vector<T>& list, int32_t size) {
        Resize(list, size, T{});
    }

    // Shrinking first calls actionOnRemovedElement(i) for every removed index in ascending order, then
    // removes them; growing appends default elements, each filled by actionOnNewElement(T&) first.
    template <class T, class OnNew, class OnRemoved>
    static void ResizeWithActions(std::vector<T>& list, int32_t size, OnNew&& actionOnNewElement,
                                  OnRemoved&& actionOnRemovedElement) {
        CheckSize(size);
        const int32_t count = Count(list);
        if (size < count) {
            for (int32_t i = size; i < count; ++i) actionOnRemovedElement(i);
            list.erase(list.begin() + size, list.begin() + count);
        } else if (size > count) {
            if (list.capacity() < static_cast<size_t>(size)) list.reserve(static_cast<size_t>(size));
            for (int32_t i = count; i < size; ++i) {
                T element{};
                actionOnNewElement(element);
                list.push_back(std::move(element));
            }
        }
    }

    template <class T>
    static void Swap(std::vector<T>& list, int32_t indexA, int32_t indexB) {
        CheckIndex(list, indexA);
        CheckIndex(list, indexB);
        std::swap(list[static_cast<size_t>(indexA)], list[static_cast<size_t>(indexB)]);
    }

    template <class T>
    static T& GetLast(std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range("GetLast on an empty list");
        return list.back();
    }
    template <class T>
    static const T& GetLast(const std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range("GetLast on an empty list");
        return list.back();
    }

    // The element at draw(0, count).
    template <class T, class Draw>
    static T& GetRandom(std::vector<T>& list, Draw&& draw) {
        if (list.empty()) throw std::out_of_range("GetRandom on an empty list");
        return list[static_cast<size_t>(CheckedDraw(draw, Count(list)))];
    }
    // Picks as GetRandom, then removes the first element equal to the pick.
    template <class T, class Draw>
    static T PopRandom(std::vector<T>& list, Draw&& draw) {
        if (list.empty()) throw std::out_of_range("PopRandom on an empty list");
        T pick = GetRandom(list, draw);
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (*it == pick) {
                list.erase(it);
                break;
            }
        }
        return pick;
    }
    template <class T>
    static T& GetRandom(std::vector<T>& list) {
        return GetRandom(list, &Random::Draw);
    }
    template <class T>
    static T PopRandom(std::vector<T>& list) {
        return PopRandom(list, &Random::Draw);
    }

    // Whether the list holds at least one of the items (false for no items).
    template <class T>
    static bool Contains(const std::vector<T>& list, std::type_identity_t<std::span<const T>> items) {
        for (const T& item : items)
            if (ContainsItem(list, item)) return true;
        return false;
    }
    // Whether the list holds every item (true for no items).
    template <class T>
    static bool ContainsAll(const std::vector<T>& list, std::type_identity_t<std::span<const T>> items) {
        for (const T& item : items)
            if (!ContainsItem(list, item)) return false;
        return true;
    }

private:
    template <class T>
    static int32_t Count(const std::vector<T>& list) {
        return static_cast<int32_t>(list.size());
    }
    template <class T>
    static bool ContainsItem(const std::vector<T>& list, const T& item) {
        for (const T& e : list)
            if (e == item) return true;
        return false;
    }
    template <class T>
    static void CheckIndex(const std::vector<T>& list, int32_t index) {
        if (index < 0 || static_cast<size_t>(index) >= list.size())
            throw std::out_of_range("List index " + std::to_string(index) + " outside 0.." +
                                    std::to_string(Count(list) - 1));
    }
    static void CheckSize(int32_t size) {
        if (size < 0) throw std::out_of_range("Resize to a negative size " + std::to_string(size));
    }
    // A draw outside 0 .. count - 1 would index out of the list: refuse it rather than trust the source.
    template <class Draw>
    static int32_t CheckedDraw(Draw& draw, int32_t count) {
        const int32_t j = static_cast<int32_t>(draw(0, count));
        if (j < 0 || j >= count)
            throw std::out_of_range("Random draw " + std::to_string(j) + " outside 0.." +
                                    std::to_string(count - 1));
        return j;
    }
};

}  // namespace CobbalEngine
