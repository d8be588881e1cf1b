/*
 * Scans decoded code points once, left to right, keeping the current style in stacks and counters
 * while it emits elements. Parse decodes the UTF-8 and hands it to Parser::Run, which tries
 * ReadTag and then Apply at a '<'. ReadTag checks only the form of a tag; Apply checks its name
 * and value and changes the state. When either refuses, the '<' goes out as an ordinary character
 * and scanning resumes just after it. Each element carries a snapshot from Style(), so a tag
 * affects only what follows it.
 */
#include "RichTextParser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

namespace rt {
namespace {

constexpr size_t kMaxTagLength = 128;
constexpr size_t kMaxDepth = 64;

struct Tag {
    std::string name;  // lower case
    bool closing = false;
    bool hasValue = false;
    std::string value;
    std::vector<std::pair<std::string, std::string>> attributes;

    // The first of several attributes with the same key wins. Keys were lower-cased on reading, so
    // callers must pass lower-case ones.
    const std::string* Attribute(std::string_view key) const {
        for (auto& [k, v] : attributes)
            if (k == key) return &v;
        return nullptr;
    }
};

bool IsNameChar(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// Changes ASCII letters only, so <lowercase> and <uppercase> leave accented letters as they are.
char32_t Lower(char32_t c) {
    return c >= 'A' && c <= 'Z' ? c + 32 : c;
}
char32_t Upper(char32_t c) {
    return c >= 'a' && c <= 'z' ? c - 32 : c;
}

std::string ToUtf8(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) RichTextParser::AppendUtf8(out, c);
    return out;
}

// A value: quoted (single or double) or up to the next space. False when a quote is not closed.
bool ReadValue(std::u32string_view inner, size_t& i, std::string& out) {
    // Inside quotes a space belongs to the value, so name="gold coin" is read whole. A '<' or '>'
    // cannot occur even there, because ReadTag cuts the tag at the first one.
    if (i < inner.size() && (inner[i] == '"' || inner[i] == '\'')) {
        char32_t quote = inner[i++];
        size_t start = i;
        while (i < inner.size() && inner[i] != quote) ++i;
        if (i >= inner.size()) return false;
        out = ToUtf8(inner.substr(start, i - start));
        ++i;
        return true;
    }
    size_t start = i;
    while (i < inner.size() && inner[i] != ' ') ++i;
    out = ToUtf8(inner.substr(start, i - start));
    return true;
}

// The tag starting at s[at] == '<'; `end` is the index of its '>'.
std::optional<Tag> ReadTag(std::u32string_view s, size_t at, size_t& end) {
    // The extra 2 covers the '<' and the '>': with at = 0 the last index tried is 129, which
    // leaves 128 characters between them.
    size_t limit = std::min(s.size(), at + kMaxTagLength + 2);
    size_t gt = at + 1;
    while (gt < limit && s[gt] != '>' && s[gt] != '<') ++gt;
    // Meeting another '<' first makes this one plain text: in "a < b <i>" the first is refused and
    // the second gets its own try.
    if (gt >= limit || s[gt] != '>') return std::nullopt;
    std::u32string_view inner = s.substr(at + 1, gt - at - 1);
    Tag tag;
    size_t i = 0;
    if (i < inner.size() && inner[i] == '/') {
        tag.closing = true;
        ++i;
    }
    size_t nameStart = i;
    while (i < inner.size() && IsNameChar(inner[i])) tag.name.push_back(static_cast<char>(Lower(inner[i++])));
    if (i == nameStart) return std::nullopt;
    if (i < inner.size() && inner[i] == '=') {
        ++i;
        tag.hasValue = true;
        if (!ReadValue(inner, i, tag.value)) return std::nullopt;
    }
    while (i < inner.size()) {
        if (inner[i] == ' ') {
            ++i;
            continue;
        }
        std::string key;
        while (i < inner.size() && IsNameChar(inner[i])) key.push_back(static_cast<char>(Lower(inner[i++])));
        // Everything after the name must be key=value; a bare word, or the slash of <br/>, turns
        // the whole tag into text.
        if (key.empty() || i >= inner.size() || inner[i] != '=') return std::nullopt;
        ++i;
        std::string value;
        if (!ReadValue(inner, i, value)) return std::nullopt;
        tag.attributes.emplace_back(std::move(key), std::move(value));
    }
    end = gt;
    return tag;
}

// The whole text must be a number, so "12x" fails the ptr test. from_chars can also read "nan",
// which v == v filters out because std::clamp in Size would let it through.
std::optional<float> ParseNumber(std::string_view text) {
    float v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || ptr != text.data() + text.size() || !(v == v)) return std::nullopt;
    return v;
}

// Negative or too large values give no result, which leaves -1 free to mean "no index" in Sprite.
std::optional<int> ParseIndex(std::string_view text) {
    int v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || ptr != text.data() + text.size() || v < 0) return std::nullopt;
    return v;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The state of one Parse call. The constructor gives each stack a base entry that Pop never
// removes, so back() is valid at any time. options is held by reference and must outlive the
// parser.
struct Parser {
    const RichTextParser::Options& options;
    ParsedText out;
    struct ColorEntry {
        Color color;
        bool base = false;
        float alphaOverride = -1;
    };
    std::vector<ColorEntry> colors;
    std::vector<float> sizes;
    std::vector<int> cases;  // 0 none, 1 upper, 2 lower
    // Counters rather than flags, so that in <b>a<b>b</b>c</b> the c is still bold.
    int bold = 0, italic = 0, underline = 0, strike = 0;
    bool noparse = false;

