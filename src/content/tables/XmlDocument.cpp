#include "content/tables/XmlDocument.h"

#include <charconv>
#include <cstdint>

namespace {

class Parser {
public:
    Parser(std::string_view text, std::string& error) : s_(text), error_(error) {}

    std::optional<XmlElement> Document() {
        if (s_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
        if (!SkipMisc()) return std::nullopt;
        if (!Peek('<')) return Fail("no root element");
        XmlElement root;
        if (!Element(root, 1)) return std::nullopt;
        if (!SkipMisc()) return std::nullopt;
        if (pos_ != s_.size()) return Fail("content after the root element");
        return root;
    }

private:
    std::nullopt_t Fail(const std::string& what) {
        if (error_.empty()) error_ = "XML error at byte " + std::to_string(pos_) + ": " + what;
        return std::nullopt;
    }
    bool Failed(const std::string& what) {
        Fail(what);
        return false;
    }
    bool Peek(char c) const { return pos_ < s_.size() && s_[pos_] == c; }
    bool StartsWith(std::string_view prefix) const { return s_.substr(pos_, prefix.size()) == prefix; }
    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    void SkipSpace() {
        while (pos_ < s_.size() && IsSpace(s_[pos_])) ++pos_;
    }
    // Moves past the next occurrence of the terminator; false when there is none.
    bool SkipPast(std::string_view terminator) {
        size_t end = s_.find(terminator, pos_);
        if (end == std::string_view::npos) return false;
        pos_ = end + terminator.size();
        return true;
    }

    // White space, comments and processing instructions around the root.
    bool SkipMisc() {
        for (;;) {
            SkipSpace();
            if (StartsWith("<?")) {
                if (!SkipPast("?>")) return Failed("unterminated processing instruction");
            } else if (StartsWith("<!--")) {
                if (!SkipPast("-->")) return Failed("unterminated comment");
            } else if (StartsWith("<!")) {
                return Failed("document type declarations are not accepted");
            } else {
                return true;
            }
        }
    }

    static bool IsNameChar(char c, bool first) {
        auto u = static_cast<unsigned char>(c);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || u >= 0x80)
            return true;
        return !first && ((c >= '0' && c <= '9') || c == '-' || c == '.');
    }
    bool Name(std::string& out) {
        size_t start = pos_;
        while (pos_ < s_.size() && IsNameChar(s_[pos_], pos_ == start)) ++pos_;
        if (pos_ == start) return Failed("a name was expected");
        out.assign(s_.substr(start, pos_ - start));
        return true;
    }

    static void AppendUtf8(std::string& out, uint32_t cp) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }

    // At "&": decodes one reference into out.
    bool Reference(std::string& out) {
        size_t end = s_.find(';', pos_);
        if (end == std::string_view::npos || end - pos_ > 12) return Failed("unterminated entity reference");
        std::string_view ref = s_.substr(pos_ + 1, end - pos_ - 1);
        pos_ = end + 1;
        if (ref == "lt") return out.push_back('<'), true;
        if (ref == "gt") return out.push_back('>'), true;
        if (ref == "amp") return out.push_back('&'), true;
        if (ref == "quot") return out.push_back('"'), true;
        if (ref == "apos") return out.push_back('\''), true;
        if (ref.size() < 2 || ref[0] != '#') return Failed("unknown entity &" + std::string(ref) + ";");
        bool hex = ref[1] == 'x';
        std::string_view digits = ref.substr(hex ? 2 : 1);
        uint32_t cp = 0;
        auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), cp, hex ? 16 : 10);
        if (digits.empty() || ec != std::errc() || p != digits.data() + digits.size() || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return Failed("bad character reference &" + std::string(ref) + ";");
        AppendUtf8(out, cp);
        return true;
    }

    // Attributes are read for well-formedness and dropped.
    bool Attribute() {
        std::string name;
        if (!Name(name)) return false;
        SkipSpace();
        if (!Peek('=')) return Failed("'=' expected after attribute " + name);
        ++pos_;
        SkipSpace();
        if (!Peek('"') && !Peek('\'')) return Failed("quoted value expected for attribute " + name);
        char quote = s_[pos_++];
        size_t end = s_.find(quote, pos_);
        if (end == std::string_view::npos) return Failed("unterminated attribute value");
        if (s_.substr(pos_, end - pos_).find('<') != std::string_view::npos)
            return Failed("'<' inside an attribute value");
        pos_ = end + 1;
        return true;
    }

    bool Element(XmlElement& element, int depth) {
        if (depth > XmlDocument::kMaxDepth) return Failed("elements nested too deeply");
        ++pos_;  // '<'
        if (!Name(element.name)) return false;
        for (;;) {
            bool spaced = pos_ < s_.size() && IsSpace(s_[pos_]);
            SkipSpace();
            if (StartsWith("/>")) {
                pos_ += 2;
                return true;
            }
            if (Peek('>')) {
                ++pos_;
                break;
            }
            if (pos_ >= s_.size()) return Failed("unterminated start tag <" + element.name);
            if (!spaced) return Failed("white space expected before an attribute");
            if (!Attribute()) return false;
        }
        for (;;) {
            if (pos_ >= s_.size()) return Failed("element <" + element.name + "> is not closed");
            char c = s_[pos_];
            if (c == '&') {
                if (!Reference(element.text)) return false;
            } else if (c != '<') {
                size_t end = s_.find_first_of("<&", pos_);
                if (end == std::string_view::npos) end = s_.size();
                element.text.append(s_.substr(pos_, end - pos_));
                pos_ = end;
            } else if (StartsWith("</")) {
                pos_ += 2;
                std::string name;
                if (!Name(name)) return false;
                if (name != element.name) return Failed("</" + name + "> closes <" + element.name + ">");
                SkipSpace();
                if (!Peek('>')) return Failed("'>' expected");
                ++pos_;
                return true;
            } else if (StartsWith("<!--")) {
                if (!SkipPast("-->")) return Failed("unterminated comment");
            } else if (StartsWith("<![CDATA[")) {
                pos_ += 9;
                size_t end = s_.find("]]>", pos_);
                if (end == std::string_view::npos) return Failed("unterminated CDATA section");
                element.text.append(s_.substr(pos_, end - pos_));
                pos_ = end + 3;
            } else if (StartsWith("<?")) {
                if (!SkipPast("?>")) return Failed("unterminated processing instruction");
            } else if (StartsWith("<!")) {
                return Failed("declarations are not accepted inside elements");
            } else {
                element.children.emplace_back();
                if (!Element(element.children.back(), depth + 1)) return false;
            }
        }
    }

    std::string_view s_;
    std::string& error_;
    size_t pos_ = 0;
};

}  // namespace

const XmlElement* XmlElement::Child(std::string_view childName) const {
    for (const XmlElement& child : children)
        if (child.name == childName) return &child;
    return nullptr;
}

std::optional<XmlElement> XmlDocument::Parse(std::string_view text, std::string& error) {
    error.clear();
    return Parser(text, error).Document();
}

void XmlDocument::AppendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        auto u = static_cast<unsigned char>(c);
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                if (u < 0x20 && c != '\t' && c != '\n') {
                    out += "&#" + std::to_string(u) + ";";
                } else {
                    out.push_back(c);
                }
        }
    }
}
