// Platform overrides of localization keys: on a platform of its mask, LocalizeSelectableOnPlatform gives the
// extended control on its object other keys for its localized texts (one key per text, in order), and
// LocalizeTextOnPlatform gives the localized text on its object another key; both localize at once.
#pragma once

#include <vector>

#include "content/localization/LocalizationData.h"
#include "engine/core/DoOnPlatform.h"

class LocalizeSelectableOnPlatform : public CobbalEngine::Core::DoOnPlatform {
    RT_OBJECT(LocalizeSelectableOnPlatform, CobbalEngine::Core::DoOnPlatform, "LocalizeSelectableOnPlatform")
public:
    std::vector<LocalizationKey> m_localizationKeys;

    void DoAction(CobbalEngine::Core::Platforms platform) override;

    template <class V>
    void Reflect(V& v) {
        DoOnPlatform::Reflect(v);
        v("m_localizationKeys", m_localizationKeys);
    }
};

class LocalizeTextOnPlatform : public CobbalEngine::Core::DoOnPlatform {
    RT_OBJECT(LocalizeTextOnPlatform, CobbalEngine::Core::DoOnPlatform, "LocalizeTextOnPlatform")
public:
    LocalizationKey m_localizationKey;

    void DoAction(CobbalEngine::Core::Platforms platform) override;

    template <class V>
    void Reflect(V& v) {
        DoOnPlatform::Reflect(v);
        v("m_localizationKey", m_localizationKey);
    }
};
