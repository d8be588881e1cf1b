// Labels of the in-game debug page's fields. The field drawing itself needs an immediate-mode interface,
// which the headless engine does not have.
#pragma once

#include <string>
#include <string_view>

namespace CobbalEngine::Debugging {

class RuntimeEditorGUILayout {
public:
    // The label's first character in upper case, then the rest with a blank before each upper-case
    // character: "maxHealth" -> "Max Health".
    static std::string GetFormattedName(std::string_view label);
};

}  // namespace CobbalEngine::Debugging
