/*
 * Keeps integers and texts in two separate maps, so one name can hold a value in each without
 * conflict.
 */
#include "Global.h"

namespace CobbalEngine::Core {
namespace {

std::map<std::string, int, std::less<>>& ints() {
    // Allocated once and never freed, so the map stays usable while other static objects are
    // destroyed at exit. std::less<> lets find take a string_view without building a string.
    static auto* m = new std::map<std::string, int, std::less<>>();
    return *m;
}
std::map<std::string, std::string, std::less<>>& strings() {
    static auto* m = new std::map<std::string, std::string, std::less<>>();
    return *m;
}

}  // namespace

int Global::GetValue(std::string_view name) {
    auto it = ints().find(name);
    return it == ints().end() ? 0 : it->second;
}

void Global::SetValue(std::string_view name, int value) {
    // Adds the name or overwrites its earlier value.
    ints()[std::string(name)] = value;
}

std::string Global::GetString(std::string_view name) {
    auto it = strings().find(name);
    return it == strings().end() ? std::string() : it->second;
}

void Global::SetString(std::string_view name, std::string_view value) {
    strings()[std::string(name)] = std::string(value);
}

void Global::Clear() {
    ints().clear();
    strings().clear();
}

}  // namespace CobbalEngine::Core
