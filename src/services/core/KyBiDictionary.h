// KyBiDictionary<TKey, TValue>: a dictionary (the object itself is the forward map, key -> value) with its
// inverse map (value -> key) kept in step. A duplicate key or value is refused with std::invalid_argument
// and changes neither map. ServiceExtension<T>: a plain object that belongs to an owner T and can be started.
#pragma once

#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace Kyr::Mobile::Services {

template <class TKey, class TValue>
class KyBiDictionary : public std::unordered_map<TKey, TValue> {
public:
    using Forward = std::unordered_map<TKey, TValue>;
    using Inverse = std::unordered_map<TValue, TKey>;

    Forward& KeyValue() { return *this; }
    const Forward& KeyValue() const { return *this; }
    const Inverse& ValueKey() const { return inverse_; }

    void Add(const TKey& key, const TValue& value) {
        if (Forward::contains(key)) throw std::invalid_argument("KyBiDictionary: the key is already present");
        if (inverse_.contains(value))
            throw std::invalid_argument("KyBiDictionary: the value is already present");
        Forward::emplace(key, value);
        inverse_.emplace(value, key);
    }
    void Clear() {
        inverse_.clear();
        Forward::clear();
    }
    bool Contains(const std::pair<TKey, TValue>& pair) const {
        auto it = Forward::find(pair.first);
        return it != Forward::end() && it->second == pair.second;
    }
    // Only a pair that is present is removed: removing a key and a value that belong to different pairs
    // would leave each map with an entry the other lacks.
    bool Remove(const std::pair<TKey, TValue>& pair) {
        if (!Contains(pair)) return false;
        Forward::erase(pair.first);
        inverse_.erase(pair.second);
        return true;
    }
    bool Remove(const TKey& key) {
        auto it = Forward::find(key);
        if (it == Forward::end()) return false;
        const bool inverse = inverse_.erase(it->second) > 0;
        Forward::erase(it);
        return inverse;
    }
    bool RemoveByValue(const TValue& value) {
        auto it = inverse_.find(value);
        if (it == inverse_.end()) return false;
        const bool forward = Forward::erase(it->second) > 0;
        inverse_.erase(it);
        return forward;
    }
    bool TryGetKey(const TValue& value, TKey& key) const {
        auto it = inverse_.find(value);
        if (it == inverse_.end()) return false;
        key = it->second;
        return true;
    }

private:
    Inverse inverse_;
};

template <class T>
class ServiceExtension {
public:
    explicit ServiceExtension(T owner) : Owner(std::move(owner)) {}
    virtual ~ServiceExtension() = default;
    virtual void Start() {}

    T Owner;
};

}  // namespace Kyr::Mobile::Services
