// Global: process-wide named integers and texts that contexts set as they are entered and left.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "ScriptableSingleton.h"

namespace CobbalEngine::Core {

class Global : public ScriptableSingleton<Global> {
    RT_OBJECT(Global, ScriptableSingleton<Global>, "CobbalEngine.Core.Global")
public:
    static int GetValue(std::string_view name);  // 0 when never set
    static void SetValue(std::string_view name, int value);
    static std::string GetString(std::string_view name);  // empty when never set
    static void SetString(std::string_view name, std::string_view value);
    // Forgets every value (tests).
    static void Clear();

    template <class V>
    void Reflect(V& v) {
        BaseScriptableSingleton::Reflect(v);
    }
};

// An entry of a context's enter or exit list: the global named by m_key takes m_value.
struct GlobalSetting {
    std::string m_key;
    int m_value = 0;
    RT_FIELDS(m_key, m_value)
};

}  // namespace CobbalEngine::Core
