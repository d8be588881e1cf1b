// LocalizeRawImage: puts the picture of a localization key, taken from a localized texture group, on a raw
// image (the shared behaviour is LocalizedGroupComponent's).
#pragma once

#include <string>

#include "content/localization/LocalizedGroupComponent.h"
#include "ui/RawImage.h"

class LocalizeRawImage : public LocalizedGroupComponent<LocalizeRawImage, rt::RawImage> {
    RT_OBJECT(LocalizeRawImage, rt::MonoBehaviour, "LocalizeRawImage")
public:
    rt::Ref<rt::RawImage> m_image;
    std::string m_textureGroup;

    LocalizeRawImage()
        : LocalizedGroupComponent(&CobbalEngine::Core::ILocalizationManager::AcquireLocalizedTextureGroup,
                                  &CobbalEngine::Core::ILocalizationManager::ReleaseLocalizedTextureGroup) {}

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        v("m_image", m_image);
        v("m_textureGroup", m_textureGroup);
        v("m_key", m_key);
    }

private:
    friend LocalizedGroupComponent;
    rt::Ref<rt::RawImage>& TargetRef() { return m_image; }
    const std::string& Group() const { return m_textureGroup; }
    void Show(CobbalEngine::Core::ILocalizationManager& service);
};
