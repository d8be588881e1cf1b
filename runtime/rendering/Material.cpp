/*
 * Remembers its shader by name, not by pointer, and looks it up again on each GetShader call.
 * Values live in the property tables, and EnableKeyword keeps the keyword list free of repeats by
 * checking before it adds.
 */
#include "Material.h"

#include <algorithm>

namespace rt {

Material::Material() = default;

Material::Material(Shader* shader) : shaderName_(shader ? shader->GetName() : std::string()) {}

// Members are listed by hand, so a new field must be added here or copies will get its default.
Material::Material(const Material& other)
    : Object(other),
      shaderName_(other.shaderName_),
      properties_(other.properties_),
      keywords_(other.keywords_),
      renderQueue_(other.renderQueue_) {}

Shader* Material::GetShader() const {
    return Shader::Find(shaderName_);
}

void Material::SetShader(Shader* shader) {
    shaderName_ = shader ? shader->GetName() : std::string();
}

Color Material::GetColor(std::string_view name) const {
    auto it = properties_.colors.find(name);
    if (it != properties_.colors.end()) return it->second;
    return name == "_Color" ? Color::White() : Color::Clear();
}

Texture* Material::GetTexture(std::string_view name) const {
    auto it = properties_.textures.find(name);
    // A name can be present with a null texture, as after SetTexture with null, so a null result
    // does not prove that the name was never set.
    return it == properties_.textures.end() ? nullptr : it->second.Get();
}

void Material::EnableKeyword(std::string_view keyword) {
    if (!IsKeywordEnabled(keyword)) keywords_.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    std::erase_if(keywords_, [&](const std::string& k) { return k == keyword; });
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

}  // namespace rt
