// Localized texts, textures and sounds, and font overrides per language.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Event.h"
#include "IUpdatable.h"
#include "ServiceTypes.h"

namespace CobbalEngine::Core {

class ILocalizationManager : public virtual IService {
    VANTOR_SERVICE_INTERFACE("CobbalEngine.Core.ILocalizationManager")
public:
    // Raised with the new language once it has loaded.
    virtual rt::Event<rt::SystemLanguage>& onLanguageChangedEvent() = 0;
    virtual rt::SystemLanguage CurrentLanguage() const = 0;
    virtual void LoadLanguage(rt::SystemLanguage language) = 0;
    // The text of the key; the key itself when there is none.
    virtual std::string GetLocalizedText(std::string_view key) = 0;
    virtual FontOverride* GetFontOverrideForFont(int32_t baseFontHash) = 0;
    virtual FontOverride* GetFontOverrideForTMPFont(int32_t baseFontHash) = 0;
    virtual void PreLoadTextureGroup(std::string_view textureGroup, std::function<void()> onComplete) = 0;
    virtual rt::Texture* GetLocalizedTexture(std::string_view textureGroup, std::string_view key) = 0;
    virtual void AcquireLocalizedTextureGroup(std::string_view textureGroup) = 0;
    virtual void ReleaseLocalizedTextureGroup(std::string_view textureGroup) = 0;
    virtual void PreLoadAudioGroup(std::string_view audioGroup, std::function<void()> onComplete) = 0;
    virtual rt::AudioClip* GetLocalizedAudioClip(std::string_view audioGroup, std::string_view key) = 0;
    virtual void AcquireLocalizedAudioGroup(std::string_view audioGroup) = 0;
    virtual void ReleaseLocalizedAudioGroup(std::string_view audioGroup) = 0;
    virtual std::vector<std::string> GetLocalizationKeys() = 0;
};

}  // namespace CobbalEngine::Core
