/*
 * Turns an identifier into a spaced label in a single pass.
 */
#include "RuntimeEditorGUILayout.h"

namespace CobbalEngine::Debugging {
namespace {

// ASCII only, whatever the locale.
bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
char ToUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::string RuntimeEditorGUILayout::GetFormattedName(std::string_view label) {
    std::string name;
    if (label.empty()) return name;
    // Enough for the worst case: n characters, all capitals, need 2n - 1.
    name.reserve(label.size() * 2);
    name += ToUpper(label[0]);
    for (char c : label.substr(1)) {
        // Runs of capitals are split too: "playerHP" gives "Player H P".
        if (IsUpper(c)) name += ' ';
        name += c;
    }
    return name;
}

}  // namespace CobbalEngine::Debugging
