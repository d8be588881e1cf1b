/*
 * Turns XML text into a tree of plain XmlElement values and escapes text for writing. Parsing has
 * two stages: pugixml builds its own document, whose top level is checked for a single root and
 * nothing forbidden, then the root's subtree is copied out recursively. The result owns its
 * strings and does not depend on the pugixml document, which dies when Parse returns. Failures
 * travel as a false or empty result plus a message in error.
 */
#include "content/tables/XmlDocument.h"

#include <pugixml.hpp>

#include <string>

namespace {

// pugixml keeps doctype nodes only when asked; they are asked for so that a document carrying one is refused.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_doctype;

// Copies one element and its subtree; false when it nests deeper than allowed or holds a declaration.
bool Copy(const pugi::xml_node& node, XmlElement& out, int depth, std::string& error) {
    // The root is copied at depth 1, so 128 levels pass and an element on level 129 is refused.
    // The cap also bounds the recursion of this function.
    if (depth > XmlDocument::kMaxDepth) {
        error = "XML error at byte " + std::to_string(node.offset_debug()) + ": elements nested too deeply";
        return false;
    }
    out.name = node.name();
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        switch (child.type()) {
            case pugi::node_pcdata:
            case pugi::node_cdata:
                // Pieces are joined in document order, but their place among the children is lost:
                // "a<b/>c" yields the text "ac" and one child.
                out.text += child.value();
                break;
            case pugi::node_element:
                out.children.emplace_back();
                // The reference to back() stays valid during the call, because the recursion adds
                // only to the child's own list. On failure out is left half filled; Parse discards
                // it.
                if (!Copy(child, out.children.back(), depth + 1, error)) return false;
                break;
            case pugi::node_doctype:
                error = "XML error at byte " + std::to_string(child.offset_debug()) +
                        ": declarations are not accepted inside elements";
                return false;
            default:
                break;  // comments and processing instructions
        }
    }
    return true;
}

}  // namespace

// Looks at direct children only. The pointer refers into the children vector, so adding or
// removing children may invalidate it.
const XmlElement* XmlElement::Child(std::string_view childName) const {
    for (const XmlElement& child : children)
        if (child.name == childName) return &child;
    return nullptr;
}

std::optional<XmlElement> XmlDocument::Parse(std::string_view text, std::string& error) {
    error.clear();
    pugi::xml_document document;
    // load_buffer works on its own copy, so text is neither modified nor needed afterwards. Naming
    // UTF-8 keeps pugixml from guessing the encoding from the first bytes.
    const pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8);
    if (!result) {
        error = "XML error at byte " + std::to_string(result.offset) + ": " + result.description();
        return std::nullopt;
    }
    pugi::xml_node root;
    for (pugi::xml_node node = document.first_child(); node; node = node.next_sibling()) {
        if (node.type() == pugi::node_doctype) {
            error = "XML error at byte " + std::to_string(node.offset_debug()) +
                    ": document type declarations are not accepted";
            return std::nullopt;
        }
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
            // White space around the root is kept as text by parse_ws_pcdata; anything else is not XML.
            if (std::string_view(node.value()).find_first_not_of(" \t\r\n") != std::string_view::npos) {
                error = "XML error at byte " + std::to_string(node.offset_debug()) +
                        ": character data outside the root element";
                return std::nullopt;
            }
            continue;
        }
        if (node.type() != pugi::node_element) continue;
        // A second top-level element, as in "<a/><b/>", ends here.
        if (root) {
            error = "XML error at byte " + std::to_string(node.offset_debug()) +
                    ": content after the root element";
            return std::nullopt;
        }
        // The root is only remembered here, so the nodes after it are checked before anything is
        // copied.
        root = node;
    }
    if (!root) {
        error = "XML error at byte 0: no root element";
        return std::nullopt;
    }
    XmlElement element;
    if (!Copy(root, element, 1, error)) return std::nullopt;
    return element;
}

void XmlDocument::AppendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass the "below
        // 0x20" test; the unsigned value keeps them out of it.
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
                // A raw carriage return would be read back as a line feed, since XML parsers
                // normalize line ends; it is written as "&#13;" instead. Quotes pass unchanged, so
                // the output suits element text, not attribute values.
                if (u < 0x20 && c != '\t' && c != '\n') {
                    out += "&#" + std::to_string(u) + ";";
                } else {
                    out.push_back(c);
                }
        }
    }
}
