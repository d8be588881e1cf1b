/*
 * Localizes a group of bindings together and carries their UI texts over a respawn, which needs
 * OnBeforeRespawn while the old texts exist and OnAfterRespawn once the new ones do.
 */
#include "LocalizationDataList.h"

#include "engine/core/ILocalizationManager.h"
#include "engine/core/ServicesManager.h"

void LocalizationDataList::Localize(rt::SystemLanguage currentLanguage) {
    for (LocalizationData& data : _localizations) data.Localize(currentLanguage);
}

void LocalizationDataList::OnBeforeRespawn(rt::Transform* owner) {
    _respawnableTexts.clear();
    _respawnableTexts.reserve(_localizations.size());
    for (const LocalizationData& data : _localizations) _respawnableTexts.emplace_back(data.text(), owner);
}

void LocalizationDataList::OnAfterRespawn() {
    // Bindings and remembered texts are paired by index; bindings beyond the shorter list keep
    // their text pointer.
    for (size_t i = 0; i < _localizations.size() && i < _respawnableTexts.size(); ++i)
        _localizations[i].text(_respawnableTexts[i].Get());
    if (auto* service = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::ILocalizationManager>())
        Localize(service->CurrentLanguage());
}
