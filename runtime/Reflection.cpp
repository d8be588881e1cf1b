#include "Reflection.h"

#include <algorithm>

#include <fmt/format.h>

namespace rt {

void JsonReadContext::Error(std::string_view field, std::string_view what) {
    if (source.empty())
        errors.push_back(fmt::format("{}: {}", field, what));
    else
        errors.push_back(fmt::format("{}: {}: {}", source, field, what));
}

void JsonReadContext::ResolveReferences() {
    auto pending = std::move(fixups);
    fixups.clear();
    for (auto& f : pending) f();
}

JsonLimits& JsonLimits::Current() {
    static JsonLimits limits;
    return limits;
}

namespace {

// Deepest nesting of arrays and objects, stopping once past limit; strings are skipped with their escapes.
size_t NestingDepth(std::string_view text, size_t limit) {
    size_t depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) break;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
    const JsonLimits& limits = JsonLimits::Current();
    if (text.size() > limits.maxDocumentBytes) {
        if (error)
            *error = fmt::format("a document of {} bytes, more than the limit of {}", text.size(),
                                 limits.maxDocumentBytes);
        return std::nullopt;
    }
    if (NestingDepth(text, limits.maxDepth) > limits.maxDepth) {
        if (error) *error = fmt::format("nested deeper than the limit of {} levels", limits.maxDepth);
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {  // parse errors, and numbers out of range (406)
        if (error) *error = e.what();
    } catch (const std::bad_alloc&) {
        if (error) *error = "out of memory while reading the document";
    }
    return std::nullopt;
}

std::string DescribeJson(const Json& value) {
    constexpr size_t kShownStringBytes = 80;
    switch (value.type()) {
        case Json::value_t::string: {
            const auto& s = value.get_ref<const std::string&>();
            if (s.size() <= kShownStringBytes)
                return value.dump(-1, ' ', false, Json::error_handler_t::replace);
            return fmt::format("a string of {} bytes", s.size());
        }
        case Json::value_t::object:
            return fmt::format("an object of {} member{}", value.size(), value.size() == 1 ? "" : "s");
        case Json::value_t::array:
            return fmt::format("an array of {} element{}", value.size(), value.size() == 1 ? "" : "s");
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::null:
            return "null";
        case Json::value_t::binary:
            return "binary data";
        case Json::value_t::discarded:
            return "nothing";
        default:
            return "a number";
    }
}

}  // namespace rt