    explicit Parser(const RichTextParser::Options& o) : options(o) {
        colors.push_back({o.base.color, true, -1});
        sizes.push_back(o.base.size);
        cases.push_back(0);
    }

    // The base flags are or-ed in, so </b> cannot switch off a bold that comes from options.base.
    TextStyle Style() const {
        TextStyle s = options.base;
        s.color = colors.back().color;
        s.baseColor = colors.back().base;
        s.alphaOverride = colors.back().alphaOverride;
        s.size = sizes.back();
        s.bold = options.base.bold || bold > 0;
        s.italic = options.base.italic || italic > 0;
        s.underline = options.base.underline || underline > 0;
        s.strikethrough = options.base.strikethrough || strike > 0;
        return s;
    }

    // Case is mapped before both outputs, so plainText holds the changed letter too. Only this
    // method raises characterCount; line breaks and sprites do not count.
    void Character(char32_t c) {
        if (cases.back() == 1) c = Upper(c);
        if (cases.back() == 2) c = Lower(c);
        TextElement e;
        e.codepoint = c;
        e.style = Style();
        out.elements.push_back(std::move(e));
        RichTextParser::AppendUtf8(out.plainText, c);
        ++out.characterCount;
    }

    void LineBreak() {
        TextElement e;
        e.kind = TextElement::Kind::LineBreak;
        e.style = Style();
        out.elements.push_back(std::move(e));
        out.plainText.push_back('\n');
    }

    template <class T>
    static void Push(std::vector<T>& stack, T value) {
        if (stack.size() < kMaxDepth) stack.push_back(value);
    }
    template <class T>
    static void Pop(std::vector<T>& stack) {
        // A closing tag without an opener finds only the base entry and changes nothing, yet Apply
        // still consumes it.
        if (stack.size() > 1) stack.pop_back();
    }

    // A tag value is an index if it parses as one, otherwise an asset name: <sprite=3> asks for
    // index 3 with no asset named, <sprite="icons" index=3> for index 3 in icons. An index
    // attribute overrides the value. An asset alone names no sprite, so that tag stays text.
    bool Sprite(const Tag& tag) {
        std::string asset, name;
        int index = -1;
        if (tag.hasValue) {
            if (auto i = ParseIndex(tag.value))
                index = *i;
            else
                asset = tag.value;
        }
        if (const std::string* n = tag.Attribute("name")) name = *n;
        if (const std::string* i = tag.Attribute("index")) {
            auto parsed = ParseIndex(*i);
            if (!parsed) return false;
            index = *parsed;
        }
        if (name.empty() && index < 0) return false;
        std::optional<InlineSpriteInfo> found;
        if (options.findSprite) found = options.findSprite(asset, name, index);
        // A failed lookup is recorded by name, or as "#3" for index 3, and the tag is still
        // consumed. An unset findSprite ends up here too.
        if (!found) {
            out.missingSprites.push_back(!name.empty() ? name : "#" + std::to_string(index));
            return true;
        }
        TextElement e;
        e.kind = TextElement::Kind::Sprite;
        e.style = Style();
        e.spriteName = found->name;
        e.spriteIndex = found->index;
        e.spriteAspect = found->aspect > 0 ? found->aspect : 1;
        out.elements.push_back(std::move(e));
        ++out.spriteCount;
        return true;
    }

