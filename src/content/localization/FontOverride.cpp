#include "FontOverride.h"

#include <fmt/format.h>

#include "Log.h"

void FontOverride::OnEnable() {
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
