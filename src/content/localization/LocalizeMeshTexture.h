// LocalizeMeshTexture: puts the picture of a localization key, taken from a localized texture group, on the
// main texture of a mesh's own material (the shared behaviour is LocalizedGroupComponent's).
#pragma once

#include <string>

#include "content/localization/LocalizedGroupComponent.h"
#include "rendering/MeshRenderer.h"

class LocalizeMeshTexture : public LocalizedGroupComponent<LocalizeMeshTexture, rt::MeshRenderer> {
    RT_OBJECT(LocalizeMeshTexture, rt::MonoBehaviour, "LocalizeMeshTexture")
public:
    rt::Ref<rt::MeshRenderer> m_renderer;
    std::string m_textureGroup;

    LocalizeMeshTexture()
        : LocalizedGroupComponent(&CobbalEngine::Core::ILocalizationManager::AcquireLocalizedTextureGroup,
                                  &CobbalEngine::Core::ILocalizationManager::ReleaseLocalizedTextureGroup) {}

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        v("m_renderer", m_renderer);
        v("m_textureGroup", m_textureGroup);
        v("m_key", m_key);
    }

private:
    friend LocalizedGroupComponent;
    rt::Ref<rt::MeshRenderer>& TargetRef() { return m_renderer; }
    const std::string& Group() const { return m_textureGroup; }
    void Prepare();
    void Show(CobbalEngine::Core::ILocalizationManager& service);
};
