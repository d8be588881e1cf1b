// LocalizationData: one displayed text bound to a localization key: a UI text and/or a rich-text target,
// the key, upper case and letter spacing, and the font replacement of the current language. Localize puts
// the key's text of the localization service on the targets: backslash-n pairs become line breaks, then
// upper case, then the spacing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Object.h"
#include "SystemLanguage.h"
#include "gamedata/ContentTypes.h"
#include "ui/RichText.h"
#include "ui/Text.h"

class LocalizationData {
public:
    LocalizationData() = default;
    explicit LocalizationData(rt::Text* text) : _text(text) {}
    explicit LocalizationData(LocalizationKey key) : _key(std::move(key)) {}
    LocalizationData(rt::Text* text, LocalizationKey key) : _text(text), _key(std::move(key)) {}

    void Localize(rt::SystemLanguage currentLanguage);
    // Gives each target the font its base font has for the language, when a replacement is configured. The
    // base fonts are the ones the targets showed the first time this ran.
    void UpdateFontIfNeeded(rt::SystemLanguage currentLanguage);
    // The first character, then for each further one nbSpaces spaces followed by nbSpaces spaces again for a
    // space or the character itself otherwise. Characters are whole UTF-8 code points; the empty text stays
    // empty.
    static std::string AddSpaces(uint32_t nbSpaces, std::string_view text);
    // Upper case of a UTF-8 text (Latin, Greek and Cyrillic letters; everything else unchanged).
    static std::string ToUpper(std::string_view text);
    // A localized text as shown: each backslash followed by "n" (how the language files write a line
    // break) becomes a line break.
    static std::string ExpandLineBreaks(std::string_view text);

    rt::Text* text() const { return _text.Get(); }
    void text(rt::Text* value) { _text = value; }
    rt::RichText* textMeshPro() const { return _textMeshPro.Get(); }
    void textMeshPro(rt::RichText* value) { _textMeshPro = value; }
    const LocalizationKey& key() const { return _key; }
    void key(LocalizationKey value) { _key = std::move(value); }
    bool uppercase() const { return _uppercase; }
    void uppercase(bool value) { _uppercase = value; }
    uint32_t extraSpaces() const { return _extraSpaces; }
    void extraSpaces(uint32_t value) { _extraSpaces = value; }

    RT_FIELDS(_text, _textMeshPro, _key, _uppercase, _extraSpaces, _baseFontHash, _baseTmpFontHash)

private:
    rt::Ref<rt::Text> _text;
    rt::Ref<rt::RichText> _textMeshPro;
    LocalizationKey _key;
    bool _uppercase = false;
    uint32_t _extraSpaces = 0;
    int32_t _baseFontHash = 0;
    int32_t _baseTmpFontHash = 0;
};
