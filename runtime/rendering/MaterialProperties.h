// MaterialProperties: named shader values (colours, floats, vectors, textures), as a material or a property
// block holds them. A passive record; a name lives in one table per kind.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Color.h"
#include "Texture.h"
#include "Vector4.h"

namespace rt {

struct MaterialProperties {
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Vector4, std::less<>> vectors;
    std::map<std::string, Ref<Texture>, std::less<>> textures;

    bool Has(std::string_view name) const {
        return colors.count(name) || floats.count(name) || vectors.count(name) || textures.count(name);
    }
    bool Empty() const { return colors.empty() && floats.empty() && vectors.empty() && textures.empty(); }
    void Clear() {
        colors.clear();
        floats.clear();
        vectors.clear();
        textures.clear();
    }
    template <class T, class Map>
    static T Find(const Map& map, std::string_view name, T fallback) {
        auto it = map.find(name);
        return it == map.end() ? fallback : it->second;
    }
    // Sets a value without making a key string when the name is there already (a name past the short
    // strings' 15 characters would allocate one per call, and materials are set every frame).
    template <class T, class Map>
    static void Set(Map& map, std::string_view name, T value) {
        if (auto it = map.find(name); it != map.end())
            it->second = value;
        else
            map.emplace(std::string(name), value);
    }

    template <class V>
    void Reflect(V& v) {
        v("m_Colors", colors);
        v("m_Floats", floats);
        v("m_Vectors", vectors);
        v("m_Textures", textures);
    }
};

}  // namespace rt
