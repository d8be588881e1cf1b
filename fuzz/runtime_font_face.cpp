// A font file as the text renderer opens it (the default font may be replaced through $VANTOR_FONT): any
// bytes as the regular and the bold face, then the metrics and pictures of a few characters at a few sizes.
// A picture's coverage always holds its width times its height.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "Log.h"
#include "ui/FontFace.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rt::Log::SetConsole(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("fuzz-font-" + std::to_string(::getpid()) + ".ttf"))
            .string();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    std::string error;
    auto face = rt::FontFace::Open(path, path, &error);
    if (!face) return 0;
    for (char32_t c : {U'A', U'g', U' ', U'\u00e9', U'\u4e2d', U'\U0001F600'}) {
        for (int pixels : {1, 12, 64}) {
            (void)face->Advance(c, static_cast<float>(pixels), pixels == 12);
            if (const rt::GlyphBitmap* glyph = face->Glyph(c, pixels, pixels == 64))
                if (glyph->coverage.size() !=
                    static_cast<size_t>(glyph->width) * static_cast<size_t>(glyph->height))
                    __builtin_trap();
        }
    }
    (void)face->Ascent(16);
    return 0;
}
