/*
 * Covers how language texts are split into pairs, how LocalizationManager picks, stores and
 * announces a language, and how it counts the holders of texture and audio groups. The parser
 * cases need no setup, while the manager tests run on a fixture with its own resource folder,
 * preference store and device language. A successful LoadLanguage raises the change event at once
 * when no group is held, and otherwise after stepped frames have reloaded the held groups. The
 * closing test reads shipped files, so it depends on the fixture putting the resource root back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "Application.h"
#include "KeyValueStore.h"
#include "LogCapture.h"
#include "ResourceFolder.h"
#include "Resources.h"
#include "content/ContentAssetRegistration.h"
#include "content/localization/LocalizationFile.h"
#include "content/localization/LocalizationManager.h"
#include "engine/core/EngineCoreRegistration.h"
#include "engine/core/ServicesManager.h"

namespace {

using rt::SystemLanguage;

// One row of the parser suite. The name becomes part of the generated test name, so it must be
// unique and made of letters, digits or underscores.
struct FileCase {
    const char* name;
    std::string text;
    LocalizationFile::Dictionary expected;
};

class LocalizationFileCases : public ::testing::TestWithParam<FileCase> {};

TEST_P(LocalizationFileCases, ReadsPairsByTheLineRules) {
    LocalizationFile::Dictionary out;
    EXPECT_TRUE(LocalizationFile::Read(GetParam().text, out));
    EXPECT_EQ(out, GetParam().expected);
}

// A line is split at its first equals sign and the value ends at a second one, so A=x=y=z gives A
// the value x. A carriage return is dropped directly before the line feed and kept elsewhere, as
// in the value 1, carriage return, 2.
INSTANTIATE_TEST_SUITE_P(
    Lines, LocalizationFileCases,
    ::testing::Values(FileCase{"Plain", "A=1\nB=two words\n", {{"A", "1"}, {"B", "two words"}}},
                      FileCase{"SecondEqualsDropsTheRest", "A=x=y=z\n", {{"A", "x"}}},
                      FileCase{"NoEqualsOrEmptySkipped", "\nnothing here\n\nA=1", {{"A", "1"}}},
                      FileCase{"LeadingEqualsIsTheEmptyKey", "=empty key\n", {{"", "empty key"}}},
                      FileCase{"NothingTrimmedAndCaseKept", " a = b \na=c\n", {{" a ", " b "}, {"a", "c"}}},
                      FileCase{"CrlfEndsGiveValuesWithoutCr", "A=1\r\nB=2\r\n\r\n", {{"A", "1"}, {"B", "2"}}},
                      FileCase{"LoneCrInsideAValueStays", "A=1\r2\n", {{"A", "1\r2"}}},
                      FileCase{"BackslashNKeptAsTwoCharacters", "A=one\\ntwo\n", {{"A", "one\\ntwo"}}},
                      FileCase{"EmptyValue", "A=\n", {{"A", ""}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Reading stops at the repeated key: A=3 does not replace A=1, and C=4 behind it is not reached,
// while B=2 before it is kept. A caller that gets false therefore still has a partly filled
// dictionary.
TEST(LocalizationFile, DuplicateKeyStopsKeepingEarlierPairs) {
    LocalizationFile::Dictionary out;
    std::string duplicate;
    EXPECT_FALSE(LocalizationFile::Read("A=1\nB=2\nA=3\nC=4\n", out, &duplicate));
    EXPECT_EQ(duplicate, "A");
    EXPECT_EQ(out, (LocalizationFile::Dictionary{{"A", "1"}, {"B", "2"}}));
}

// Gives each test a manager that is configured but not yet initialized. English and French have a
// text file and German has none, which makes German the supported language whose file is missing.
class LocalizationManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        CobbalEngine::Core::RegisterEngineCoreTypes();
        ProjectVantor::RegisterContentAssetTypes();
        // The process id and the test name keep test processes that run side by side out of each
        // other's files.
        folder_ = std::filesystem::temp_directory_path() /
                  ("vantor_loc_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
        oldRoot_ = rt::ResourceFolder::GetRoot();
        rt::ResourceFolder::SetRoot(folder_);
        // The chosen language is kept in the default store, so a store file in the test's own
        // folder stops a LANGUAGE saved by another test from deciding this one.
        rt::KeyValueStore::ResetDefault((folder_ / "prefs.json").string());
        rt::SetDeviceLanguage(SystemLanguage::English);
        app_ = std::make_unique<rt::Application>();

        Write("Localization/English.txt", "HELLO=Hello\nBYE=Bye\n");
        Write("Localization/French.txt", "HELLO=Bonjour\n");
        manager_ = rt::CreateInstance<LocalizationManager>();
        manager_->m_supportedLanguages = {{SystemLanguage::English, "en", "English", ""},
                                          {SystemLanguage::French, "fr", "French", ""},
                                          {SystemLanguage::German, "de", "German", ""}};
        subscription_ = manager_->onLanguageChangedEvent().Subscribe(
            [this](SystemLanguage language) { events_.push_back(language); });
    }
    void TearDown() override {
        // The callback points into this fixture, so the subscription ends before anything else is
        // taken down and before DestroyAll removes the manager it listens to.
        subscription_ = {};
        app_.reset();
        rt::Resources::UnloadAll();
        rt::ObjectTable::DestroyAll();
        rt::ResourceFolder::SetRoot(oldRoot_);
        rt::KeyValueStore::ResetDefault((folder_ / "prefs2.json").string());
        std::filesystem::remove_all(folder_);
    }
    void Write(const std::string& path, const std::string& text) {
        auto file = folder_ / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // Group loads make progress while the application steps, so a test that waits for one has to
    // call this.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app_->Step(0.1f);
    }

    std::filesystem::path folder_, oldRoot_;
    std::unique_ptr<rt::Application> app_;
    LocalizationManager* manager_ = nullptr;
    rt::Subscription subscription_;
    std::vector<SystemLanguage> events_;
};

// On the first start the device language decides, and OnInitialize stores the result as 14. The
// second manager finds that number and stays with French, although the device says German by then.
TEST_F(LocalizationManagerTest, InitializeUsesStoredChoiceElseDeviceLanguage) {
    rt::SetDeviceLanguage(SystemLanguage::French);
    manager_->OnInitialize();
    EXPECT_EQ(manager_->CurrentLanguage(), SystemLanguage::French);
    EXPECT_EQ(manager_->GetLocalizedText("HELLO"), "Bonjour");
    EXPECT_EQ(rt::KeyValueStore::Default().GetInt("LANGUAGE"), 14);

    auto* second = rt::CreateInstance<LocalizationManager>();
    second->m_supportedLanguages = manager_->m_supportedLanguages;
    rt::SetDeviceLanguage(SystemLanguage::German);
    second->OnInitialize();
    EXPECT_EQ(second->CurrentLanguage(), SystemLanguage::French);
}

TEST_F(LocalizationManagerTest, MissingKeyAnswersWithTheKey) {
    manager_->OnInitialize();
    EXPECT_EQ(manager_->GetLocalizedText("BYE"), "Bye");
    EXPECT_EQ(manager_->GetLocalizedText("NOT_THERE"), "NOT_THERE");
    // The keys come back sorted: the file lists HELLO before BYE, the answer has BYE first.
    EXPECT_EQ(manager_->GetLocalizationKeys(), (std::vector<std::string>{"BYE", "HELLO"}));
}

TEST_F(LocalizationManagerTest, SameLanguageChangesNothingAndRaisesNoEvent) {
    manager_->OnInitialize();
    ASSERT_EQ(events_, std::vector<SystemLanguage>{SystemLanguage::English});
    Write("Localization/English.txt", "HELLO=changed\n");
    // With the cached assets dropped, a reload would read the changed file. The old text at the
    // end therefore shows that no reload took place.
    rt::Resources::UnloadAll();
    manager_->LoadLanguage(SystemLanguage::English);
    EXPECT_EQ(events_.size(), 1u);
    EXPECT_EQ(manager_->GetLocalizedText("HELLO"), "Hello");
}

// Japanese is not among the supported languages. The store receives 14, the number of the French
// fallback, and not the number of the language asked for, so the next start begins in French as
// well.
TEST_F(LocalizationManagerTest, UnsupportedLanguageFallsBackToTheDefaultAndStoresIt) {
    manager_->m_defaultLanguage = SystemLanguage::French;
    manager_->LoadLanguage(SystemLanguage::Japanese);
    EXPECT_EQ(manager_->CurrentLanguage(), SystemLanguage::French);
    EXPECT_EQ(rt::KeyValueStore::Default().GetInt("LANGUAGE"), 14);
    EXPECT_EQ(manager_->GetLocalizedText("HELLO"), "Bonjour");
    EXPECT_EQ(events_, std::vector<SystemLanguage>{SystemLanguage::French});
}

// A missing file does not undo the switch: German becomes current and 15 is stored, while the
// English texts go on answering. Listeners are told nothing, so the list still holds just the
// first English announcement.
TEST_F(LocalizationManagerTest, MissingFileKeepsTextsButSwitchesLanguageWithoutEvent) {
    manager_->LoadLanguage(SystemLanguage::English);
    manager_->LoadLanguage(SystemLanguage::German);  // no German file
    EXPECT_EQ(manager_->CurrentLanguage(), SystemLanguage::German);
    EXPECT_EQ(rt::KeyValueStore::Default().GetInt("LANGUAGE"), 15);
    EXPECT_EQ(manager_->GetLocalizedText("HELLO"), "Hello");
    EXPECT_EQ(events_, std::vector<SystemLanguage>{SystemLanguage::English});
}

// HELLO keeps its first value, and BYE is not read because it follows the repeated line. No
// language was loaded before, so there is no older text for BYE and it answers with its own key.
TEST_F(LocalizationManagerTest, DuplicateKeyLogsAndKeepsEarlierPairsWithoutEvent) {
    Write("Localization/French.txt", "HELLO=Bonjour\nHELLO=Salut\nBYE=Au revoir\n");
    rt::LogCapture log;
    manager_->LoadLanguage(SystemLanguage::French);
    EXPECT_EQ(log.Count("Key HELLO is not unique"), 1);
    EXPECT_EQ(manager_->GetLocalizedText("HELLO"), "Bonjour");
    EXPECT_EQ(manager_->GetLocalizedText("BYE"), "BYE");
    EXPECT_TRUE(events_.empty());
}

TEST_F(LocalizationManagerTest, LanguageFileWithoutKeysIsAnErrorWithoutEvent) {
    Write("Localization/French.txt", "");
    rt::LogCapture log;
    manager_->LoadLanguage(SystemLanguage::French);
    EXPECT_EQ(log.Count("Localization/French.txt: holds no localization keys (0 bytes)"), 1);
    // Counting by type as well as by text keeps an empty language file to a single error entry.
    EXPECT_EQ(log.CountOfType(rt::LogType::Error), 1);
    EXPECT_TRUE(events_.empty());
}

// Without supported languages the fallback to m_defaultLanguage finds nothing either. No language
// is selected then, and the current one stays Unknown.
TEST_F(LocalizationManagerTest, NothingConfiguredIsAnErrorNotACrash) {
    manager_->m_supportedLanguages.clear();
    rt::LogCapture log;
    manager_->LoadLanguage(SystemLanguage::French);
    EXPECT_EQ(log.Count("LocalizationManager: neither language 14 nor the default language 10 is configured"),
              1);
    EXPECT_EQ(manager_->CurrentLanguage(), SystemLanguage::Unknown);
}

// Two acquires need two releases before the group is given up. A release without a holder must not
// push the count below zero, or the next acquire would not amount to a hold. Texture and audio
// groups are counted apart, even under the same name, and a hold counts although the fixture has
// no file for Icons.
TEST_F(LocalizationManagerTest, AcquireAndReleaseCountHolders) {
    manager_->LoadLanguage(SystemLanguage::English);
    manager_->ReleaseLocalizedTextureGroup("Icons");  // never held: ignored
    EXPECT_FALSE(manager_->IsTextureGroupHeld("Icons"));
    manager_->AcquireLocalizedTextureGroup("Icons");
    manager_->AcquireLocalizedTextureGroup("Icons");
    EXPECT_EQ(manager_->TextureGroupUseCount("Icons"), 2);
    manager_->ReleaseLocalizedTextureGroup("Icons");
    EXPECT_TRUE(manager_->IsTextureGroupHeld("Icons"));
    manager_->ReleaseLocalizedTextureGroup("Icons");
    EXPECT_FALSE(manager_->IsTextureGroupHeld("Icons"));
    EXPECT_FALSE(manager_->IsAudioGroupHeld("Icons"));
}

// The first preload reports back in a later frame, so a caller must not expect its callback to
// have run on return. For a group that is already held the callback runs inside the call, which
// takes completions from 1 to 2 without another frame.
TEST_F(LocalizationManagerTest, PreloadCompletesLaterAndAtOnceWhenHeld) {
    manager_->LoadLanguage(SystemLanguage::English);
    int completions = 0;
    manager_->PreLoadAudioGroup("Voices", [&] { ++completions; });
    EXPECT_EQ(completions, 0);
    Frames(3);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(manager_->IsAudioGroupHeld("Voices"));
    manager_->PreLoadAudioGroup("Voices", [&] { ++completions; });
    EXPECT_EQ(completions, 2);
}

// One texture group and one audio group are held, and both have to reload before French is
// announced, with one event for the two. A listener can therefore fetch assets of the new language
// inside its callback.
TEST_F(LocalizationManagerTest, LanguageChangeFiresOnceAfterTheLastGroupReload) {
    manager_->LoadLanguage(SystemLanguage::English);
    manager_->AcquireLocalizedTextureGroup("Icons");
    manager_->AcquireLocalizedAudioGroup("Voices");
    events_.clear();
    manager_->LoadLanguage(SystemLanguage::French);
    EXPECT_TRUE(events_.empty());
    Frames(3);
    EXPECT_EQ(events_, std::vector<SystemLanguage>{SystemLanguage::French});
    EXPECT_TRUE(manager_->IsTextureGroupHeld("Icons"));
    EXPECT_TRUE(manager_->IsAudioGroupHeld("Voices"));
    EXPECT_EQ(manager_->TextureGroupUseCount("Icons"), 1);
}

// Two holders across a language change: releasing one leaves the group to the other, during the reload
// as after it.
TEST_F(LocalizationManagerTest, HoldersAreKeptAcrossALanguageChange) {
    manager_->LoadLanguage(SystemLanguage::English);
    manager_->AcquireLocalizedTextureGroup("Icons");
    manager_->AcquireLocalizedTextureGroup("Icons");
    manager_->AcquireLocalizedAudioGroup("Voices");
    manager_->AcquireLocalizedAudioGroup("Voices");
    manager_->LoadLanguage(SystemLanguage::French);
    EXPECT_EQ(manager_->TextureGroupUseCount("Icons"), 2) << "held while it reloads";
    // This release falls between the start of the reload and its end. It has to survive the
    // reload: if the old count of 2 were restored afterwards, the group would stay held after its
    // last holder had let go.
    manager_->ReleaseLocalizedTextureGroup("Icons");
    Frames(3);
    EXPECT_EQ(events_.back(), SystemLanguage::French);
    EXPECT_EQ(manager_->TextureGroupUseCount("Icons"), 1);
    manager_->ReleaseLocalizedAudioGroup("Voices");
    EXPECT_TRUE(manager_->IsAudioGroupHeld("Voices"));
    manager_->ReleaseLocalizedTextureGroup("Icons");
    EXPECT_FALSE(manager_->IsTextureGroupHeld("Icons"));
}

// Preloads are resource tasks of the main task manager, which a context change waits for.
TEST_F(LocalizationManagerTest, PreloadsRunAsTasksOfTheMainTaskManager) {
    manager_->LoadLanguage(SystemLanguage::English);
    auto& tasks = CobbalEngine::Core::ServicesManager::Instance()->m_mainTasksManager;
    // A task that moves from queued to active to completed leaves this sum unchanged. The sum
    // therefore counts the tasks handed over, however far the three frames bring them.
    const int before = tasks.CompletedCount() + tasks.ForegroundActiveCount() + tasks.ForegroundQueuedCount();
    manager_->PreLoadTextureGroup("Icons", nullptr);
    EXPECT_TRUE(tasks.isLoading()) << "a context change started in this frame must wait for the preload";
    manager_->PreLoadAudioGroup("Voices", nullptr);
    Frames(3);
    EXPECT_EQ(tasks.CompletedCount() + tasks.ForegroundActiveCount() + tasks.ForegroundQueuedCount(),
              before + 2);
    EXPECT_TRUE(manager_->IsTextureGroupHeld("Icons"));
}

// A device that reports no language, or a stored Unknown, loads the default language.
TEST_F(LocalizationManagerTest, UnknownLanguageMeansTheDefaultLanguage) {
    for (bool stored : {false, true}) {
        SCOPED_TRACE(stored);
        // Each pass has a store file of its own. In the device pass it holds no LANGUAGE, so the
        // device is asked and answers Unknown; in the stored pass 42 is found, the number of
        // Unknown.
        rt::KeyValueStore::ResetDefault((folder_ / (stored ? "stored.json" : "device.json")).string());
        if (stored) rt::KeyValueStore::Default().SetInt("LANGUAGE", 42);
        rt::SetDeviceLanguage(SystemLanguage::Unknown);
        auto* manager = rt::CreateInstance<LocalizationManager>();
        manager->m_supportedLanguages = manager_->m_supportedLanguages;
        // The default differs from the English that SetUp gave the device, so a French result
        // shows that the default was used.
        manager->m_defaultLanguage = SystemLanguage::French;
        manager->OnInitialize();
        EXPECT_EQ(manager->CurrentLanguage(), SystemLanguage::French);
        EXPECT_EQ(manager->GetLocalizedText("HELLO"), "Bonjour");
        EXPECT_EQ(rt::KeyValueStore::Default().GetInt("LANGUAGE"), 14);
    }
}

}  // namespace

namespace {

// The shipped configuration and its two language files.
TEST(ShippedLocalization, EveryConfiguredLanguageHasTheSameKeys) {
    // The types are registered before the first Load, because the configuration is loaded as one
    // of them.
    CobbalEngine::Core::RegisterEngineCoreTypes();
    ProjectVantor::RegisterContentAssetTypes();
    auto* asset = rt::Resources::Load<LocalizationManager>("Services/LocalizationManager");
    ASSERT_NE(asset, nullptr);
    ASSERT_EQ(asset->m_supportedLanguages.size(), 2u);
    std::vector<std::vector<std::string>> keys;
    for (const auto& definition : asset->m_supportedLanguages) {
        auto* file = rt::Resources::Load<rt::TextAsset>("Localization/" + definition.m_filename);
        ASSERT_NE(file, nullptr) << definition.m_filename;
        LocalizationFile::Dictionary texts;
        // Read returns false on a repeated key, so this also requires that neither shipped file
        // has duplicates.
        ASSERT_TRUE(LocalizationFile::Read(file->text(), texts));
        keys.emplace_back();
        for (const auto& [key, value] : texts) keys.back().push_back(key);
    }
    // Two files without keys would pass the comparison below, hence the separate check. That
    // comparison follows the iteration order of Dictionary and covers the keys, not the texts.
    EXPECT_FALSE(keys[0].empty());
    EXPECT_EQ(keys[0], keys[1]);
    rt::Resources::UnloadAll();
    rt::ObjectTable::DestroyAll();
}

}  // namespace
