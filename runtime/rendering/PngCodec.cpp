/*
 * Turns PNG bytes into RGBA pixels and back through libpng's simplified png_image interface.
 * Decode reads the header first, checks the declared size, and only then makes the pixel buffer.
 * Encode works in memory, and WriteFile puts its result on disk, so no file is opened when
 * encoding fails.
 */
#include "PngCodec.h"

#include <cstring>
#include <fstream>

#include <fmt/format.h>
#include <png.h>

#include "Log.h"

namespace rt {

std::optional<PixelImage> PngCodec::Decode(std::string_view bytes, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<PixelImage> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    // libpng expects the struct zeroed with version set before the first call. A successful
    // begin_read makes it hold internal state, which is why each refusal after that point calls
    // png_image_free before returning.
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return fail(image.message[0] ? image.message : "not a PNG");
    if (image.width == 0 || image.height == 0) {
        png_image_free(&image);
        return fail(fmt::format("size {} x {} out of range", image.width, image.height));
    }
    if (image.width > static_cast<unsigned>(kMaxDecodedSide) || image.height > static_cast<unsigned>(kMaxDecodedSide)) {
        png_image_free(&image);
        return fail(fmt::format("size {} x {} is more than {} a side", image.width, image.height, kMaxDecodedSide));
    }
    // The format is set between the two read calls, since finish_read converts to whatever it
    // names. The row stride of 0 passed there means rows packed without padding, top row first.
    image.format = PNG_FORMAT_RGBA;
    PixelImage out(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) {
        std::string why = image.message[0] ? image.message : "decoding failed";
        png_image_free(&image);
        return fail(why);
    }
    return out;
}

std::optional<std::string> PngCodec::Encode(const PixelImage& pixels) {
    if (pixels.Empty()) return std::nullopt;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(pixels.width);
    image.height = static_cast<png_uint_32>(pixels.height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // This is a libpng macro that takes image and size by name, not by address. It runs the writer
    // without a buffer to learn the byte count, so the picture is compressed twice.
    if (!png_image_write_get_memory_size(image, size, 0, pixels.pixels.data(), 0, nullptr))
        return std::nullopt;
    std::string out(size, '\0');
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels.pixels.data(), 0, nullptr))
        return std::nullopt;
    // The second write stores the number of bytes it really used in size.
    out.resize(size);
    return out;
}

bool PngCodec::WriteFile(const PixelImage& image, const std::string& path) {
    auto bytes = Encode(image);
    if (!bytes) {
        Log::Error(fmt::format("PngCodec: could not encode a {} x {} picture", image.width, image.height));
        return false;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    // The flush pushes buffered bytes out here, so a late write error is still reported as false.
    if (!file.write(bytes->data(), static_cast<std::streamsize>(bytes->size())) || !file.flush()) {
        Log::Error(fmt::format("PngCodec: could not write '{}'", path));
        return false;
    }
    return true;
}

}  // namespace rt
