// PNG files as they come in bundles or from disk: decoding must never crash or take memory beyond the cap on
// a side, and a decoded picture encodes and decodes back to the same pixels.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "rendering/PngCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto decoded = rt::PngCodec::Decode(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!decoded) return 0;
    if (decoded->width < 1 || decoded->height < 1 || decoded->width > rt::PngCodec::kMaxDecodedSide ||
        decoded->height > rt::PngCodec::kMaxDecodedSide)
        __builtin_trap();
    auto bytes = rt::PngCodec::Encode(*decoded);
    if (!bytes) __builtin_trap();
    auto again = rt::PngCodec::Decode(*bytes);
    if (!again || again->pixels != decoded->pixels) __builtin_trap();
    return 0;
}