    // With a base of 20 and a current size of 30, 50% gives 10, 1.5em gives 30, 24px and 24 give
    // 24, and +4 gives 34. Percent and em refer to the base size, so nested percentages do not
    // multiply; only a signed value builds on the enclosing size.
    bool Size(const Tag& tag) {
        std::string_view v = tag.value;
        if (v.empty()) return false;
        float current = sizes.back(), base = options.base.size;
        std::optional<float> size;
        if (v.back() == '%') {
            if (auto n = ParseNumber(v.substr(0, v.size() - 1))) size = base * *n / 100;
        } else if (v.size() > 2 && v.substr(v.size() - 2) == "em") {
            if (auto n = ParseNumber(v.substr(0, v.size() - 2))) size = base * *n;
        } else if (v.size() > 2 && v.substr(v.size() - 2) == "px") {
            size = ParseNumber(v.substr(0, v.size() - 2));
        } else if (v.front() == '+' || v.front() == '-') {
            // The sign is cut off first because from_chars refuses a leading plus.
            if (auto n = ParseNumber(v.substr(1))) size = current + (v.front() == '+' ? *n : -*n);
        } else {
            size = ParseNumber(v);
        }
        if (!size) return false;
        Push(sizes, std::clamp(*size, 0.0f, 10000.0f));
        return true;
    }

    // True when the tag was understood (and so is not text).
    bool Apply(const Tag& tag) {
        // A refusal must come before any change of state, because Run then emits the tag's
        // characters as text.
        const std::string& n = tag.name;
        if (options.legacy) {
            if (!IsOneOf(n, {"b", "i", "size", "color", "material"})) return false;
        }
        // Values and attributes of a closing tag are ignored. </br>, </sprite> and a stray
        // </noparse> are not known here and stay as text.
        if (tag.closing) {
            if (n == "b")
                bold = std::max(0, bold - 1);
            else if (n == "i")
                italic = std::max(0, italic - 1);
            else if (n == "u")
                underline = std::max(0, underline - 1);
            else if (n == "s")
                strike = std::max(0, strike - 1);
            else if (n == "color")
                Pop(colors);
            else if (n == "size")
                Pop(sizes);
            else if (n == "uppercase" || n == "allcaps" || n == "lowercase")
                Pop(cases);
            else if (!IsOneOf(n, {"material", "align", "font", "link", "mark", "nobr", "voffset", "cspace",
                                  "mspace", "indent", "line-height", "margin", "rotate", "sup", "sub",
                                  "smallcaps", "style", "width", "alpha"}))
                return false;
            return true;
        }
        if (n == "b")
            ++bold;
        else if (n == "i")
            ++italic;
        else if (n == "u")
            ++underline;
        else if (n == "s")
            ++strike;
        else if (n == "br")
            LineBreak();
        else if (n == "noparse")
            noparse = true;
        else if (n == "uppercase" || n == "allcaps")
            Push(cases, 1);
        else if (n == "lowercase")
            Push(cases, 2);
        else if (n == "color") {
            auto c = RichTextParser::ParseColor(tag.value);
            if (!c) return false;
            // The new entry has no alpha override, so an earlier <alpha> is suspended until this
            // colour closes.
            Push(colors, ColorEntry{*c});
        } else if (n == "alpha") {
            const std::string& v = tag.value;
            if (v.size() != 3 || v[0] != '#' || HexDigit(v[1]) < 0 || HexDigit(v[2]) < 0) return false;
            // Changes the top entry in place instead of pushing one, so the alpha ends with the
            // enclosing </color> and </alpha> restores nothing. #80 gives 8 * 16 + 0 = 128, and
            // 128 / 255 is about 0.5.
            colors.back().color.a = static_cast<float>(HexDigit(v[1]) * 16 + HexDigit(v[2])) / 255.0f;
            colors.back().alphaOverride = colors.back().color.a;
        } else if (n == "size") {
            return Size(tag);
        } else if (n == "sprite") {
            return Sprite(tag);
        } else if (!IsOneOf(n,
                            {"material", "align",     "font",   "link",        "mark",   "nobr",   "voffset",
                             "cspace",   "mspace",    "indent", "line-height", "margin", "rotate", "sup",
                             "sub",      "smallcaps", "style",  "width",       "space",  "pos",    "quad"})) {
            return false;
        }
        return true;
    }

