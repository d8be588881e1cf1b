/*
 * Parses JSON text within set limits, and supports the readers with error messages, value
 * descriptions and delayed references. ParseJson refuses oversized text before parsing, then lets
 * the library send its parse events to LimitedDomReader, which counts nesting and hands them on to
 * the library's document builder. Failures come back as an empty optional, with the reason in the
 * caller's string if one was given.
 */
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
    // The list is moved out first, so a fix-up that queues another does not disturb the loop; the
    // new one waits for the next call. Reference fix-ups hold pointers to the fields they fill, so
    // the records must not have moved or been destroyed since reading.
    auto pending = std::move(fixups);
    fixups.clear();
    for (auto& f : pending) f();
}

// Hands out the shared object itself, so a change made through the reference applies to later
// ParseJson calls.
JsonLimits& JsonLimits::Current() {
    static JsonLimits limits;
    return limits;
}

namespace {

// Builds the document as the library's own reader does, and gives up once the nesting passes the limit, so
// that no first pass over the text is needed to keep a deep document from being built.
class LimitedDomReader {
public:
    // The true lets the builder throw on errors, which is why ParseJson catches Json::exception as
    // well as checking the parse result.
    LimitedDomReader(Json& result, size_t maxDepth) : dom_(result, true), maxDepth_(maxDepth) {}

    bool null() { return dom_.null(); }
    bool boolean(bool value) { return dom_.boolean(value); }
    bool number_integer(Json::number_integer_t value) { return dom_.number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return dom_.number_unsigned(value); }
    bool number_float(Json::number_float_t value, const Json::string_t& text) {
        return dom_.number_float(value, text);
    }
    bool string(Json::string_t& value) { return dom_.string(value); }
    bool binary(Json::binary_t& value) { return dom_.binary(value); }
    // Enter comes first, so a refused level never reaches the builder; returning false makes the
    // library stop parsing at once.
    bool start_object(std::size_t size) { return Enter() && dom_.start_object(size); }
    bool key(Json::string_t& name) { return dom_.key(name); }
    bool end_object() {
        --depth_;
        return dom_.end_object();
    }
    bool start_array(std::size_t size) { return Enter() && dom_.start_array(size); }
    bool end_array() {
        --depth_;
        return dom_.end_array();
    }
    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& exception) {
        return dom_.parse_error(position, token, exception);  // throws it, as the library's parse does
    }

    bool TooDeep() const { return tooDeep_; }

private:
    bool Enter() {
        // With a limit of 64 the 64th open bracket passes and the 65th is refused. Closed brackets
        // are counted off again, so a long list of shallow items does not add up.
        if (++depth_ <= maxDepth_) return true;
        tooDeep_ = true;
        return false;
    }

    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    size_t maxDepth_;
    size_t depth_ = 0;
    bool tooDeep_ = false;
};

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
    const JsonLimits& limits = JsonLimits::Current();
    if (text.size() > limits.maxDocumentBytes) {
        if (error)
            *error = fmt::format("a document of {} bytes, more than the limit of {}", text.size(),
                                 limits.maxDocumentBytes);
        return std::nullopt;
    }
    try {
        Json document;
        LimitedDomReader reader(document, limits.maxDepth);
        // The library also requires the text to end after the document, so trailing content is a
        // parse error.
        if (Json::sax_parse(text.begin(), text.end(), &reader)) return document;
        if (error)
            *error = reader.TooDeep() ? fmt::format("nested deeper than the limit of {} levels", limits.maxDepth)
                                      : std::string("not well formed");
        return std::nullopt;
    } catch (const Json::exception& e) {  // parse errors, and numbers out of range (406)
        // The partly built document was already destroyed on leaving the try block, so its memory
        // is free again here.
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
        // Covers the three number kinds: signed, unsigned and floating point.
        default:
            return "a number";
    }
}

}  // namespace rt
