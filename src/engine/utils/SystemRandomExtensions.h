// SystemRandomExtensions: ordered ranges, shuffling and complete save and restore for code that owns its
// own generator object, separate from the engine's global one. The generator object is the standard
// library's Mersenne Twister; the draws below are our own, so sequences do not depend on the library's
// distributions. A generator belongs to its owner and is not shared between threads.
#pragma once

#include <cstdint>
#include <random>
#include <ranges>
#include <utility>

#include "engine/utils/RandomState.h"

namespace CobbalEngine {

using SystemRandom = std::mt19937;

struct SystemRandomExtensions {
    // From the smaller to the larger value, the larger excluded; the arguments may come in either order.
    // Equal bounds give that value.
    static int32_t Range(SystemRandom& random, int32_t minValue, int32_t maxValue);
    // lo + (hi - lo) * d with d = NextDouble rounded to float.
    static float Range(SystemRandom& random, float minValue, float maxValue);

    // In place: while n > 1, k = Next(0, n), n = n - 1, exchange n and k. Arrays of 0 or 1 elements draw
    // nothing.
    template <std::ranges::random_access_range Array>
    static void Shuffle(SystemRandom& random, Array&& array) {
        auto first = std::ranges::begin(array);
        int32_t n = static_cast<int32_t>(std::ranges::size(array));
        while (n > 1) {
            const int32_t k = Next(random, 0, n);
            --n;
            std::ranges::iter_swap(first + n, first + k);
        }
    }

    // The generator's complete state; Restore of it gives a generator whose draws continue identically.
    static RandomState Save(const SystemRandom& random);
    // Throws std::invalid_argument when the bytes are not a saved generator.
    static SystemRandom Restore(const RandomState& state);

    // The generator's own draws: an unbiased integer from minValue inclusive to maxValue exclusive
    // (minValue when the range is empty), and a double in 0 (inclusive) to 1 (exclusive) of 53 random bits.
    static int32_t Next(SystemRandom& random, int32_t minValue, int32_t maxValue);
    static double NextDouble(SystemRandom& random);
};

}  // namespace CobbalEngine
