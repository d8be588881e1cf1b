/*
 * Checks how locale names turn into languages and which environment variable decides the device
 * language. The first test is a plain table; the second changes the process environment and a
 * stored language step by step, so its lines depend on their order.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "SystemLanguage.h"

namespace {

using rt::SystemLanguage;

TEST(SystemLanguage, LocaleNamesGiveTheirLanguage) {
    const struct {
        const char* locale;
        SystemLanguage language;
    } cases[] = {
        {"fr_FR.UTF-8", SystemLanguage::French},
        {"fr", SystemLanguage::French},
        {"de_CH.utf8@euro", SystemLanguage::German},
        {"pt_BR", SystemLanguage::Portuguese},
        {"EN_us", SystemLanguage::English},
        {"nb_NO.UTF-8", SystemLanguage::Norwegian},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh-Hant", SystemLanguage::ChineseTraditional},
        {"C.UTF-8", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
        {"xx_YY", SystemLanguage::Unknown},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::LanguageOfLocale(c.locale), c.language) << c.locale;
}

// LC_ALL wins over LANG; a "C" locale, which names no language, leaves the device language alone.
TEST(SystemLanguage, TheEnvironmentSetsTheDeviceLanguage) {
    rt::SetDeviceLanguage(SystemLanguage::English);
    setenv("LC_ALL", "fr_FR.UTF-8", 1);
    setenv("LANG", "de_DE.UTF-8", 1);
    rt::ReadDeviceLanguageFromEnvironment();
    EXPECT_EQ(rt::GetDeviceLanguage(), SystemLanguage::French);
    // C stops the lookup at LC_ALL: the result stays French and doesn't fall through to LANG,
    // which would give German.
    setenv("LC_ALL", "C", 1);
    rt::ReadDeviceLanguageFromEnvironment();
    EXPECT_EQ(rt::GetDeviceLanguage(), SystemLanguage::French);
    unsetenv("LC_ALL");
    // In the POSIX order LC_MESSAGES comes between LC_ALL and LANG, so it has to be unset too for
    // LANG to decide.
    unsetenv("LC_MESSAGES");
    rt::ReadDeviceLanguageFromEnvironment();
    EXPECT_EQ(rt::GetDeviceLanguage(), SystemLanguage::German);
    unsetenv("LANG");
    rt::SetDeviceLanguage(SystemLanguage::English);
}

}  // namespace
