// RichTextParser: turns a text with rich-text tags into styled elements.
//
// Tags: <b> <i> <u> <s> (and their closing forms), <color=#RGB[A]|#RRGGBB[AA]|name> ... </color>,
// <alpha=#AA>, <size=N|N%|+N|-N> ... </size>, <br>, <noparse> ... </noparse>, <uppercase> / <lowercase>
// ... </...>, and inline sprites <sprite=N>, <sprite name=X>, <sprite="asset" name="X"> (other attributes
// ignored). Layout-only tags of the rich-text component (align, font, link, mark, nobr, voffset ...) are
// read and have no effect. Anything else, an unclosed '<' or a tag longer than 128 characters, stays as
// text. With legacy set (the plain text component) only b, i, size, color and material are tags. Invalid
// UTF-8 reads as U+FFFD. Nesting deeper than 64 keeps the innermost style it reached.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "TextElements.h"

namespace rt {

struct InlineSpriteInfo {
    std::string name;
    int index = -1;
    float aspect = 1;  // width over height
};

class RichTextParser {
public:
    // Looks an inline sprite up by asset name (empty: the text's own assets) and sprite name or index.
    using SpriteFinder = std::function<std::optional<InlineSpriteInfo>(std::string_view asset,
                                                                       std::string_view name, int index)>;

    struct Options {
        bool richText = true;
        bool legacy = false;
        TextStyle base;
        SpriteFinder findSprite;  // none: every sprite tag is missing
    };

    static ParsedText Parse(std::string_view text, const Options& options);
    // Decodes UTF-8, one code point per character, U+FFFD for every invalid sequence.
    static std::u32string DecodeUtf8(std::string_view text);
    static void AppendUtf8(std::string& out, char32_t codepoint);
    // A colour value of a tag ("#FF0000", "red"); empty when it is not one.
    static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace rt
