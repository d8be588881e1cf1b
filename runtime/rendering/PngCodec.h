// PngCodec: PNG files to and from pixels, through libpng. Decoding refuses pictures beyond kMaxDecodedSide on a
// side, before any pixel memory is taken (a small file can declare a huge picture); every palette, grey and
// 16-bit format comes out as 8-bit RGBA.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "PixelImage.h"

namespace rt {

class PngCodec {
public:
    // The largest side the client draws: 64 MiB of pixels at most per decoded picture.
    static constexpr int kMaxDecodedSide = 4096;

    // Empty, with the reason in error, for bytes that are not a whole, decodable PNG.
    static std::optional<PixelImage> Decode(std::string_view bytes, std::string* error = nullptr);
    // Empty for an empty image or an encoder failure.
    static std::optional<std::string> Encode(const PixelImage& image);
    // Writes the image as a PNG file; false (and an error line) when it cannot.
    static bool WriteFile(const PixelImage& image, const std::string& path);
};

}  // namespace rt
