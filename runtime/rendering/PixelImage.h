// PixelImage: pixels as the drawing backend and the PNG codec hold them: 8-bit RGBA, one uint32_t per pixel
// with the bytes in R, G, B, A order in memory, top row first.
#pragma once

#include <cstdint>
#include <vector>

#include "Color.h"

namespace rt {

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    // Names these pixels for as long as they stay unchanged (0: not named); new pixels, a new id.
    uint64_t id = 0;

    PixelImage() = default;
    PixelImage(int w, int h, uint32_t fill = 0)
        : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h), fill) {}

    static uint64_t NextId() {
        static uint64_t next = 0;
        return ++next;
    }

    bool Empty() const { return pixels.empty(); }

    static uint32_t Pack(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
        const uint8_t bytes[4] = {r, g, b, a};
        uint32_t v;
        __builtin_memcpy(&v, bytes, 4);
        return v;
    }
    static uint32_t Pack(Color c) {
        auto to8 = [](float f) {
            f = f < 0 ? 0 : (f > 1 ? 1 : f);
            return static_cast<uint8_t>(f * 255.0f + 0.5f);
        };
        return Pack(to8(c.r), to8(c.g), to8(c.b), to8(c.a));
    }
    static Color Unpack(uint32_t v) {
        uint8_t b[4];
        __builtin_memcpy(b, &v, 4);
        return {b[0] / 255.0f, b[1] / 255.0f, b[2] / 255.0f, b[3] / 255.0f};
    }
    // (x, y) from the top-left corner; outside: clear.
    uint32_t At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        return pixels[static_cast<size_t>(y) * width + x];
    }
};

}  // namespace rt