    void Run(std::u32string_view s) {
        static constexpr std::u32string_view kEndNoparse = U"</noparse>";
        for (size_t i = 0; i < s.size(); ++i) {
            char32_t c = s[i];
            // In this mode only the end marker is looked for, in any letter case; other tags go
            // out as characters while line breaks still work. Without a marker it lasts to the end
            // of the text.
            if (noparse) {
                if (c == '<' && s.size() - i >= kEndNoparse.size()) {
                    bool match = true;
                    for (size_t k = 0; k < kEndNoparse.size() && match; ++k)
                        match = Lower(s[i + k]) == kEndNoparse[k];
                    if (match) {
                        noparse = false;
                        // Stops on the marker's last character; the loop's own ++i steps past it.
                        i += kEndNoparse.size() - 1;
                        continue;
                    }
                }
            } else if (c == '<' && options.richText) {
                size_t end = 0;
                if (auto tag = ReadTag(s, i, end); tag && Apply(*tag)) {
                    i = end;
                    continue;
                }
            }
            if (c == '\r') {
                // Skips the '\n' of a "\r\n" pair so that it makes one break, not two.
                if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
                LineBreak();
            } else if (c == '\n') {
                LineBreak();
            } else {
                Character(c);
            }
        }
    }
};

}  // namespace

// A bad sequence costs one byte and one U+FFFD, then decoding tries again at the next byte. E2 82
// 41 gives two U+FFFD and then 'A': the lead byte fails at 41, 82 cannot start a sequence, and 41
// is read afresh.
std::u32string RichTextParser::DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        auto b = static_cast<unsigned char>(text[i]);
        int length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead byte; each continuation byte then adds six. E2 82 AC
        // goes through 2 and 0x82 to 0x20AC.
        char32_t cp = length == 1 ? b : length == 2 ? (b & 0x1F) : length == 3 ? (b & 0x0F) : (b & 0x07);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            auto cont = static_cast<unsigned char>(text[i + k]);
            if ((cont & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (cont & 0x3F);
        }
        // Overlong forms, surrogates and values beyond Unicode are invalid.
        static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
        // kMin is indexed by length: C0 80 decodes to 0, below the 0x80 a two-byte form must
        // reach, and is refused.
        if (valid && (cp < kMin[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) valid = false;
        if (!valid) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += length;
    }
    return out;
}

// Expects a code point as DecodeUtf8 yields it and checks no range itself. 0xE9 takes the two-byte
// form: 0xC0 | 3 and 0x80 | 0x29 give C3 A9.
void RichTextParser::AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Names match in any letter case. Without a '#' only a listed name is accepted, so a bare FF0000
// fails.
std::optional<Color> RichTextParser::ParseColor(std::string_view v) {
    static constexpr std::pair<std::string_view, Color> kNames[] = {
        {"black", {0, 0, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"green", {0, 1, 0, 1}},
        {"orange", {1, 0.5f, 0, 1}},
        {"purple", {0.63f, 0.13f, 0.94f, 1}},
        {"red", {1, 0, 0, 1}},
        {"white", {1, 1, 1, 1}},
        {"yellow", {1, 1, 0, 1}},
    };
    if (v.empty()) return std::nullopt;
    if (v[0] != '#') {
        std::string lower(v);
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](char c) { return static_cast<char>(Lower(c)); });
        for (auto& [name, color] : kNames)
            if (name == lower) return color;
        return std::nullopt;
    }
    std::string_view hex = v.substr(1);
    // Checking every digit first means channel never computes with the -1 of HexDigit.
    for (char c : hex)
        if (HexDigit(c) < 0) return std::nullopt;
    auto channel = [&](size_t at, size_t digits) {
        // A single digit is doubled, since d * 17 equals d * 16 + d: F gives 255 and 8 gives 136,
        // the same as FF and 88.
        int value = digits == 1 ? HexDigit(hex[at]) * 17 : HexDigit(hex[at]) * 16 + HexDigit(hex[at + 1]);
        return static_cast<float>(value) / 255.0f;
    };
    switch (hex.size()) {
        case 3:
            return Color(channel(0, 1), channel(1, 1), channel(2, 1), 1);
        case 4:
            return Color(channel(0, 1), channel(1, 1), channel(2, 1), channel(3, 1));
        case 6:
            return Color(channel(0, 2), channel(2, 2), channel(4, 2), 1);
        case 8:
            return Color(channel(0, 2), channel(2, 2), channel(4, 2), channel(6, 2));
        default:
            return std::nullopt;
    }
}

ParsedText RichTextParser::Parse(std::string_view text, const Options& options) {
    Parser parser(options);
    parser.Run(DecodeUtf8(text));
    // The explicit move is needed because a member of a local object is copied by a plain return.
    return std::move(parser.out);
}

}  // namespace rt
