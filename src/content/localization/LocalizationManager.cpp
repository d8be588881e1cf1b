/*
 * Switches the language and keeps texts, textures and audio clips in step with it. OnInitialize
 * indexes the font overrides and calls LoadLanguage, which picks a definition, fills the text
 * dictionary and reloads the held groups through coroutines. Textures and audio use the same
 * helpers on two separate maps, keyed by group name with a use count per entry. GroupPath reads
 * the current definition, so that must be set before a group loads. While groups reload, the
 * change event waits for _loadInProgress to fall back to 0.
 */
#include "LocalizationManager.h"

#include <fmt/format.h>

#include "KeyValueStore.h"
#include "Log.h"
#include "Resources.h"
#include "content/localization/LocalizedAudioGroup.h"
#include "content/localization/LocalizedTextureGroup.h"
#include "engine/core/CoroutineManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/tasks/LoadResourceTask.h"

namespace {

int32_t ToInt(rt::SystemLanguage language) {
    return static_cast<int32_t>(language);
}

// Loads the group through a resource task of the main task manager, so that a context change waits for it;
// hands over the group, or null when the load failed or found another type.
// The group's load joins the main task manager at once, so that a context change started in the same frame
// waits for it; the routine hands over the group (null when the load failed or found another type).
template <class T>
rt::Routine WaitForLoad(std::shared_ptr<CobbalEngine::Tasks::LoadResourceTask<T>> task,
                        std::function<void(rt::Object*)> finish, std::string path) {
    if (!task) {
        // This yield puts a suspension between the routine's start and finish. If finish ran
        // inside the start, a reload of two groups would count 1, 0, 1, 0 and raise the change
        // event twice.
        co_yield nullptr;
        finish(rt::Resources::Load<T>(path));
        co_return;
    }
    using Status = CobbalEngine::Tasks::AsyncTask::Status;
    // Success, Failure and Error all end the wait, so finish also runs after a failed load and its
    // caller can complete.
    while (task->status() != Status::Success && task->status() != Status::Failure &&
           task->status() != Status::Error)
        co_yield nullptr;
    finish(task->asset());
}

template <class T>
rt::Routine PreLoadRoutine(std::function<void(rt::Object*)> finish, std::string path) {
    // This is a plain function, not a coroutine: its body runs at the call, which is what starts
    // the task at once. A co_yield added here would turn it into a coroutine and lose that
    // guarantee.
    std::shared_ptr<CobbalEngine::Tasks::LoadResourceTask<T>> task;
    if (auto* services = CobbalEngine::Core::ServicesManager::Instance()) {
        task = std::make_shared<CobbalEngine::Tasks::LoadResourceTask<T>>(path);
        services->m_mainTasksManager.StartTask(task, false);
    }
    return WaitForLoad<T>(std::move(task), std::move(finish), std::move(path));
}

}  // namespace

void LocalizationManager::OnInitialize() {
    _fontOverridesDictionary.clear();
    _tmpFontOverridesDictionary.clear();
    for (const auto& ref : m_fontOverrides) {
        FontOverride* font = ref.Get();
        if (!font) continue;
        // emplace keeps the first override of a hash; a later duplicate is only logged. The two
        // maps are filled independently, so an override refused here can still enter the other
        // one.
        if (!_fontOverridesDictionary.emplace(font->m_baseFontHash, font).second)
            rt::Log::Error(
                fmt::format("LocalizationManager: base font hash {} used twice", font->m_baseFontHash));
        if (!_tmpFontOverridesDictionary.emplace(font->m_tmpBaseFontHash, font).second)
            rt::Log::Error(fmt::format("LocalizationManager: rich-text base font hash {} used twice",
                                       font->m_tmpBaseFontHash));
    }
    _currentLanguage = rt::SystemLanguage::Unknown;
    auto& store = rt::KeyValueStore::Default();
    // The stored number is cast without a range check; a value that matches no definition ends at
    // the default language in LoadLanguage.
    if (store.HasKey(LANGUAGE_KEY))
        LoadLanguage(static_cast<rt::SystemLanguage>(store.GetInt(LANGUAGE_KEY)));
    else
        LoadLanguage(rt::GetDeviceLanguage());
}

