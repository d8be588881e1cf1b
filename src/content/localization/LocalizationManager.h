// LocalizationManager: the service behind ILocalizationManager. It picks the language (the stored choice
// under "LANGUAGE", else the device's, else the configured default), reads that language's text file
// "Localization/<file>" into a key-to-text dictionary (format: LocalizationFile), answers look-ups (a missing
// key answers with itself), keeps the per-language texture and audio groups that components hold, reloads
// them when the language changes, and raises onLanguageChangedEvent once per change, after the last reload.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Event.h"
#include "FontOverride.h"
#include "LocalizationFile.h"
#include "SystemLanguage.h"
#include "engine/core/ILocalizationManager.h"
#include "engine/core/ScriptableService.h"

class LocalizationManager
    : public CobbalEngine::Core::ScriptableService<LocalizationManager,
                                                   CobbalEngine::Core::ILocalizationManager> {
    RT_OBJECT(LocalizationManager, CobbalEngine::Core::BaseScriptableService, "LocalizationManager")
public:
    static constexpr const char* LANGUAGE_KEY = "LANGUAGE";
    static constexpr const char* LOCALIZATION_PATH = "Localization/";

    struct LanguageDefinition {
        rt::SystemLanguage m_language = rt::SystemLanguage::English;
        std::string m_twoLetterIsoCode;  // folder of the language's texture and audio groups
        std::string m_filename;          // text file under "Localization/"
        std::string m_spreadsheetName;   // authoring only

        RT_FIELDS(m_language, m_twoLetterIsoCode, m_filename, m_spreadsheetName)
    };

    rt::SystemLanguage m_defaultLanguage = rt::SystemLanguage::English;
    std::vector<LanguageDefinition> m_supportedLanguages;
    std::vector<rt::Ref<FontOverride>> m_fontOverrides;
    bool m_debug = false;

    void OnInitialize() override;

    rt::Event<rt::SystemLanguage>& onLanguageChangedEvent() override { return _onLanguageChangedEvent; }
    rt::SystemLanguage CurrentLanguage() const override { return _currentLanguage; }
    void LoadLanguage(rt::SystemLanguage language) override;
    std::string GetLocalizedText(std::string_view key) override;
    FontOverride* GetFontOverrideForFont(int32_t baseFontHash) override;
    FontOverride* GetFontOverrideForTMPFont(int32_t baseFontHash) override;

    void PreLoadTextureGroup(std::string_view textureGroup, std::function<void()> onComplete) override;
    // The held group's picture or clip of the key (its missing entry when the key is absent); null when the
    // group is not held, or is held without an asset (its load failed).
    rt::Texture* GetLocalizedTexture(std::string_view textureGroup, std::string_view key) override;
    void AcquireLocalizedTextureGroup(std::string_view textureGroup) override;
    void ReleaseLocalizedTextureGroup(std::string_view textureGroup) override;
    void PreLoadAudioGroup(std::string_view audioGroup, std::function<void()> onComplete) override;
    rt::AudioClip* GetLocalizedAudioClip(std::string_view audioGroup, std::string_view key) override;
    void AcquireLocalizedAudioGroup(std::string_view audioGroup) override;
    void ReleaseLocalizedAudioGroup(std::string_view audioGroup) override;
    std::vector<std::string> GetLocalizationKeys() override;

    // Completion of one group reload after a language change.
    void OnLoadComplete();

    // Introspection for callers that show group state.
    bool IsTextureGroupHeld(std::string_view group) const { return _currentTextureGroups.count(group) != 0; }
    bool IsAudioGroupHeld(std::string_view group) const { return _currentAudioGroups.count(group) != 0; }
    // Use count of a held group, 0 when not held.
    int TextureGroupUseCount(std::string_view group) const;
    int AudioGroupUseCount(std::string_view group) const;

    template <class V>
    void Reflect(V& v) {
        BaseScriptableService::Reflect(v);
        v("m_defaultLanguage", m_defaultLanguage);
        v("m_supportedLanguages", m_supportedLanguages);
        v("m_fontOverrides", m_fontOverrides);
        v("m_debug", m_debug);
    }

private:
    // A group held by name: its asset (null when the load failed) and its holders.
    struct HeldGroup {
        std::string path;
        rt::Ref<rt::Object> asset;
        int useCount = 0;
    };
    using GroupMap = std::map<std::string, HeldGroup, std::less<>>;

    std::string GroupPath(std::string_view group) const;
    template <class T>
    void PreLoadGroup(GroupMap& groups, std::string_view group, std::function<void()> onComplete);
    void AcquireGroup(GroupMap& groups, std::string_view group);
    void ReleaseGroup(GroupMap& groups, std::string_view group);
    template <class T>
    void ReloadGroups(GroupMap& groups);

    rt::SystemLanguage _currentLanguage = rt::SystemLanguage::Unknown;
    rt::Event<rt::SystemLanguage> _onLanguageChangedEvent;
    LocalizationFile::Dictionary _localizationDictionary;
    GroupMap _currentAudioGroups;
    GroupMap _currentTextureGroups;
    std::map<int32_t, FontOverride*> _fontOverridesDictionary;
    std::map<int32_t, FontOverride*> _tmpFontOverridesDictionary;
    LanguageDefinition _currentLanguageDefinition;
    int _loadInProgress = 0;
};
