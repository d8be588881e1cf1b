// Shader: names how a material is drawn. Headless every shader name exists: Find returns one shared shader
// object per name, made on first use.
#pragma once

#include <string>
#include <string_view>

#include "Object.h"

namespace rt {

class Shader : public Object {
    RT_OBJECT(Shader, Object, "rt.Shader")
public:
    // The shader of that name (never null for a non-empty name; null for an empty one).
    static Shader* Find(std::string_view name);
    // Drops the shared shaders; for engine reset.
    static void Reset();

    template <class V>
    void Reflect(V&) {}
};

}  // namespace rt
