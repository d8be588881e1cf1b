// Test helpers over the declared fields of any record or message: fill every field with distinct values,
// find the top-level array fields, and reset the fields after a given one to their defaults.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "net/core/KyFields.h"

namespace NetTestKit {

using namespace Kyr::Mobile::Core;

enum class Fill {
    Typical,   // distinct small values, arrays of two elements (or their cap when smaller)
    AtCap,     // top-level arrays exactly at their cap
    Extremes,  // largest and smallest numbers, long texts, one-element arrays
    OverCap,   // like Typical, with the target top-level array one element over its cap
};

// Sets every field of a record; top-level arrays are numbered in visit order from 0.
class FieldFiller {
public:
    FieldFiller(Fill mode, int targetArray = -1, uint32_t seed = 1)
        : mode_(mode), target_(targetArray), n_(seed) {}

    template <class T>
    void operator()(const char*, T& value) {
        Set(value);
    }
    template <class T, class W>
    void operator()(const char*, T& value, As<W>) {
        W wire = mode_ == Fill::Extremes ? std::numeric_limits<W>::max() : static_cast<W>(Next() % 100);
        value = static_cast<T>(wire);
    }
    template <class T>
    void operator()(const char*, std::vector<T>& values, uint32_t cap) {
        size_t size;
        int ordinal = depth_ == 0 ? arrays_++ : -1;
        if (depth_ > 0)
            size = std::min<size_t>(cap, 2);
        else if (mode_ == Fill::AtCap)
            size = cap;
        else if (mode_ == Fill::OverCap && ordinal == target_)
            size = size_t{cap} + 1;
        else if (mode_ == Fill::Extremes)
            size = std::min<size_t>(cap, 1);
        else
            size = std::min<size_t>(cap, 2);
        values.assign(size, T{});
        ++depth_;
        for (T& value : values) Set(value);
        --depth_;
    }

    int Arrays() const { return arrays_; }

private:
    uint32_t Next() { return n_++; }

    template <class T>
    void Set(T& value) {
        uint32_t n = Next();
        bool extreme = mode_ == Fill::Extremes;
        if constexpr (std::is_same_v<T, bool>) {
            value = extreme || n % 2 == 1;
        } else if constexpr (std::is_same_v<T, std::string>) {
            value = extreme ? std::string(1000, 'x') + "\xE2\x82\xAC" : "s" + std::to_string(n) + "\xC3\xA9";
        } else if constexpr (std::is_enum_v<T>) {
            using U = std::underlying_type_t<T>;
            value = static_cast<T>(extreme ? std::numeric_limits<U>::max() : static_cast<U>(n % 10));
        } else if constexpr (std::is_floating_point_v<T>) {
            value = extreme ? std::numeric_limits<T>::max() : static_cast<T>(n) + T(0.5);
        } else if constexpr (std::is_integral_v<T>) {
            if (extreme) {
                value = n % 2 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
            } else {
                // Bytes that differ, so a byte-order mistake shows; negative values for signed types.
                uint64_t pattern = 0x0102030405060708ull + n * 0x0101010101010101ull;
                value = static_cast<T>(std::is_signed_v<T> && n % 2 ? ~pattern : pattern);
            }
        } else if constexpr (KyRecord<T>) {
            ++depth_;
            value.Fields(*this);
            --depth_;
        }
    }

    Fill mode_;
    int target_;
    uint32_t n_;
    int arrays_ = 0;
    int depth_ = 0;
};

// Names of the top-level array fields, in visit order.
class ArrayFieldNames {
public:
    template <class T, class... Rest>
    void operator()(const char*, T&, Rest&&...) {}
    template <class T>
    void operator()(const char* name, std::vector<T>&, uint32_t cap) {
        names.push_back(name);
        caps.push_back(cap);
    }
    std::vector<std::string> names;
    std::vector<uint32_t> caps;
};

// From the given top-level array on, every field goes back to its default: what a reader leaves when that
// array's count is over its cap.
class ResetFrom {
public:
    explicit ResetFrom(int targetArray) : target_(targetArray) {}

    template <class T>
    void operator()(const char*, T& value) {
        if (reached_) value = T{};
    }
    template <class T, class W>
    void operator()(const char*, T& value, As<W>) {
        if (reached_) value = T{};
    }
    template <class T>
    void operator()(const char*, std::vector<T>& values, uint32_t) {
        if (arrays_++ == target_) reached_ = true;
        if (reached_) values.clear();
    }

private:
    int target_;
    int arrays_ = 0;
    bool reached_ = false;
};

template <class T>
T Filled(Fill mode, int targetArray = -1) {
    T value{};
    FieldFiller filler(mode, targetArray);
    value.Fields(filler);
    return value;
}

template <class T>
ArrayFieldNames ArraysOf() {
    T value{};
    ArrayFieldNames names;
    value.Fields(names);
    return names;
}

}  // namespace NetTestKit
