// PointerMap: a hash map from object addresses to small values, in one flat array (open addressing, linear
// probing, a power-of-two size, deletion by shifting the run back). For tables that gain and lose entries
// with every object a scene or a clone makes, where a node per entry and a division per look-up cost more
// than the work itself. Null is not a key. Main thread only, as its users are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace rt {

template <class V>
class PointerMap {
public:
    struct Slot {
        const void* key = nullptr;
        V value{};
    };

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    // Room for `count` entries without growing.
    void reserve(size_t count) {
        size_t want = 16;
        while (want * 3 < count * 4 + 4) want *= 2;  // at most three quarters full
        if (want > slots_.size()) Rehash(want);
    }

    // The value of `key`, or null.
    V* find(const void* key) {
        if (size_ == 0) return nullptr;
        for (size_t i = Home(key);; i = (i + 1) & mask_) {
            Slot& s = slots_[i];
            if (s.key == key) return &s.value;
            if (!s.key) return nullptr;
        }
    }
    const V* find(const void* key) const { return const_cast<PointerMap*>(this)->find(key); }
    bool contains(const void* key) const { return find(key) != nullptr; }

    // Inserts (key, value) unless the key is there; true when it was inserted.
    bool insert(const void* key, V value) {
        if ((size_ + 1) * 4 > slots_.size() * 3) Rehash(slots_.empty() ? 16 : slots_.size() * 2);
        for (size_t i = Home(key);; i = (i + 1) & mask_) {
            Slot& s = slots_[i];
            if (s.key == key) return false;
            if (!s.key) {
                s.key = key;
                s.value = std::move(value);
                ++size_;
                return true;
            }
        }
    }
    // The value of `key`, inserted as V{} when missing.
    V& operator[](const void* key) {
        if (V* v = find(key)) return *v;
        insert(key, V{});
        return *find(key);
    }

    // Removes the key; true when it was there.
    bool erase(const void* key) {
        if (size_ == 0) return false;
        size_t i = Home(key);
        while (slots_[i].key != key) {
            if (!slots_[i].key) return false;
            i = (i + 1) & mask_;
        }
        // Later entries of the run move back into the hole unless their home lies between it and them.
        for (size_t j = (i + 1) & mask_;; j = (j + 1) & mask_) {
            Slot& next = slots_[j];
            if (!next.key) break;
            const size_t home = Home(next.key);
            if (((j - home) & mask_) >= ((j - i) & mask_)) {
                slots_[i] = std::move(next);
                i = j;
            }
        }
        slots_[i] = Slot{};
        --size_;
        return true;
    }

    void clear() {
        for (Slot& s : slots_) s = Slot{};
        size_ = 0;
    }

    // Every entry, in no particular order (null keys are empty slots): for (auto& s : map.slots()) if (s.key)
    const std::vector<Slot>& slots() const { return slots_; }

private:
    size_t Home(const void* key) const {
        // Fibonacci hashing of the address (its low bits are alignment): the top bits of the product.
        const uint64_t h = (reinterpret_cast<uintptr_t>(key) >> 3) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(h >> shift_);
    }
    void Rehash(size_t capacity) {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(capacity, Slot{});
        mask_ = capacity - 1;
        shift_ = 64;
        for (size_t c = capacity; c > 1; c >>= 1) --shift_;
        size_ = 0;
        for (Slot& s : old)
            if (s.key) insert(s.key, std::move(s.value));
    }

    std::vector<Slot> slots_;
    size_t size_ = 0;
    size_t mask_ = 0;
    int shift_ = 64;
};

}  // namespace rt
