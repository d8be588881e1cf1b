// A logger asset that writes only the lines of chosen namespaces. An entry matches a namespace that
// contains it anywhere ("Core" matches "CobbalEngine.Core"); code outside any namespace counts as "Null".
// Include mode writes the lines of matching namespaces only; exclude mode writes all others.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "CobbalLogger.h"

namespace CobbalEngine::Debugging {

class FilteredLogger : public CobbalLogger<FilteredLogger> {
    RT_OBJECT(FilteredLogger, BaseScriptableService, "CobbalEngine.Debugging.FilteredLogger")
public:
    enum class FilterType { IncludeNamespaces = 0, ExcludeNamespaces = 1 };

    FilterType m_filterType = FilterType::IncludeNamespaces;
    std::vector<std::string> m_namespaces;

    // Whether a line logged from `nameSpace` is written.
    bool CanLog(std::string_view nameSpace) const;

    template <class V>
    void Reflect(V& v) {
        CobbalLogger::Reflect(v);
        v("m_filterType", m_filterType);
        v("m_namespaces", m_namespaces);
    }

protected:
    // Decides for the code that called the facade (or, called directly, the logger).
    [[gnu::noinline]] bool CanLog() const override;
};

}  // namespace CobbalEngine::Debugging
