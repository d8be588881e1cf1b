// Material: a shader and its named property values ("_Color", "_MainTex", "_OutlineSize" ...), shared by
// the renderers and graphics that use it. A renderer's own copy comes from Renderer::GetMaterial.
//
// A data asset: {"$type": "rt.Material", "m_Shader": "Sprites/Default", "m_Colors": {"_Color": {...}},
// "m_Floats": {...}, "m_Vectors": {...}, "m_Textures": {"_MainTex": "Textures/x"}}. A property that was never
// set reads as its default (white for "_Color", else zero, clear or none); HasProperty tells them apart.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "MaterialProperties.h"
#include "Shader.h"

namespace rt {

class Material : public Object {
    RT_OBJECT(Material, Object, "rt.Material")
public:
    Material();
    explicit Material(Shader* shader);
    // Same shader, properties, keywords and name.
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    Shader* GetShader() const;
    void SetShader(Shader* shader);

    // "_Color".
    Color GetColor() const { return GetColor("_Color"); }
    void SetColor(Color color) { SetColor("_Color", color); }
    // "_MainTex".
    Texture* GetMainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Texture* texture) { SetTexture("_MainTex", texture); }

    bool HasProperty(std::string_view name) const { return properties_.Has(name); }
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color color) {
        MaterialProperties::Set(properties_.colors, name, color);
    }
    float GetFloat(std::string_view name) const {
        return MaterialProperties::Find(properties_.floats, name, 0.0f);
    }
    void SetFloat(std::string_view name, float value) {
        MaterialProperties::Set(properties_.floats, name, value);
    }
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    Vector4 GetVector(std::string_view name) const {
        return MaterialProperties::Find(properties_.vectors, name, Vector4());
    }
    void SetVector(std::string_view name, Vector4 value) { properties_.vectors[std::string(name)] = value; }
    Texture* GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, Texture* texture) {
        properties_.textures[std::string(name)].Reset(texture);
    }
    // Takes every property of the other material (its shader and keywords stay).
    void CopyPropertiesFromMaterial(const Material& other) { properties_ = other.properties_; }
    const MaterialProperties& GetProperties() const { return properties_; }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::vector<std::string>& GetShaderKeywords() const { return keywords_; }

    // -1: the shader's queue.
    int GetRenderQueue() const { return renderQueue_; }
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

    template <class V>
    void Reflect(V& v) {
        v("m_Shader", shaderName_);
        properties_.Reflect(v);
        v("m_ShaderKeywords", keywords_);
        v("m_CustomRenderQueue", renderQueue_);
    }

private:
    std::string shaderName_;
    MaterialProperties properties_;
    std::vector<std::string> keywords_;
    int renderQueue_ = -1;
};

}  // namespace rt
