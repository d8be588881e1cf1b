// LocalizeMeshTexture: puts the picture of a localization key, taken from a localized texture group, on the
// main texture of a mesh's own material. Holds the group from wake to destruction (through the localization
// service's holder count) and follows every language change while it is enabled. Without its target it
// disables itself when it wakes and holds nothing, so its destruction releases nothing.
#pragma once

#include <string>

#include "MonoBehaviour.h"
#include "SystemLanguage.h"
#include "gamedata/SeamTypes.h"
#include "content/localization/LocalizedGroupHold.h"
#include "rendering/MeshRenderer.h"

class LocalizeMeshTexture : public rt::MonoBehaviour {
    RT_OBJECT(LocalizeMeshTexture, rt::MonoBehaviour, "LocalizeMeshTexture")
public:
    rt::Ref<rt::MeshRenderer> m_renderer;
    std::string m_textureGroup;
    LocalizationKey m_key;

    // The language is not used: the service holds the current one.
    void Localize(rt::SystemLanguage language);
    // True while the component holds its group.
    bool HoldsGroup() const { return _hold.Holds(); }

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        v("m_renderer", m_renderer);
        v("m_textureGroup", m_textureGroup);
        v("m_key", m_key);
    }

protected:
    void Awake() override;
    void OnEnable() override { _hold.Follow(this); }
    void OnDisable() override { _hold.Stop(); }
    void OnDestroy() override;

private:
    LocalizedGroupHold _hold{&CobbalEngine::Core::ILocalizationManager::AcquireLocalizedTextureGroup,
                             &CobbalEngine::Core::ILocalizationManager::ReleaseLocalizedTextureGroup};
};
