// Rich texts from arbitrary bytes (localised texts arrive in downloaded content): parsing the tags and
// laying the result out, wrapped and not, must never crash or hang, and the layout must stay finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "rendering/Texture2D.h"
#include "ui/RichTextParser.h"
#include "ui/TextLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    rt::RichTextParser::Options options;
    options.base.size = 24;
    options.findSprite = [](std::string_view asset, std::string_view name,
                            int index) -> std::optional<rt::InlineSpriteInfo> {
        if (name == "coin" || index == 1) return rt::InlineSpriteInfo{"coin", 0, 1.5f};
        return std::nullopt;
    };
    for (bool legacy : {false, true}) {
        options.legacy = legacy;
        rt::ParsedText parsed = rt::RichTextParser::Parse(text, options);
        rt::TextMetrics metrics;
        for (float wrap : {0.0f, 1.0f, 100.0f}) {
            rt::TextLayoutResult layout = rt::TextLayout::Layout(parsed, metrics, wrap);
            if (!std::isfinite(layout.width) || !std::isfinite(layout.height)) std::abort();
        }
    }
    // The same bytes as a picture file: only a usable size is accepted.
    if (auto png = rt::Texture2D::ReadPngSize(text); png && (png->x < 1 || png->y < 1)) std::abort();
    return 0;
}
