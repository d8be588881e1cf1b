/*
 * Turns a localization key into the text and font that the UI targets show. Localize first settles
 * the font, then fetches the key's text from the localization service, reshapes it and sets it on
 * whichever targets exist. Upper case and spacing work on whole UTF-8 code points through Decode
 * and Encode, so a letter of several bytes is never split. Without a localization service the
 * targets keep their text and font.
 */
#include "LocalizationData.h"

#include "StringHash.h"
#include "content/localization/FontOverride.h"
#include "engine/core/ILocalizationManager.h"
#include "engine/core/ServicesManager.h"

namespace {

// The code point at text[i] and its length in bytes; a byte that starts no valid sequence is taken alone.
std::pair<uint32_t, size_t> Decode(std::string_view text, size_t i) {
    // Through a signed char, a byte from 0x80 up would be negative and pass the test for a
    // one-byte character.
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t length = lead < 0x80           ? 1
                          : (lead >> 5) == 0x6  ? 2
                          : (lead >> 4) == 0xE  ? 3
                          : (lead >> 3) == 0x1E ? 4
                                                : 0;
    if (length == 0 || i + length > text.size()) return {lead, 1};
    if (length == 1) return {lead, 1};
    // Keeps the payload bits of the lead byte. For the bytes C3 A9 the length is 2, the mask 0xFF
    // >> 3 = 0x1F leaves 3, and the loop adds six bits: (3 << 6) | 0x29 = 0xE9.
    uint32_t cp = lead & (0xFF >> (length + 1));
    for (size_t k = 1; k < length; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        // Taking only the lead byte lets the caller go on at the next one, so a good character
        // after a broken sequence is not swallowed.
        if ((c & 0xC0) != 0x80) return {lead, 1};
        cp = (cp << 6) | (c & 0x3F);
    }
    return {cp, length};
}

// Reverses Decode, with the shortest form for the range of the code point: 0xC9 becomes C3 89.
void Encode(uint32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

uint32_t Upper(uint32_t c) {
    if (c >= 'a' && c <= 'z') return c - 0x20;
    // 0xF7 is the division sign; the shift would make it the multiplication sign 0xD7.
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;
    if (c == 0xFF) return 0x178;
    if (c == 0x131) return 'I';
    if (c == 0x17F) return 'S';
    // Latin Extended-A: pairs of capital and small letter.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return (c & 1) ? c - 1 : c;
    // In these ranges the capitals have the odd numbers, the reverse of the ranges above: 0x13A
    // becomes 0x139.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c : c - 1;
    // Greek.
    if (c == 0x3C2) return 0x3A3;
    // The final sigma 0x3C2 is handled before this, because the shift would give 0x3A2, which is
    // no letter.
    if (c >= 0x3B1 && c <= 0x3C9) return c - 0x20;
    if (c == 0x3AC) return 0x386;
    if (c >= 0x3AD && c <= 0x3AF) return c - 0x25;
    if (c == 0x3CC) return 0x38C;
    if (c >= 0x3CD && c <= 0x3CE) return c - 0x3F;
    // Cyrillic.
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    return c;
}

}  // namespace

std::string LocalizationData::ExpandLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end, or before another character, is copied as it is.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string LocalizationData::ToUpper(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        auto [cp, length] = Decode(text, i);
        if (length == 1 && cp >= 0x80)
            out += text[i];  // not a valid sequence: kept as it is
        else
            Encode(Upper(cp), out);
        i += length;
    }
    return out;
}

// With one space, "A B" becomes A, two spaces for the blank, then a space and B: three spaces
// between the letters.
std::string LocalizationData::AddSpaces(uint32_t nbSpaces, std::string_view text) {
    if (text.empty()) return {};
    const std::string spaces(nbSpaces, ' ');
    std::string out;
    out.reserve(text.size() * (1 + nbSpaces));
    auto [first, firstLength] = Decode(text, 0);
    out.append(text.substr(0, firstLength));
    for (size_t i = firstLength; i < text.size();) {
        auto [cp, length] = Decode(text, i);
        out += spaces;
        if (cp == ' ')
            out += spaces;
        else
            out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

void LocalizationData::UpdateFontIfNeeded(rt::SystemLanguage currentLanguage) {
    rt::Text* text = _text.Get();
    rt::RichText* rich = _textMeshPro.Get();
    if (!text && !rich) return;
    // The hash is taken once, while it is still 0. Later the text may show a replacement font,
    // whose name would no longer lead to the overrides of the base font.
    if (_baseFontHash == 0 && text && text->GetFont())
        _baseFontHash = rt::StringHash(text->GetFont()->GetName());
    if (_baseTmpFontHash == 0 && rich && rich->GetFont())
        _baseTmpFontHash = rt::StringHash(rich->GetFont()->GetName());
    auto* service = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::ILocalizationManager>();
    if (!service) return;
    if (text) {
        if (FontOverride* fonts = service->GetFontOverrideForFont(_baseFontHash)) {
            rt::Font* font = fonts->GetFontForLanguage(currentLanguage);
            if (font && font != text->GetFont()) {
                text->SetFont(font);
                return;
            }
        }
    }
    if (rich) {
        if (FontOverride* fonts = service->GetFontOverrideForTMPFont(_baseTmpFontHash)) {
            rt::RichTextFont* font = fonts->GetTMPFontForLanguage(currentLanguage);
            if (font && font != rich->GetFont()) rich->SetFont(font);
        }
    }
}

void LocalizationData::Localize(rt::SystemLanguage currentLanguage) {
    UpdateFontIfNeeded(currentLanguage);
    auto* service = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::ILocalizationManager>();
    if (!service) return;
    // Line breaks have to be expanded first: upper case would turn the pair into backslash and N,
    // and spacing would push its two characters apart, so neither would be recognized afterwards.
    std::string value = ExpandLineBreaks(service->GetLocalizedText(_key.ToString()));
    if (_uppercase) value = ToUpper(value);
    if (_extraSpaces != 0) value = AddSpaces(_extraSpaces, value);
    if (rt::Text* text = _text.Get()) text->SetText(value);
    if (rt::RichText* rich = _textMeshPro.Get()) rich->SetText(value);
}
