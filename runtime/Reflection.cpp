#include "Reflection.h"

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

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {  // parse errors, and numbers out of range (406)
        if (error) *error = e.what();
        return std::nullopt;
    }
}

}  // namespace rt
