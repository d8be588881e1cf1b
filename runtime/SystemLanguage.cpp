/*
 * Turns locale names into SystemLanguage values and holds one device language for the process,
 * English until something replaces it. ReadDeviceLanguageFromEnvironment parses a variable through
 * LanguageOfLocale and writes the same global as SetDeviceLanguage, so the later of the two calls
 * wins. The environment is looked at only during that call.
 */
#include "SystemLanguage.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <utility>

namespace rt {
namespace {
SystemLanguage g_deviceLanguage = SystemLanguage::English;

// ISO 639-1 codes of the listed languages; Chinese is told apart by its territory or script below.
constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
    {"af", SystemLanguage::Afrikaans},  {"ar", SystemLanguage::Arabic},     {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian},  {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},     {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},    {"et", SystemLanguage::Estonian},   {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},      {"he", SystemLanguage::Hebrew},     {"hu", SystemLanguage::Hungarian},
    {"is", SystemLanguage::Icelandic},  {"id", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},     {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian}, {"nb", SystemLanguage::Norwegian},  {"nn", SystemLanguage::Norwegian},
    {"no", SystemLanguage::Norwegian},  {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},   {"ru", SystemLanguage::Russian},    {"sh", SystemLanguage::SerboCroatian},
    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},  {"es", SystemLanguage::Spanish},    {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},    {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese}, {"iw", SystemLanguage::Hebrew},
};

}  // namespace

SystemLanguage GetDeviceLanguage() {
    return g_deviceLanguage;
}
void SetDeviceLanguage(SystemLanguage language) {
    g_deviceLanguage = language;
}

// Cuts off codeset and modifier, lowercases the remainder and splits it at the first separator:
// "pt_BR.UTF-8" becomes "pt" and "br", which gives Portuguese. Names without a listed code, such
// as "C" or an empty one, give Unknown.
SystemLanguage LanguageOfLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    const size_t end = locale.find_first_of(".@");
    std::string name(locale.substr(0, end));
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    const size_t sep = name.find_first_of("_-");
    const std::string code = name.substr(0, sep);
    const std::string rest = sep == std::string::npos ? std::string() : name.substr(sep + 1);
    // Handled before the table, which has no "zh" entry. A bare "zh" or "zh_CN" counts as
    // Simplified, "zh_TW" as Traditional.
    if (code == "zh") {
        const bool traditional = rest == "tw" || rest == "hk" || rest == "mo" || rest == "hant";
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    // Several codes may share a language, as "nb", "nn" and "no" do; the territory plays no part
    // here.
    for (const auto& [iso, language] : kCodes)
        if (iso == code) return language;
    return SystemLanguage::Unknown;
}

// The first variable that is set and not empty decides alone, following the POSIX precedence of
// LC_ALL over the category over LANG.
void ReadDeviceLanguageFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const SystemLanguage language = LanguageOfLocale(value);
        // An unrecognised locale keeps the current language and still ends the search: with
        // LC_ALL=C and LANG=de_DE, German is not picked.
        if (language != SystemLanguage::Unknown) g_deviceLanguage = language;
        return;
    }
}

}  // namespace rt
