// LanguageToggleElement: one entry of the settings screen's language list. SetLanguage shows the language's
// name text and switches the toggle on for the language in use; turning the toggle on for another language
// reports the option change and loads that language.
#pragma once

#include <string>

#include "MonoBehaviour.h"
#include "content/localization/LocalizationManager.h"
#include "ui/RichText.h"
#include "ui/Toggle.h"

class LanguageToggleElement : public rt::MonoBehaviour {
    RT_OBJECT(LanguageToggleElement, rt::MonoBehaviour, "LanguageToggleElement")
public:
    rt::Ref<rt::Toggle> _toggle;
    rt::Ref<rt::RichText> _text;
    LocalizationManager::LanguageDefinition m_language;

    void SetLanguage(const LocalizationManager::LanguageDefinition& language);
    void OnValueChanged(bool on);
    // The engine's name of a language ("English", "ChineseSimplified"); "Unknown" out of range.
    static std::string LanguageName(rt::SystemLanguage language);

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_toggle", _toggle);
        v("_text", _text);
        v("m_language", m_language);
    }
};
