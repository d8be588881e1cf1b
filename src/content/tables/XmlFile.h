// XmlFile: a plain record as an XML document and back, over the record's field list (Reflect).
//
// Layout: <?xml version="1.0" encoding="utf-8"?>, then one element named after the record's type holding
// one element per field, in declaration order. Lists and fixed arrays hold one <item> per entry; nested
// records nest; an empty optional is left out. Booleans are true / false, enums their integer value,
// floats the shortest text that reads back the same (INF, -INF, NaN), all independent of the locale.
// Reading ignores unknown elements and attributes and keeps the defaults of missing fields.
//
// The field types are known from the record itself, so no list of further types is needed; references to
// engine objects and polymorphic fields are not plain records and do not compile here.
#pragma once

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "FieldList.h"
#include "Object.h"
#include "content/tables/RecordTypeName.h"
#include "content/tables/XmlDocument.h"
#include "engine/debugging/Debug.h"

namespace xml_detail {

template <class T>
struct IsStdVector : std::false_type {};
template <class T, class A>
struct IsStdVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsStdArray : std::false_type {};
template <class T, size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};
template <class T>
struct IsStdOptional : std::false_type {};
template <class T>
struct IsStdOptional<std::optional<T>> : std::true_type {};

std::string FormatFloat(double value, bool single);
bool ParseFloat(std::string_view text, double& out);
bool ParseFloat(std::string_view text, float& out);
bool ParseBool(std::string_view text, bool& out);
bool ParseSigned(std::string_view text, int64_t& out);
bool ParseUnsigned(std::string_view text, uint64_t& out);

template <class T>
std::string FormatScalar(const T& value) {
    if constexpr (std::is_same_v<T, bool>)
        return value ? "true" : "false";
    else if constexpr (std::is_enum_v<T>)
        return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    else if constexpr (std::is_integral_v<T>)
        return std::to_string(value);
    else if constexpr (std::is_floating_point_v<T>)
        return FormatFloat(value, std::is_same_v<T, float>);
    else
        return value;
}

template <class T>
bool ParseScalar(std::string_view text, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        return ParseBool(text, out);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!ParseScalar(text, raw)) return false;
        out = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        int64_t v;
        if (!ParseSigned(text, v) || v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
            return false;
        out = static_cast<T>(v);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        uint64_t v;
        if (!ParseUnsigned(text, v) || v > std::numeric_limits<T>::max()) return false;
        out = static_cast<T>(v);
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        if constexpr (std::is_same_v<T, float>) {
            return ParseFloat(text, out);
        } else {
            double v;
            if (!ParseFloat(text, v)) return false;
            out = static_cast<T>(v);
            return true;
        }
    } else {
        out.assign(text);
        return true;
    }
}

template <class T>
constexpr bool kIsScalar = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>;

class Writer {
public:
    Writer(std::string& out, int depth) : out_(out), depth_(depth) {}

    template <class F>
    void operator()(const char* name, F& field) {
        Write(name, field);
    }

    template <class F>
    void Write(const char* name, const F& value) {
        if constexpr (IsStdOptional<F>::value) {
            if (value) Write(name, *value);
        } else if constexpr (kIsScalar<F>) {
            Indent();
            out_ += '<';
            out_ += name;
            out_ += '>';
            XmlDocument::AppendEscaped(out_, FormatScalar(value));
            Close(name);
        } else if constexpr (IsStdVector<F>::value || IsStdArray<F>::value) {
            Open(name);
            Writer items(out_, depth_ + 1);
            for (const auto& item : value) items.Write("item", item);
            Indent();
            Close(name);
        } else if constexpr (rt::Reflectable<F>) {
            Open(name);
            Writer fields(out_, depth_ + 1);
            const_cast<F&>(value).Reflect(fields);
            Indent();
            Close(name);
        } else {
            static_assert(sizeof(F) == 0, "this field is not part of a plain record");
        }
    }

private:
    void Indent() { out_.append(2 * static_cast<size_t>(depth_), ' '); }
    void Open(const char* name) {
        Indent();
        out_ += '<';
        out_ += name;
        out_ += ">\n";
    }
    void Close(const char* name) {
        out_ += "</";
        out_ += name;
        out_ += ">\n";
    }
    std::string& out_;
    int depth_;
};

class Reader {
public:
    Reader(const XmlElement& element, std::string& error) : element_(element), error_(error) {}

    template <class F>
    void operator()(const char* name, F& field) {
        if (!error_.empty()) return;
        if (const XmlElement* child = element_.Child(name)) Read(*child, field);
    }

    template <class F>
    void Read(const XmlElement& element, F& value) {
        if (!error_.empty()) return;
        if constexpr (IsStdOptional<F>::value) {
            value.emplace();
            Read(element, *value);
        } else if constexpr (kIsScalar<F>) {
            if (!ParseScalar(element.text, value))
                error_ = "<" + element.name + "> holds \"" + element.text + "\", which is not a valid value";
        } else if constexpr (IsStdVector<F>::value) {
            F items;
            for (const XmlElement& child : element.children) {
                if (child.name != "item") continue;
                items.emplace_back();
                Read(child, items.back());
            }
            value = std::move(items);
        } else if constexpr (IsStdArray<F>::value) {
            size_t i = 0;
            for (const XmlElement& child : element.children)
                if (child.name == "item" && i < value.size()) Read(child, value[i++]);
        } else if constexpr (rt::Reflectable<F>) {
            Reader fields(element, error_);
            value.Reflect(fields);
        } else {
            static_assert(sizeof(F) == 0, "this field is not part of a plain record");
        }
    }

private:
    const XmlElement& element_;
    std::string& error_;
};

bool ReadWholeFile(const std::string& path, std::string& out);

}  // namespace xml_detail

class XmlFile {
public:
    XmlFile() = default;

    // The instance as an XML document.
    template <class T>
    static std::string GetXmlContent(const T& instance) {
        std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
        xml_detail::Writer(out, 0).Write(RecordShortName<T>().c_str(), instance);
        return out;
    }

    // Writes the document to the file (created or replaced); false when the file cannot be written.
    template <class T>
    static bool WriteXmlContent(const T& instance, const std::string& xmlPath) {
        std::string content = GetXmlContent(instance);
        std::ofstream out(xmlPath, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        out.close();
        return static_cast<bool>(out);
    }

    // The record of the document, or empty. A document that is not XML or does not fit T logs one line and
    // calls onParseError (when given) with "Parse error: " and the reason; a document whose root is another
    // type is empty without a word.
    template <class T>
    static std::optional<T> ReadXmlContent(std::string_view xmlContent,
                                           const std::function<void(const std::string&)>& onParseError = {}) {
        std::string error;
        std::optional<XmlElement> root = XmlDocument::Parse(xmlContent, error);
        if (root && root->name != RecordShortName<T>()) return std::nullopt;
        std::optional<T> record;
        if (root) {
            record.emplace();
            xml_detail::Reader(*root, error).Read(*root, *record);
        }
        if (error.empty()) return record;
        CobbalEngine::Debug::Log("XML File corrupted, try to create a new one (" + error + ")");
        if (onParseError) onParseError("Parse error: " + error);
        return std::nullopt;
    }

    // The record of the file, or empty when it cannot be read or parsed.
    template <class T>
    static std::optional<T> ReadXmlFile(const std::string& xmlFile) {
        std::string content;
        if (!xml_detail::ReadWholeFile(xmlFile, content)) return std::nullopt;
        return ReadXmlContent<T>(content);
    }
};
