// What decoding a message or record came to. Decoding stops at the first problem; the fields read before it
// keep their values and every later field keeps its default.
#pragma once

#include <cstdint>
#include <string>

namespace Kyr::Mobile::Core {

enum class ReadStatus : uint8_t {
    Ok,
    Truncated,  // the bytes ended inside a field
    OverCap,    // an array or byte block announced more elements than its cap allows
};

struct ReadResult {
    ReadStatus status = ReadStatus::Ok;
    std::string field;   // where decoding stopped, as a path ("decks[2].cardIds"); empty when Ok
    uint32_t count = 0;  // OverCap: the count received
    uint32_t cap = 0;    // OverCap: the field's cap

    bool Ok() const { return status == ReadStatus::Ok; }
    explicit operator bool() const { return Ok(); }
    // "ok", "truncated at cards[3].isNew", "count 9 over cap 8 at decks[0].cardIds".
    std::string ToString() const;
};

}  // namespace Kyr::Mobile::Core
