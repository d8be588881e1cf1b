// A logger asset with a colour per namespace. The headless log has no colours: it writes exactly what
// DefaultLogger writes with the same options, and the colours are kept for a console that can show them.
#pragma once

#include <string>
#include <vector>

#include "CobbalLogger.h"
#include "Color.h"

namespace CobbalEngine::Debugging {

struct NamespaceColor {
    std::string m_nameSpace;
    rt::Color m_color = rt::Color::White();

    template <class V>
    void Reflect(V& v) {
        v("m_nameSpace", m_nameSpace);
        v("m_color", m_color);
    }
};

class ColoredLogger : public CobbalLogger<ColoredLogger> {
    RT_OBJECT(ColoredLogger, BaseScriptableService, "CobbalEngine.Debugging.ColoredLogger")
public:
    std::vector<NamespaceColor> m_namespacesColors;

    // The message unchanged (nothing calls it).
    std::string ColorMessage(std::string_view message) const { return std::string(message); }

    template <class V>
    void Reflect(V& v) {
        CobbalLogger::Reflect(v);
        v("m_namespacesColors", m_namespacesColors);
    }
};

}  // namespace CobbalEngine::Debugging
