#include "FilteredLogger.h"

namespace CobbalEngine::Debugging {

bool FilteredLogger::CanLog(std::string_view nameSpace) const {
    const bool include = m_filterType == FilterType::IncludeNamespaces;
    for (auto it = m_namespaces.rbegin(); it != m_namespaces.rend(); ++it)
        if (nameSpace.find(*it) != std::string_view::npos) return include;
    // Nothing matched: an include list names every namespace that may log, so the line is dropped.
    return !include;
}

bool FilteredLogger::CanLog() const {
    // Frames left out: the lookup itself, this function and the logger operation.
    return CanLog(LoggerUtilities::CallingNamespace(2));
}

}  // namespace CobbalEngine::Debugging
