// GameplayEventData: the small value a gameplay event carries (copied into every listener call).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Object.h"

namespace CobbalEngine::Core {

struct GameplayEventData {
    std::string m_stringData;              // a name (context, "PvP", "PvE", "Tutorial"); empty when none
    int32_t m_intData = 0;                 // an id or amount; 0 when none
    std::vector<std::string> m_extraData;  // further names; empty when none

    RT_FIELDS(m_stringData, m_intData, m_extraData)
};

}  // namespace CobbalEngine::Core
