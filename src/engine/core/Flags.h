// Flags: a component carrying a 64-bit mask of named flags (drawn as a flag mask in the editor). Nothing in
// the application reads it.
#pragma once

#include <cstdint>

#include "MonoBehaviour.h"

namespace CobbalEngine::Core {

class Flags : public rt::MonoBehaviour {
    RT_OBJECT(Flags, rt::MonoBehaviour, "CobbalEngine.Core.Flags")
public:
    uint64_t m_Flags = 0;

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_Flags", m_Flags);
    }
};

}  // namespace CobbalEngine::Core
