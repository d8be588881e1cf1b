/*
 * Picks the font of a language through an index from language to position in m_fontOverrides, and
 * takes the base path when the index has no entry. OnEnable builds the index, so it has to run
 * before the lookups and again after the list changes.
 */
#include "FontOverride.h"

#include <fmt/format.h>

#include "Log.h"
#include "Resources.h"

void FontOverride::OnEnable() {
    // Without the clear, a second OnEnable would report the languages of the first run as listed
    // twice.
    _fontOverridesDictionary.clear();
    for (size_t i = 0; i < m_fontOverrides.size(); ++i) {
        if (!_fontOverridesDictionary.emplace(m_fontOverrides[i].m_language, i).second)
            rt::Log::Error(fmt::format("FontOverride {}: language {} listed twice", GetName(),
                                       static_cast<int32_t>(m_fontOverrides[i].m_language)));
    }
}

const FontOverride::LanguageFontPair* FontOverride::FindPair(rt::SystemLanguage language) const {
    auto it = _fontOverridesDictionary.find(language);
    return it == _fontOverridesDictionary.end() ? nullptr : &m_fontOverrides[it->second];
}

rt::Font* FontOverride::GetFontForLanguage(rt::SystemLanguage language) {
    if (language == _currentCachedLanguage) return _currentCachedFont.Get();
    const LanguageFontPair* pair = FindPair(language);
    // A pair with an empty path does not fall back to the base font: the result is null, and
    // LocalizationData then keeps the font that the text shows.
    const std::string& path = pair ? pair->m_fontOverride : m_baseFont;
    _currentCachedFont = path.empty() ? nullptr : rt::Resources::Load<rt::Font>(path);
    _currentCachedLanguage = language;
    return _currentCachedFont.Get();
}

rt::RichTextFont* FontOverride::GetTMPFontForLanguage(rt::SystemLanguage language) {
    if (language == _currentCachedLanguage) return currentCachedTMPFont.Get();
    const LanguageFontPair* pair = FindPair(language);
    const std::string& path = pair ? pair->m_tmpFontOverride : m_tmpBaseFont;
    currentCachedTMPFont = path.empty() ? nullptr : rt::Resources::Load<rt::RichTextFont>(path);
    _currentCachedLanguage = language;
    return currentCachedTMPFont.Get();
}
