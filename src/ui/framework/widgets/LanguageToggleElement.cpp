/*
 * Works through the localization and analytics services, which are looked up at each call and may
 * be absent. SetLanguage stores the entry's language, and OnValueChanged later compares that
 * stored value with the language in use, so SetLanguage has to run first. LanguageName supplies
 * the text for the analytics event.
 */
#include "LanguageToggleElement.h"

#include <iterator>

#include "engine/core/IAnalyticsEventsManager.h"
#include "engine/core/ILocalizationManager.h"
#include "engine/core/ServicesManager.h"

using CobbalEngine::Core::IAnalyticsEventsManager;
using CobbalEngine::Core::ILocalizationManager;
using CobbalEngine::Core::ServicesManager;

std::string LanguageToggleElement::LanguageName(rt::SystemLanguage language) {
    static const char* const names[] = {
        "Afrikaans",
        "Arabic",
        "Basque",
        "Belarusian",
        "Bulgarian",
        "Catalan",
        "Chinese",
        "Czech",
        "Danish",
        "Dutch",
        "English",
        "Estonian",
        "Faroese",
        "Finnish",
        "French",
        "German",
        "Greek",
        "Hebrew",
        "Hungarian",
        "Icelandic",
        "Indonesian",
        "Italian",
        "Japanese",
        "Korean",
        "Latvian",
        "Lithuanian",
        "Norwegian",
        "Polish",
        "Portuguese",
        "Romanian",
        "Russian",
        "SerboCroatian",
        "Slovak",
        "Slovenian",
        "Spanish",
        "Swedish",
        "Thai",
        "Turkish",
        "Ukrainian",
        "Vietnamese",
        "ChineseSimplified",
        "ChineseTraditional",
        "Unknown"};
    // The enum value indexes the table directly, so the order of the names must follow the enum:
    // value 10 gives "English", 40 "ChineseSimplified".
    const int index = static_cast<int>(language);
    return index >= 0 && index < static_cast<int>(std::size(names)) ? names[index] : "Unknown";
}

void LanguageToggleElement::SetLanguage(const LocalizationManager::LanguageDefinition& language) {
    // Stored before the toggle is touched, so that a change callback raised by SetIsOn already
    // compares the new language.
    m_language = language;
    auto* localization = ServicesManager::Get<ILocalizationManager>();
    // Without the localization service the raw m_filename is shown and the toggle is switched off.
    if (auto* text = _text.Get())
        text->SetText(localization ? localization->GetLocalizedText(language.m_filename) : language.m_filename);
    if (auto* toggle = _toggle.Get())
        toggle->SetIsOn(localization && language.m_language == localization->CurrentLanguage());
}

void LanguageToggleElement::OnValueChanged(bool on) {
    auto* localization = ServicesManager::Get<ILocalizationManager>();
    // Ends the call for a toggle going off and for the language already in use, so marking the
    // current entry reloads nothing.
    if (!on || !localization || m_language.m_language == localization->CurrentLanguage()) return;
    // Reported before loading, while CurrentLanguage still returns the language being left.
    if (auto* analytics = ServicesManager::Get<IAnalyticsEventsManager>())
        analytics->SendOptionsChangedEventLog("language", LanguageName(m_language.m_language),
                                              LanguageName(localization->CurrentLanguage()));
    localization->LoadLanguage(m_language.m_language);
}
