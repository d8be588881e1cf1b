/*
 * Draws 128 random bits from a generator kept per thread, so callers need no lock.
 */
#include "cardmodel/UniqueIds.h"

#include <random>

namespace ProjectVantor::CardModel {

std::string NewGuidText() {
    thread_local std::mt19937_64 engine{std::random_device{}()};
    uint64_t high = engine();
    uint64_t low = engine();
    // Version 4 (random) with the standard variant bits.
    high = (high & ~0xF000ull) | 0x4000ull;
    low = (low & ~(0xC000ull << 48)) | (0x8000ull << 48);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text(32, '0');
    // Fills each half from its last digit backwards, which puts the version digit at text[12] and
    // the variant digit, one of 8, 9, a or b, at text[16].
    for (int i = 0; i < 16; ++i) {
        text[15 - i] = kHex[(high >> (4 * i)) & 0xF];
        text[31 - i] = kHex[(low >> (4 * i)) & 0xF];
    }
    return text;
}

}  // namespace ProjectVantor::CardModel
