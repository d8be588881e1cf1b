/*
 * Draws from, saves and restores a generator that the caller owns. Both Range overloads put their
 * bounds in order and then rely on Next or NextDouble, which take 32-bit words straight from the
 * generator. Save writes a tag followed by the library's text form of the state, and Restore
 * expects that same layout.
 */
#include "engine/utils/SystemRandomExtensions.h"

#include <algorithm>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace CobbalEngine {
namespace {

// Identifies the generator kind, so that a state of something else is refused.
constexpr std::string_view kStateTag = "mt19937\n";

}  // namespace

int32_t SystemRandomExtensions::Range(SystemRandom& random, int32_t minValue, int32_t maxValue) {
    return Next(random, std::min(minValue, maxValue), std::max(minValue, maxValue));
}

float SystemRandomExtensions::Range(SystemRandom& random, float minValue, float maxValue) {
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    // Unlike the integer overload, this can return hi, since a double just below 1 may round to
    // 1.0f.
    return lo + (hi - lo) * static_cast<float>(NextDouble(random));
}

int32_t SystemRandomExtensions::Next(SystemRandom& random, int32_t minValue, int32_t maxValue) {
    if (maxValue <= minValue) return minValue;
    // The subtraction needs 64 bits: the full int32_t span is 4294967295, which fits uint32_t but
    // would overflow int32_t.
    const uint32_t range = static_cast<uint32_t>(static_cast<int64_t>(maxValue) - minValue);
    // Multiply-and-shift with rejection of the few low products that would bias the result.
    uint64_t product = static_cast<uint64_t>(static_cast<uint32_t>(random())) * range;
    if (static_cast<uint32_t>(product) < range) {
        // Unsigned wraparound makes this 2^32 mod range. For range 10 it is 6, so products whose
        // low half is 0 to 5 are redrawn, leaving 429496729 draws for each result.
        const uint32_t threshold = (0u - range) % range;
        while (static_cast<uint32_t>(product) < threshold)
            product = static_cast<uint64_t>(static_cast<uint32_t>(random())) * range;
    }
    return static_cast<int32_t>(static_cast<int64_t>(minValue) + static_cast<int64_t>(product >> 32));
}

double SystemRandomExtensions::NextDouble(SystemRandom& random) {
    const uint64_t high = static_cast<uint32_t>(random()) >> 5;  // 27 bits
    const uint64_t low = static_cast<uint32_t>(random()) >> 6;   // 26 bits
    // The two parts form a 53-bit integer, which a double holds exactly, and dividing by 2^53
    // keeps the result below 1.
    return static_cast<double>((high << 26) | low) * (1.0 / 9007199254740992.0);
}

RandomState SystemRandomExtensions::Save(const SystemRandom& random) {
    std::ostringstream out;
    // The classic locale keeps digit grouping out of the numbers whatever the global locale is;
    // Restore reads with the same one.
    out.imbue(std::locale::classic());
    out << kStateTag << random;
    const std::string text = std::move(out).str();
    return RandomState(std::vector<uint8_t>(text.begin(), text.end()));
}

SystemRandom SystemRandomExtensions::Restore(const RandomState& state) {
    const std::string_view text(reinterpret_cast<const char*>(state.m_state.data()), state.m_state.size());
    if (!text.starts_with(kStateTag)) throw std::invalid_argument("RandomState does not hold a generator");
    std::istringstream in(std::string(text.substr(kStateTag.size())));
    in.imbue(std::locale::classic());
    SystemRandom random;
    in >> random;
    // Only whitespace may follow the state, so a valid start with other text after it is refused.
    if (in.fail() || !(in >> std::ws).eof())
        throw std::invalid_argument("RandomState holds an unreadable generator state");
    return random;
}

}  // namespace CobbalEngine
