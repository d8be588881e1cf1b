// MaterialPropertyBlock: property values a renderer draws with on top of its material, without copying the
// material. Renderer::SetPropertyBlock takes a copy of the block.
#pragma once

#include <string>
#include <string_view>

#include "MaterialProperties.h"

namespace rt {

class MaterialPropertyBlock {
public:
    bool IsEmpty() const { return properties_.Empty(); }
    void Clear() { properties_.Clear(); }
    bool HasProperty(std::string_view name) const { return properties_.Has(name); }

    // A value the block does not hold reads as zero, clear or none.
    void SetColor(std::string_view name, Color value) {
        MaterialProperties::Set(properties_.colors, name, value);
    }
    Color GetColor(std::string_view name) const {
        return MaterialProperties::Find(properties_.colors, name, Color());
    }
    void SetFloat(std::string_view name, float value) {
        MaterialProperties::Set(properties_.floats, name, value);
    }
    float GetFloat(std::string_view name) const {
        return MaterialProperties::Find(properties_.floats, name, 0.0f);
    }
    void SetVector(std::string_view name, Vector4 value) { properties_.vectors[std::string(name)] = value; }
    Vector4 GetVector(std::string_view name) const {
        return MaterialProperties::Find(properties_.vectors, name, Vector4());
    }
    void SetTexture(std::string_view name, Texture* value) {
        properties_.textures[std::string(name)].Reset(value);
    }
    Texture* GetTexture(std::string_view name) const {
        auto it = properties_.textures.find(name);
        return it == properties_.textures.end() ? nullptr : it->second.Get();
    }

    const MaterialProperties& GetProperties() const { return properties_; }

private:
    MaterialProperties properties_;
};

}  // namespace rt
