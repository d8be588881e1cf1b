/*
 * Reads a global by the last part of the key and converts it to float.
 */
#include "RuleGlobalValue.h"

#include "engine/core/Global.h"

namespace CobbalEngine::Rules {

// The view points into m_key, so changing the key or destroying the node invalidates it.
std::string_view RuleGlobalValue::GlobalName() const {
    std::string_view key = m_key;
    auto slash = key.rfind('/');
    return slash == std::string_view::npos ? key : key.substr(slash + 1);
}

float RuleGlobalValue::Get(rt::Object*) const {
    return static_cast<float>(Core::Global::GetValue(GlobalName()));
}

}  // namespace CobbalEngine::Rules
