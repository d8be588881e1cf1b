#include "Debug.h"

#include "Log.h"

namespace CobbalEngine {

void Debug::Log(std::string_view message) { rt::Log::Info(message); }

void Debug::LogWarning(std::string_view message, SourceLocation) { rt::Log::Warning(message); }

void Debug::LogError(std::string_view message, SourceLocation) { rt::Log::Error(message); }

void Debug::LogException(const std::exception& e) { rt::Log::Exception(e); }

std::string Debug::CallerTypeName(const SourceLocation& where) {
    // g++ writes "void Ns::Class::Method(args)" (templates and return types may precede it).
    std::string_view sig = where.function_name();
    auto paren = sig.find('(');
    if (paren != std::string_view::npos) sig = sig.substr(0, paren);
    auto space = sig.rfind(' ');
    if (space != std::string_view::npos) sig = sig.substr(space + 1);
    auto last = sig.rfind("::");
    if (last == std::string_view::npos) return "Null";
    std::string type(sig.substr(0, last));
    std::string dotted;
    for (size_t i = 0; i < type.size(); ++i) {
        if (type[i] == ':' && i + 1 < type.size() && type[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += type[i];
        }
    }
    return dotted;
}

}  // namespace CobbalEngine
