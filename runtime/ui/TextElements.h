// The parsed form of a text: its elements (characters, inline sprites, line breaks) each with the style
// the rich-text tags gave it, and how they were laid out in lines. Passive records shared by the parser,
// the layout and the text components.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Color.h"

namespace rt {

struct TextStyle {
    float size = 14;
    Color color = Color::White();
    // Set when the colour is the base colour (no <color> tag around it), so that it can follow a change of
    // the component's colour without a new parse; alphaOverride is an <alpha> tag's value over it (or < 0).
    bool baseColor = false;
    float alphaOverride = -1;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
};

struct TextElement {
    enum class Kind : uint8_t { Character, Sprite, LineBreak };
    Kind kind = Kind::Character;
    char32_t codepoint = 0;  // characters
    TextStyle style;
    // Inline sprites: the name and index in the sprite asset found for it, and width over height.
    std::string spriteName;
    int spriteIndex = -1;
    float spriteAspect = 1;

    bool IsSpace() const {
        return kind == Kind::Character && (codepoint == ' ' || codepoint == '\t' || codepoint == 0x3000);
    }
};

struct ParsedText {
    std::vector<TextElement> elements;
    // The characters without tags (sprites and line breaks left out), UTF-8.
    std::string plainText;
    int characterCount = 0;
    int spriteCount = 0;
    // Names (or "#index") of <sprite> tags that named no sprite.
    std::vector<std::string> missingSprites;
};

struct TextLine {
    int firstElement = 0;
    int elementCount = 0;
    float width = 0;  // trailing spaces not counted
    float height = 0;
};

struct TextLayoutResult {
    float width = 0;   // the widest line
    float height = 0;  // every line, with the spacing between them
    std::vector<TextLine> lines;
    // A word wider than the room left on its line was split between its characters.
    bool brokeWord = false;
    int LineCount() const { return static_cast<int>(lines.size()); }
};

}  // namespace rt