void LocalizationManager::LoadLanguage(rt::SystemLanguage language) {
    // Unknown (a device that does not say, or a stored Unknown) would equal the initial language and load
    // nothing: it means the default language.
    if (language == rt::SystemLanguage::Unknown) language = m_defaultLanguage;
    if (language == _currentLanguage) return;

    const LanguageDefinition* entry = nullptr;
    for (const auto& definition : m_supportedLanguages)
        if (definition.m_language == language) {
            entry = &definition;
            break;
        }
    // With English and German configured and English as default, a request for French finds
    // nothing above and takes English here. English, not French, then becomes the current and the
    // stored language.
    if (!entry)
        for (const auto& definition : m_supportedLanguages)
            if (definition.m_language == m_defaultLanguage) {
                entry = &definition;
                break;
            }
    // Returning here leaves the current language, the texts and the groups as they were.
    if (!entry) {
        rt::Log::Error(
            fmt::format("LocalizationManager: neither language {} nor the default language {} is configured",
                        ToInt(language), ToInt(m_defaultLanguage)));
        return;
    }

    _currentLanguage = entry->m_language;
    rt::KeyValueStore::Default().SetInt(LANGUAGE_KEY, ToInt(_currentLanguage));
    // Must come before ReloadGroups, which builds the new paths from this copy through GroupPath.
    _currentLanguageDefinition = *entry;

    // The resource path carries no extension; a file name "en" loads "Localization/en", while the
    // parser below is given "Localization/en.txt".
    auto* file =
        rt::Resources::Load<rt::TextAsset>(LOCALIZATION_PATH + _currentLanguageDefinition.m_filename);
    if (!file) return;

    // Without the clear, keys that the new language lacks could keep the previous language's text.
    _localizationDictionary.clear();
    if (!LocalizationFile::Load(file->text(),
                                LOCALIZATION_PATH + _currentLanguageDefinition.m_filename + ".txt",
                                _localizationDictionary))
        return;

    _loadInProgress = 0;
    ReloadGroups<LocalizedTextureGroup>(_currentTextureGroups);
    ReloadGroups<LocalizedAudioGroup>(_currentAudioGroups);
    // With no group held, no OnLoadComplete will follow, so the event is raised here.
    if (_loadInProgress == 0) _onLanguageChangedEvent.Invoke(_currentLanguage);
}

// Each held group stays held, with its holders, while its asset for the new language loads: releasing one
// of two holders during or after the reload leaves the group to the other.
template <class T>
void LocalizationManager::ReloadGroups(GroupMap& groups) {
    std::vector<std::string> names;
    for (const auto& [name, held] : groups) names.push_back(name);
    for (const auto& name : names) {
        HeldGroup& held = groups.find(name)->second;
        // Unloads by the old language's path, so it must precede the assignment of the new one.
        rt::Resources::Unload(held.path);
        held.path = GroupPath(name);
        // Until the new asset arrives, look-ups in this group give null rather than the old
        // language's asset.
        held.asset.Reset();
        ++_loadInProgress;
        // Captures the name and path instead of the entry, because a release may erase the entry
        // before the load ends. The path also tells languages apart: if "Localization/de/menu"
        // arrives after a further change to "Localization/en/menu", it is unloaded, not stored.
        auto finish = [this, &groups, name, path = held.path](rt::Object* asset) {
            auto it = groups.find(name);
            if (it != groups.end() && it->second.path == path)
                it->second.asset = asset;
            else
                rt::Resources::Unload(path);  // released meanwhile
            // Runs for a dropped asset too, since the count was raised when its load started.
            OnLoadComplete();
        };
        CobbalEngine::Core::CoroutineManager::StartCoroutine(PreLoadRoutine<T>(std::move(finish), held.path),
                                                             this);
    }
}

void LocalizationManager::OnLoadComplete() {
    if (_loadInProgress <= 0) return;
    // With two groups reloading, the first completion takes the count from 2 to 1 silently and the
    // second reaches 0 and raises the event.
    if (--_loadInProgress == 0) _onLanguageChangedEvent.Invoke(_currentLanguage);
}

std::string LocalizationManager::GetLocalizedText(std::string_view key) {
    auto it = _localizationDictionary.find(key);
    return it == _localizationDictionary.end() ? std::string(key) : it->second;
}

FontOverride* LocalizationManager::GetFontOverrideForFont(int32_t baseFontHash) {
    auto it = _fontOverridesDictionary.find(baseFontHash);
    return it == _fontOverridesDictionary.end() ? nullptr : it->second;
}

// Uses its own map, keyed by m_tmpBaseFontHash; the overrides are the same objects as in the other
// map.
FontOverride* LocalizationManager::GetFontOverrideForTMPFont(int32_t baseFontHash) {
    auto it = _tmpFontOverridesDictionary.find(baseFontHash);
    return it == _tmpFontOverridesDictionary.end() ? nullptr : it->second;
}

// For code "en" and group "menu" this gives "Localization/en/menu". The result changes with the
// language, so each held group stores the path it was loaded from for its later unload.
std::string LocalizationManager::GroupPath(std::string_view group) const {
    return std::string(LOCALIZATION_PATH) + _currentLanguageDefinition.m_twoLetterIsoCode + "/" +
           std::string(group);
}

