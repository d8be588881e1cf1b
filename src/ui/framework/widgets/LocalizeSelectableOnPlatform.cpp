/*
 * Replaces localization keys on a sibling component and then localizes it again, so the new text
 * shows without waiting for a language change. When that component is absent, DoAction does
 * nothing.
 */
#include "LocalizeSelectableOnPlatform.h"

#include "GameObject.h"
#include "XSelectable.h"
#include "content/localization/LocalizeText.h"
#include "engine/core/ILocalizationManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/debugging/Debug.h"

using CobbalEngine::Core::ILocalizationManager;
using CobbalEngine::Core::ServicesManager;

void LocalizeSelectableOnPlatform::DoAction(CobbalEngine::Core::Platforms) {
    auto* selectable = GetGameObject()->GetComponent<IXSelectable>();
    if (!selectable) return;
    auto& texts = selectable->GetXSelectable().m_localizations.localizations();
    // Keys are matched to texts by position, so on a count mismatch the whole override is dropped
    // with a log and the selectable keeps its own keys.
    if (texts.size() != m_localizationKeys.size()) {
        CobbalEngine::Debug::Log(
            "The number of override localizations on the LocalizeSelectableOnPlatform script does not match "
            "the number "
            "of localizations on its selectable. " +
            GetGameObject()->GetName());
        return;
    }
    for (size_t k = 0; k < texts.size(); ++k) texts[k].key(m_localizationKeys[k]);
    // Without the service the new keys are still stored; just the immediate refresh is skipped.
    if (auto* localization = ServicesManager::Get<ILocalizationManager>())
        selectable->GetXSelectable().m_localizations.Localize(localization->CurrentLanguage());
}

void LocalizeTextOnPlatform::DoAction(CobbalEngine::Core::Platforms) {
    auto* text = GetGameObject()->GetComponent<LocalizeText>();
    if (!text) return;
    text->m_data.key(m_localizationKey);
    text->LocalizeUsingCurrentLanguage();
}
