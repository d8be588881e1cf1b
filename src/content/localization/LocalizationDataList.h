// LocalizationDataList: several text bindings localized together, for widgets whose visuals are destroyed
// and rebuilt (respawned): before a respawn each binding's UI text is remembered by its place under the
// owner, after it the bindings take the rebuilt texts and are localized again.
#pragma once

#include <vector>

#include "Object.h"
#include "SystemLanguage.h"
#include "Transform.h"
#include "content/localization/LocalizationData.h"
#include "engine/core/RespawnableReference.h"

class LocalizationDataList {
public:
    std::vector<LocalizationData>& localizations() { return _localizations; }
    void localizations(std::vector<LocalizationData> value) { _localizations = std::move(value); }

    void Localize(rt::SystemLanguage currentLanguage);
    void OnBeforeRespawn(rt::Transform* owner);
    // Localizes with the localization service's current language.
    void OnAfterRespawn();

    RT_FIELDS(_localizations)

private:
    std::vector<LocalizationData> _localizations;
    std::vector<CobbalEngine::Core::RespawnableReference<rt::Text>> _respawnableTexts;
};
