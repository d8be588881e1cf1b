// XmlDocument: the XML reader (pugixml underneath) and writer under XmlFile: elements, attributes skipped,
// text, CDATA, comments, processing instructions, the five named entities and character references. Document
// type declarations are refused, so no entity can expand; nesting is capped.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct XmlElement {
    std::string name;
    std::string text;  // the element's own character data, entities decoded
    std::vector<XmlElement> children;

    // The first child of that name, or null.
    const XmlElement* Child(std::string_view childName) const;
};

class XmlDocument {
public:
    static constexpr int kMaxDepth = 128;

    // The root element; empty with a description in error when the text is not well-formed XML.
    static std::optional<XmlElement> Parse(std::string_view text, std::string& error);

    // Appends text as character data: &, < and > become entities, as do carriage returns and the other
    // control characters (tab and line feed excepted) so that they read back unchanged.
    static void AppendEscaped(std::string& out, std::string_view text);
};
