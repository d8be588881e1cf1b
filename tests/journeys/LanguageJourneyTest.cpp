// A returning player switches the language on the settings screen: every text the screens show follows at
// once, with no word of the language left behind, and switches back as readily.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <sstream>

#include "JourneySteps.h"
#include "Resources.h"
#include "SceneManager.h"
#include "SystemLanguage.h"
#include "content/localization/LocalizationManager.h"
#include "engine/core/ILocalizationManager.h"
#include "engine/core/ServicesManager.h"
#include "ui/RichText.h"
#include "ui/Text.h"
#include "ui/Toggle.h"
#include "ui/framework/widgets/LanguageToggleElement.h"

namespace {

using namespace Journeys;
using CobbalEngine::Core::ILocalizationManager;
using CobbalEngine::Core::ServicesManager;

// Lower-case runs of ASCII letters and digits (a letter with an accent splits a word, on both sides alike).
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    // The added space ends the last word, so "Free rewards" yields both "free" and "rewards".
    for (char c : text + ' ') {
        // The cast matters because the bytes of accented letters may be negative as char, which
        // isalnum does not accept.
        if (std::isalnum(static_cast<unsigned char>(c))) {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

// Reads a language's texts by key from lines of the form key=text. Lines without an equals sign
// are skipped, and a key that appears twice keeps its last text.
std::map<std::string, std::string> LanguageFile(const std::string& name) {
    std::map<std::string, std::string> texts;
    std::string content;
    EXPECT_TRUE(rt::Resources::ReadText("Localization/" + name, content)) << name;
    std::istringstream in(content);
    std::string line;
    while (std::getline(in, line)) {
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string rest = line.substr(eq + 1);
        // A second equals sign ends the text: "KEY=Hello=more" gives "Hello". With none, find
        // returns npos and the whole rest is kept.
        texts[line.substr(0, eq)] = rest.substr(0, rest.find('='));
    }
    return texts;
}

// The words of `from`'s texts that `to` translates and never uses itself.
std::set<std::string> UntranslatedWords(const std::string& from, const std::string& to) {
    // `theirs` gathers the words of all target texts, not just those under the same key, since a
    // word the target language uses anywhere is no proof of a leftover.
    const auto source = LanguageFile(from), target = LanguageFile(to);
    std::set<std::string> theirs, ours;
    for (const auto& [key, text] : target)
        for (const std::string& w : Words(text)) theirs.insert(w);
    for (const auto& [key, text] : source) {
        auto it = target.find(key);
        // A text that is missing from the target or identical there may rightly appear unchanged,
        // so its words are not collected from this key.
        if (it == target.end() || it->second == text) continue;
        // Words of one or two characters and plain numbers are dropped, as they say little about
        // the language. From English to French, "settings" is kept only if no French text contains
        // it.
        for (const std::string& w : Words(text))
            if (w.size() > 2 && !theirs.contains(w) && w.find_first_not_of("0123456789") != std::string::npos)
                ours.insert(w);
    }
    return ours;
}

// Names of products, the same in every language.
const std::set<std::string> kNames = {"Google Play"};

// Each active text of the loaded scenes holding one of the words, with the word.
std::vector<std::string> TextsWithWords(const std::set<std::string>& words) {
    std::vector<std::string> found;
    auto look = [&](const rt::Component* c, const std::string& text) {
        // Only a text that is exactly the name is passed over; a sentence containing it is still
        // checked.
        if (kNames.contains(text)) return;
        for (const std::string& w : Words(text))
            if (words.contains(w)) {
                // One entry per text is enough, so the loop stops at its first matching word. The
                // object's name, the text and the word make the entry readable in a failed
                // comparison.
                found.push_back(c->GetGameObject()->GetName() + ": \"" + text + "\" (" + w + ")");
                break;
            }
    };
    rt::SceneManager::VisitLoadedRoots([&](rt::GameObject* root) {
        if (!root->IsActiveInHierarchy()) return true;
        std::vector<rt::Text*> texts;
        root->GetComponentsInChildren(texts);
        for (const rt::Text* t : texts)
            if (t->IsActiveAndEnabled()) look(t, t->GetText());
        std::vector<rt::RichText*> rich;
        root->GetComponentsInChildren(rich);
        // The parsed text is used so that markup tags are not taken for words.
        for (const rt::RichText* t : rich)
            if (t->IsActiveAndEnabled()) look(t, t->GetParsedText());
        return true;
    });
    return found;
}

// The settings screen's row of the language, switched on as a tap on it does.
bool ChooseLanguage(JourneyDriver& d, rt::SystemLanguage language) {
    std::vector<LanguageToggleElement*> rows;
    // Needs the settings screen to be open, because the result of Find is used without a null
    // check.
    d.Find("MainMenuCanvas/Settings/SettingsContent/Languages")->GetComponentsInChildren(rows);
    for (LanguageToggleElement* row : rows)
        if (row->m_language.m_language == language && row->_toggle) {
            d.Note(std::string("choose ") + LanguageToggleElement::LanguageName(language));
            // Sets the toggle itself instead of going through d.Tap, so a row outside the visible
            // part of the list can be chosen too.
            row->_toggle->SetIsOn(true);
            // The frames let the change go through before the language is read back.
            d.Frames(5);
            return ServicesManager::Get<ILocalizationManager>()->CurrentLanguage() == language;
        }
    ADD_FAILURE() << "no row for " << LanguageToggleElement::LanguageName(language);
    return false;
}

// Goes from English to French and back, checking known captions for the new language and scanning
// the active texts for words of the old one. The main menu is scanned too, though the language was
// changed while the settings screen was open.
TEST(LanguageJourney, EveryShownTextFollowsALanguageChangeAtOnce) {
    JourneyDriver d("language");
    ASSERT_TRUE(StartReturningPlayerAtTheMainMenu(d));
    const std::string menu = "MainMenuCanvas/MainMenu/MainMenuContent/";
    const std::string settings = "MainMenuCanvas/Settings/SettingsContent/";
    ASSERT_TRUE(d.Tap(menu + "SettingsButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/Settings"));
    EXPECT_EQ(d.ReadText(settings + "Title"), "SETTINGS");

    ASSERT_TRUE(ChooseLanguage(d, rt::SystemLanguage::French));
    EXPECT_EQ(d.ReadText(settings + "Title"), "PARAMÈTRES");
    EXPECT_EQ(d.ReadText(settings + "Notifications/NotificationRow(Clone)"), "Récompenses gratuites");
    const std::set<std::string> english = UntranslatedWords("English", "French");
    // Guards against an empty check: with no words to look for, TextsWithWords would find nothing
    // and the comparisons below would pass whatever the screens showed.
    ASSERT_TRUE(english.contains("settings") && english.contains("back")) << "the words looked for";
    // Comparing with an empty list makes a failure print the texts that were left behind.
    EXPECT_EQ(TextsWithWords(english), std::vector<std::string>{}) << "on the settings screen";
    d.Back();
    ASSERT_TRUE(d.WaitForContext("Contexts/MainMenu"));
    EXPECT_EQ(d.ReadText(menu + "QuestsButton/QuestsButtonLabel"), "QUÊTES");
    EXPECT_EQ(TextsWithWords(english), std::vector<std::string>{}) << "on the main menu";

    ASSERT_TRUE(d.Tap(menu + "SettingsButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/Settings"));
    ASSERT_TRUE(ChooseLanguage(d, rt::SystemLanguage::English));
    EXPECT_EQ(d.ReadText(settings + "Title"), "SETTINGS");
    EXPECT_EQ(d.ReadText(settings + "Notifications/NotificationRow(Clone)"), "Free rewards");
    // The direction is reversed here: these are the French words that no English text uses.
    EXPECT_EQ(TextsWithWords(UntranslatedWords("French", "English")), std::vector<std::string>{})
        << "back in English";
}

}  // namespace
