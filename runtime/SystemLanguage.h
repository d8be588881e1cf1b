// The device language as the engine numbers it, and the device's current language (English unless a
// platform layer or a test says otherwise). Main thread only.
#pragma once

#include <cstdint>
#include <string_view>

namespace rt {

enum class SystemLanguage : int32_t {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

SystemLanguage GetDeviceLanguage();
void SetDeviceLanguage(SystemLanguage language);

// The language a POSIX locale name speaks ("fr_FR.UTF-8", "pt_BR", "zh_TW", "de"); Unknown for a name of no
// listed language, and for "C", "POSIX" and the empty name.
SystemLanguage LanguageOfLocale(std::string_view locale);
// A desktop device's language: the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty, when it
// names a listed language; otherwise the device language stays as it was.
void ReadDeviceLanguageFromEnvironment();

}  // namespace rt