template <class T>
void LocalizationManager::PreLoadGroup(GroupMap& groups, std::string_view group,
                                       std::function<void()> onComplete) {
    // A group already held completes inside this call, and its use count stays as it is.
    if (groups.count(group)) {
        if (onComplete) onComplete();
        return;
    }
    // Copied because the load can outlast the text behind the caller's view.
    std::string name(group);
    std::string path = GroupPath(group);
    auto finish = [&groups, name, path, onComplete = std::move(onComplete)](rt::Object* asset) {
        // An acquire or a second preload may have held the group meanwhile: keep that one.
        if (!groups.count(name)) groups.emplace(name, HeldGroup{path, asset, 0});
        if (onComplete) onComplete();
    };
    CobbalEngine::Core::CoroutineManager::StartCoroutine(PreLoadRoutine<T>(std::move(finish), path), this);
}

void LocalizationManager::AcquireGroup(GroupMap& groups, std::string_view group) {
    auto it = groups.find(group);
    if (it == groups.end()) {
        std::string path = GroupPath(group);
        // Loads within the call, so the group can be queried as soon as the acquire returns. It
        // asks for the base type because textures and audio share this code; the getters cast to
        // the concrete group.
        rt::Object* asset = rt::Resources::Load(path, rt::Object::StaticType());
        it = groups.emplace(std::string(group), HeldGroup{path, asset, 0}).first;
    }
    ++it->second.useCount;
}

void LocalizationManager::ReleaseGroup(GroupMap& groups, std::string_view group) {
    auto it = groups.find(group);
    if (it == groups.end()) return;
    // Preload, acquire, acquire, release, release counts 0, 1, 2, 1, 0, and the last step drops
    // the group. A release of a group that was only preloaded gives -1 and drops it as well.
    if (--it->second.useCount <= 0) {
        // The path lives in the entry, so the unload comes before the erase.
        rt::Resources::Unload(it->second.path);
        groups.erase(it);
    }
}

void LocalizationManager::PreLoadTextureGroup(std::string_view textureGroup,
                                              std::function<void()> onComplete) {
    PreLoadGroup<LocalizedTextureGroup>(_currentTextureGroups, textureGroup, std::move(onComplete));
}
rt::Texture* LocalizationManager::GetLocalizedTexture(std::string_view textureGroup, std::string_view key) {
    auto it = _currentTextureGroups.find(textureGroup);
    // The cast gives null for an asset of another type and also while the group is being reloaded.
    auto* group = it == _currentTextureGroups.end()
                      ? nullptr
                      : dynamic_cast<LocalizedTextureGroup*>(it->second.asset.Get());
    return group ? group->GetTexture(key) : nullptr;
}
void LocalizationManager::AcquireLocalizedTextureGroup(std::string_view textureGroup) {
    AcquireGroup(_currentTextureGroups, textureGroup);
}
void LocalizationManager::ReleaseLocalizedTextureGroup(std::string_view textureGroup) {
    ReleaseGroup(_currentTextureGroups, textureGroup);
}
void LocalizationManager::PreLoadAudioGroup(std::string_view audioGroup, std::function<void()> onComplete) {
    PreLoadGroup<LocalizedAudioGroup>(_currentAudioGroups, audioGroup, std::move(onComplete));
}
rt::AudioClip* LocalizationManager::GetLocalizedAudioClip(std::string_view audioGroup, std::string_view key) {
    auto it = _currentAudioGroups.find(audioGroup);
    auto* group = it == _currentAudioGroups.end()
                      ? nullptr
                      : dynamic_cast<LocalizedAudioGroup*>(it->second.asset.Get());
    return group ? group->GetAudioClip(key) : nullptr;
}
void LocalizationManager::AcquireLocalizedAudioGroup(std::string_view audioGroup) {
    AcquireGroup(_currentAudioGroups, audioGroup);
}
void LocalizationManager::ReleaseLocalizedAudioGroup(std::string_view audioGroup) {
    ReleaseGroup(_currentAudioGroups, audioGroup);
}

std::vector<std::string> LocalizationManager::GetLocalizationKeys() {
    std::vector<std::string> keys;
    keys.reserve(_localizationDictionary.size());
    for (const auto& [key, value] : _localizationDictionary) keys.push_back(key);
    return keys;
}

// A group that is only preloaded also gives 0; IsTextureGroupHeld tells the two cases apart.
int LocalizationManager::TextureGroupUseCount(std::string_view group) const {
    auto it = _currentTextureGroups.find(group);
    return it == _currentTextureGroups.end() ? 0 : it->second.useCount;
}

int LocalizationManager::AudioGroupUseCount(std::string_view group) const {
    auto it = _currentAudioGroups.find(group);
    return it == _currentAudioGroups.end() ? 0 : it->second.useCount;
}
