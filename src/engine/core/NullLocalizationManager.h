// The localization that serves when none is configured: every key is its own text, preloads complete at
// once, and no localized asset exists.
#pragma once

#include "ILocalizationManager.h"
#include "ScriptableService.h"

namespace CobbalEngine::Core {

// Serves text by echoing the key and answers asset lookups with null, so callers must handle a
// missing texture, clip or font override. Acquiring and releasing groups keeps no count, so these
// calls need not balance here.
class NullLocalizationManager : public ScriptableService<NullLocalizationManager, ILocalizationManager> {
    RT_OBJECT(NullLocalizationManager, BaseScriptableService, "CobbalEngine.Core.NullLocalizationManager")
public:
    // The engine's "unknown" language.
    static constexpr rt::SystemLanguage kUnknownLanguage = static_cast<rt::SystemLanguage>(42);

    rt::Event<rt::SystemLanguage>& onLanguageChangedEvent() override { return languageChanged_; }
    rt::SystemLanguage CurrentLanguage() const override { return kUnknownLanguage; }
    // Leaves CurrentLanguage at kUnknownLanguage and does not raise the change event, so listeners
    // are not told to refresh.
    void LoadLanguage(rt::SystemLanguage) override {}
    // Returns an owned copy, so the result outlives the key's buffer: "menu.play" gives
    // "menu.play".
    std::string GetLocalizedText(std::string_view key) override { return std::string(key); }
    FontOverride* GetFontOverrideForFont(int32_t) override { return nullptr; }
    FontOverride* GetFontOverrideForTMPFont(int32_t) override { return nullptr; }
    void PreLoadTextureGroup(std::string_view, std::function<void()> onComplete) override {
        // Runs inside the call, before PreLoadTextureGroup returns, so the caller's state must be
        // ready beforehand. The test matters because calling an empty std::function throws.
        if (onComplete) onComplete();
    }
    rt::Texture* GetLocalizedTexture(std::string_view, std::string_view) override { return nullptr; }
    void AcquireLocalizedTextureGroup(std::string_view) override {}
    void ReleaseLocalizedTextureGroup(std::string_view) override {}
    void PreLoadAudioGroup(std::string_view, std::function<void()> onComplete) override {
        if (onComplete) onComplete();
    }
    rt::AudioClip* GetLocalizedAudioClip(std::string_view, std::string_view) override { return nullptr; }
    void AcquireLocalizedAudioGroup(std::string_view) override {}
    void ReleaseLocalizedAudioGroup(std::string_view) override {}
    std::vector<std::string> GetLocalizationKeys() override { return {}; }

private:
    rt::Event<rt::SystemLanguage> languageChanged_;
};

}  // namespace CobbalEngine::Core
