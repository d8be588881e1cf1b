/*
 * Checks the components and data types that put localized texts, fonts, pictures and clips on
 * scene objects, using small resource files written for each test. The fixture registers a
 * LocalizationManager as the localization service, and components that wake afterwards get their
 * text, texture or clip from it. A component test builds its object inactive, sets the fields,
 * activates it and often switches language by stepping frames. Subscription counts and group use
 * counts show that a component gives back what it took when it is disabled or destroyed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "Application.h"
#include "GameObject.h"
#include "KeyValueStore.h"
#include "LogCapture.h"
#include "ResourceFolder.h"
#include "Resources.h"
#include "StringHash.h"
#include "audio/AudioSource.h"
#include "content/ContentAssetRegistration.h"
#include "content/localization/FontOverride.h"
#include "content/localization/LocalizationDataList.h"
#include "content/localization/LocalizationManager.h"
#include "content/localization/LocalizeAudioSource.h"
#include "content/localization/LocalizeMeshTexture.h"
#include "content/localization/LocalizeRawImage.h"
#include "content/localization/LocalizeText.h"
#include "content/localization/LocalizedTextureGroup.h"
#include "engine/core/EngineCoreRegistration.h"
#include "engine/core/ServicesManager.h"
#include "rendering/Material.h"
#include "rendering/MeshRenderer.h"
#include "ui/RawImage.h"
#include "ui/Text.h"

namespace {

namespace fs = std::filesystem;
using rt::SystemLanguage;

// AddSpaces puts the given number of spaces between neighbouring characters and none at either
// end. A space is a character too, so A B with 1 becomes A, three spaces, B. The letter é takes
// two bytes and is still kept whole, so the text must be walked by characters and not by bytes.
TEST(LocalizationData, SpacesAndUpperCase) {
    struct Case {
        uint32_t spaces;
        const char* in;
        const char* out;
    };
    for (const Case& c : {Case{1, "AB", "A B"}, Case{1, "A B", "A   B"}, Case{2, "ab", "a  b"},
                          Case{1, "", ""}, Case{1, "é\n", "é \n"}, Case{3, "x", "x"}})
        EXPECT_EQ(LocalizationData::AddSpaces(c.spaces, c.in), c.out) << c.in;
    // The conversion goes letter by letter and does not lengthen the text: ß stays as it is
    // instead of becoming SS, and both σ and ς turn into Σ.
    EXPECT_EQ(LocalizationData::ToUpper("héllo ÿ straße ĳ ğ αβγς привет 42"),
              "HÉLLO Ÿ STRAßE Ĳ Ğ ΑΒΓΣ ПРИВЕТ 42");
    // A byte that is not valid UTF-8 is passed through unchanged, and the letters after it are
    // still converted.
    EXPECT_EQ(LocalizationData::ToUpper("bad \xff byte"), "BAD \xff BYTE");
}

// Resources of their own: two languages, a texture group and an audio group per language, the default
// missing texture, two fonts with an override for French.
class LocalizedComponentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        CobbalEngine::Core::RegisterEngineCoreTypes();
        ProjectVantor::RegisterContentAssetTypes();
        folder_ =
            fs::temp_directory_path() / ("vantor_lcomp_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that broke off may have left a folder of the same name, so its files are removed
        // before new ones are written.
        fs::remove_all(folder_);
        // The file holds a backslash followed by an n, while the text component is expected to
        // show a real line break. NAME has the same text in both languages.
        Write("Localization/English.txt", "TITLE=Hello\\nworld\nNAME=Ada\n");
        Write("Localization/French.txt", "TITLE=Bonjour\\nmonde\nNAME=Ada\n");
        for (const char* lang : {"en", "fr"}) {
            const std::string l = lang;
            Write("Textures/Flag_" + l + ".json",
                  R"({"$type": "rt.Texture2D", "m_Width": 4, "m_Height": 2})");
            Write("Textures/Other_" + l + ".json",
                  R"({"$type": "rt.Texture2D", "m_Width": 1, "m_Height": 1})");
            // Both entries answer to FLAG, since the part before the slash does not take part in
            // the lookup. They name different textures, so Flag_en shows that the first entry won
            // and Other_en would show the second.
            Write("Localization/" + l + "/Flags.json",
                  R"({"$type": "LocalizedTextureGroup", "_localizedTextures": [
                      {"m_key": {"_key": "Menu/FLAG"}, "m_texture": "Textures/Flag_)" +
                      l + R"("},
                      {"m_key": {"_key": "FLAG"}, "m_texture": "Textures/Other_)" +
                      l + R"("}]})");
            Write("Audio/Hello_" + l + ".json", R"({"$type": "rt.AudioClip", "length": 1.5})");
            Write("Localization/" + l + "/Voices.json",
                  R"({"$type": "LocalizedAudioGroup", "_localizedAudioClips": [
                      {"m_key": {"_key": "HELLO"}, "m_audioClip": "Audio/Hello_)" +
                      l + R"("}]})");
        }
        Write("Localization/MISSING_TEXTURE.json",
              R"({"$type": "rt.Texture2D", "m_Width": 9, "m_Height": 9})");
        Write("Fonts/Base.json", R"({"$type": "rt.Font"})");
        Write("Fonts/French.json", R"({"$type": "rt.Font"})");
        oldRoot_ = rt::ResourceFolder::GetRoot();
        rt::ResourceFolder::SetRoot(folder_);
        rt::KeyValueStore::ResetDefault((folder_ / "prefs.json").string());
        rt::SetDeviceLanguage(SystemLanguage::English);
        app_ = std::make_unique<rt::Application>();

        auto* fonts = rt::CreateInstance<FontOverride>();
        fonts->m_baseFont = "Fonts/Base";
        // The hash is taken from the asset's name, Base, and not from its path Fonts/Base. English
        // has no override, so English texts keep the base font.
        fonts->m_baseFontHash = rt::StringHash("Base");
        fonts->m_fontOverrides = {{SystemLanguage::French, "Fonts/French", ""}};
        // OnEnable is called by hand once the fields are filled, so that it works on the finished
        // settings.
        fonts->OnEnable();
        manager_ = rt::CreateInstance<LocalizationManager>();
        manager_->m_supportedLanguages = {{SystemLanguage::English, "en", "English", ""},
                                          {SystemLanguage::French, "fr", "French", ""}};
        manager_->m_fontOverrides = {fonts};
        // Components are not handed the manager. They reach it through this registration, which
        // therefore has to come before a component wakes. The tests load no first language
        // themselves and expect English texts and assets from here on.
        CobbalEngine::Core::ServicesManager::Instance()
            ->RegisterService<CobbalEngine::Core::ILocalizationManager>(manager_);
    }
    void TearDown() override {
        app_.reset();
        rt::Resources::UnloadAll();
        rt::ObjectTable::DestroyAll();
        // The root is put back before the folder is deleted, so that later tests which read
        // shipped resources find them.
        rt::ResourceFolder::SetRoot(oldRoot_);
        rt::KeyValueStore::ResetDefault((folder_ / "prefs2.json").string());
        fs::remove_all(folder_);
    }
    void Write(const std::string& path, const std::string& text) {
        fs::create_directories((folder_ / path).parent_path());
        std::ofstream(folder_ / path) << text;
    }
    // Switches language and steps until the groups have reloaded and the change was announced.
    void SwitchTo(SystemLanguage language) {
        // The flag is declared before the subscription and so outlives the callback that writes to
        // it. When no group is held, the event can come inside LoadLanguage and no frame is
        // stepped. The language must differ from the current one: loading the same one again
        // raises no event, and the assertion would fail.
        bool announced = false;
        rt::Subscription s =
            manager_->onLanguageChangedEvent().Subscribe([&](SystemLanguage) { announced = true; });
        manager_->LoadLanguage(language);
        for (int i = 0; i < 10 && !announced; ++i) app_->Step(0.016f);
        // A failed ASSERT leaves this helper but not the test that called it, which goes on with
        // its own checks.
        ASSERT_TRUE(announced);
    }
    // An inactive object, so that the component's fields are set before it wakes.
    template <class T>
    T* Inactive(const char* name, rt::GameObject*& go) {
        // The caller receives the object through go and has to activate it. Target components such
        // as rt::Text are added before that, because the search for the target happens on waking.
        go = rt::GameObject::Create(name);
        go->SetActive(false);
        return go->AddComponent<T>();
    }
    static std::string Name(const rt::Object* o) { return o ? o->GetName() : "null"; }

    fs::path folder_;
    fs::path oldRoot_;
    std::unique_ptr<rt::Application> app_;
    LocalizationManager* manager_ = nullptr;
};

TEST_F(LocalizedComponentsTest, GroupsAnswerTheFirstEntryOfAKeyAndTheirMissingEntry) {
    manager_->AcquireLocalizedTextureGroup("Flags");
    EXPECT_EQ(Name(manager_->GetLocalizedTexture("Flags", "FLAG")), "Flag_en");
    EXPECT_EQ(Name(manager_->GetLocalizedTexture("Flags", "NOT_THERE")), "MISSING_TEXTURE");
    // A group that is not held gives null and not the missing texture, which is an answer of a
    // held group. Acquiring a group without a file, as further down, leads to null as well.
    EXPECT_EQ(manager_->GetLocalizedTexture("Unheld", "FLAG"), nullptr);
    manager_->AcquireLocalizedAudioGroup("Voices");
    EXPECT_EQ(Name(manager_->GetLocalizedAudioClip("Voices", "HELLO")), "Hello_en");
    EXPECT_EQ(manager_->GetLocalizedAudioClip("Voices", "NOT_THERE"), nullptr) << "no default clip resource";
    manager_->AcquireLocalizedTextureGroup("NoSuchGroup");
    EXPECT_EQ(manager_->GetLocalizedTexture("NoSuchGroup", "FLAG"), nullptr);
}

TEST_F(LocalizedComponentsTest, TextFollowsTheLanguageWithOneSubscriptionAndItsFont) {
    rt::GameObject* go = nullptr;
    auto* localize = Inactive<LocalizeText>("Title", go);
    auto* text = go->AddComponent<rt::Text>();
    text->SetFont(rt::Resources::Load<rt::Font>("Fonts/Base"));
    // The lookup leaves out Menu/ and finds TITLE. Upper case is applied to the translated text,
    // so Hello world on two lines is shown as HELLO WORLD on two lines.
    localize->m_data.key(LocalizationKey("Menu/TITLE"));
    localize->m_data.uppercase(true);
    // The component has not woken yet, so this count is without it. The checks below expect one
    // more while it is enabled and the same number again while it is disabled.
    const size_t before = manager_->onLanguageChangedEvent().Count();
    go->SetActive(true);
    EXPECT_EQ(text->GetText(), "HELLO\nWORLD");
    EXPECT_EQ(text->GetFont()->GetName(), "Base");

    // Turning the component off and on must not leave the earlier subscription behind, or a
    // language change would update the text twice.
    localize->SetEnabled(false);
    localize->SetEnabled(true);
    EXPECT_EQ(manager_->onLanguageChangedEvent().Count(), before + 1);
    SwitchTo(SystemLanguage::French);
    EXPECT_EQ(text->GetText(), "BONJOUR\nMONDE");
    EXPECT_EQ(text->GetFont()->GetName(), "French");

    // Disabled, it does not follow; enabled again, it catches up.
    localize->SetEnabled(false);
    EXPECT_EQ(manager_->onLanguageChangedEvent().Count(), before);
    SwitchTo(SystemLanguage::English);
    EXPECT_EQ(text->GetText(), "BONJOUR\nMONDE");
    localize->SetEnabled(true);
    EXPECT_EQ(text->GetText(), "HELLO\nWORLD");
    EXPECT_EQ(text->GetFont()->GetName(), "Base");
}

// The object has no rt::Text. On activation the component switches itself off without leaving a
// subscription, so later language changes do not reach it.
TEST_F(LocalizedComponentsTest, TextWithoutATargetDisablesItselfAndNeverLocalizes) {
    const size_t before = manager_->onLanguageChangedEvent().Count();
    rt::GameObject* go = nullptr;
    auto* localize = Inactive<LocalizeText>("Nothing", go);
    localize->m_data.key(LocalizationKey("TITLE"));
    go->SetActive(true);
    EXPECT_FALSE(localize->IsEnabled());
    EXPECT_EQ(manager_->onLanguageChangedEvent().Count(), before);
}

TEST_F(LocalizedComponentsTest, RawImageHoldsItsGroupAndShowsTheLanguagesPicture) {
    rt::GameObject* go = nullptr;
    auto* localize = Inactive<LocalizeRawImage>("Flag", go);
    auto* image = go->AddComponent<rt::RawImage>();
    localize->m_textureGroup = "Flags";
    localize->m_key = LocalizationKey("FLAG");
    go->SetActive(true);
    // HoldsGroup is the component's own record and the use count is the manager's. The two have to
    // agree, or the release on destruction would not balance the acquire.
    EXPECT_TRUE(localize->HoldsGroup());
    EXPECT_EQ(manager_->TextureGroupUseCount("Flags"), 1);
    EXPECT_EQ(Name(image->GetTexture()), "Flag_en");
    SwitchTo(SystemLanguage::French);
    EXPECT_EQ(Name(image->GetTexture()), "Flag_fr");
    // The reload after the change is a fresh hold of the group; the component still gives it back once.
    rt::DestroyImmediate(go);
    EXPECT_FALSE(manager_->IsTextureGroupHeld("Flags"));
}

TEST_F(LocalizedComponentsTest, AComponentThatFoundNoTargetReleasesNothing) {
    rt::GameObject* holderGo = nullptr;
    auto* holder = Inactive<LocalizeRawImage>("Holder", holderGo);
    holderGo->AddComponent<rt::RawImage>();
    // Holder sets no key: the group is held because of its name, whether or not a picture is
    // looked up in it.
    holder->m_textureGroup = "Flags";
    holderGo->SetActive(true);
    rt::GameObject* strayGo = nullptr;
    // Stray has no RawImage, so it must not acquire Flags and has nothing to give back. A release
    // on its destruction would take the count from 1 to 0 and unload the group under Holder.
    auto* stray = Inactive<LocalizeRawImage>("Stray", strayGo);
    stray->m_textureGroup = "Flags";
    strayGo->SetActive(true);
    EXPECT_FALSE(stray->IsEnabled());
    EXPECT_FALSE(stray->HoldsGroup());
    EXPECT_EQ(manager_->TextureGroupUseCount("Flags"), 1);
    rt::DestroyImmediate(strayGo);
    EXPECT_EQ(manager_->TextureGroupUseCount("Flags"), 1) << "the holder's group stays loaded";
    rt::DestroyImmediate(holderGo);
    EXPECT_EQ(manager_->TextureGroupUseCount("Flags"), 0);
}

TEST_F(LocalizedComponentsTest, AudioSourceGetsItsClipWithoutPlaying) {
    rt::GameObject* go = nullptr;
    auto* localize = Inactive<LocalizeAudioSource>("Voice", go);
    auto* source = go->AddComponent<rt::AudioSource>();
    // With play on awake switched off, a playing source would have to have been started by the
    // localizing component.
    source->SetPlayOnAwake(false);
    localize->m_audioGroup = "Voices";
    localize->m_key = LocalizationKey("HELLO");
    go->SetActive(true);
    EXPECT_EQ(Name(source->GetClip()), "Hello_en");
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(manager_->AudioGroupUseCount("Voices"), 1);
    SwitchTo(SystemLanguage::French);
    EXPECT_EQ(Name(source->GetClip()), "Hello_fr");
}

TEST_F(LocalizedComponentsTest, MeshTextureChangesOnlyItsOwnMaterial) {
    // This material could be in use by other renderers. Setting the texture on it would change
    // them too, so the component has to give its renderer a separate material first.
    auto* shared = rt::New<rt::Material>();
    rt::GameObject* go = nullptr;
    auto* localize = Inactive<LocalizeMeshTexture>("Sign", go);
    auto* renderer = go->AddComponent<rt::MeshRenderer>();
    renderer->SetSharedMaterial(shared);
    localize->m_textureGroup = "Flags";
    localize->m_key = LocalizationKey("FLAG");
    go->SetActive(true);
    ASSERT_NE(renderer->GetSharedMaterial(), nullptr);
    EXPECT_NE(renderer->GetSharedMaterial(), shared);
    EXPECT_EQ(Name(renderer->GetSharedMaterial()->GetMainTexture()), "Flag_en");
    EXPECT_EQ(shared->GetMainTexture(), nullptr);
}

TEST_F(LocalizedComponentsTest, ListRebindsRespawnedTexts) {
    rt::GameObject* owner = rt::GameObject::Create("Owner");
    rt::GameObject* child = rt::GameObject::Create("Label");
    child->GetTransform()->SetParent(owner->GetTransform());
    auto* label = child->AddComponent<rt::Text>();
    LocalizationDataList list;
    list.localizations({LocalizationData(label, LocalizationKey("NAME"))});
    // The list has to learn the text's place below the owner while the text still exists. The
    // rebuilt label shares just its name and parent with the destroyed one, so OnAfterRespawn
    // finds it by these, replaces the stale pointer and writes the text again.
    list.OnBeforeRespawn(owner->GetTransform());
    rt::DestroyImmediate(child);
    rt::GameObject* rebuilt = rt::GameObject::Create("Label");
    rebuilt->GetTransform()->SetParent(owner->GetTransform());
    auto* fresh = rebuilt->AddComponent<rt::Text>();
    list.OnAfterRespawn();
    EXPECT_EQ(list.localizations()[0].text(), fresh);
    EXPECT_EQ(fresh->GetText(), "Ada");
}

}  // namespace
