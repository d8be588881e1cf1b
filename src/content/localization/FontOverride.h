// FontOverride: the font replacements of one base UI font (and its rich-text twin) per language. The
// localization service finds it by the string hash of the base font's name.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ScriptableObject.h"
#include "SystemLanguage.h"
#include "ui/Font.h"
#include "ui/RichTextFont.h"

class FontOverride : public rt::ScriptableObject {
    RT_OBJECT(FontOverride, rt::ScriptableObject, "FontOverride")
public:
    struct LanguageFontPair {
        rt::SystemLanguage m_language = rt::SystemLanguage::English;
        std::string m_fontOverride;     // resource path of the UI font for the language
        std::string m_tmpFontOverride;  // resource path of the rich-text font asset for the language

        RT_FIELDS(m_language, m_fontOverride, m_tmpFontOverride)
    };

    std::string m_baseFont;
    int32_t m_baseFontHash = 0;
    std::string m_tmpBaseFont;
    int32_t m_tmpBaseFontHash = 0;
    std::vector<LanguageFontPair> m_fontOverrides;

    // Indexes the pairs by language; a language listed twice keeps its first pair (logged).
    void OnEnable() override;

    // The pair of the language, null when the language uses the base fonts.
    const LanguageFontPair* FindPair(rt::SystemLanguage language) const;

    // The UI font (rich-text font asset) of the language: its pair's, else the base one, loaded from the
    // resources and cached for that language. Both kinds share the cached language, so once one kind has
    // cached a language the other answers its own cache for it without loading. Null when the path is empty
    // or names no font. A font no longer cached stays loaded: scene texts may still show it.
    rt::Font* GetFontForLanguage(rt::SystemLanguage language);
    rt::RichTextFont* GetTMPFontForLanguage(rt::SystemLanguage language);

    template <class V>
    void Reflect(V& v) {
        v("m_baseFont", m_baseFont);
        v("m_baseFontHash", m_baseFontHash);
        v("m_tmpBaseFont", m_tmpBaseFont);
        v("m_tmpBaseFontHash", m_tmpBaseFontHash);
        v("m_fontOverrides", m_fontOverrides);
    }

private:
    std::map<rt::SystemLanguage, size_t> _fontOverridesDictionary;
    rt::SystemLanguage _currentCachedLanguage = rt::SystemLanguage::Unknown;
    rt::Ref<rt::Font> _currentCachedFont;
    rt::Ref<rt::RichTextFont> currentCachedTMPFont;
};
