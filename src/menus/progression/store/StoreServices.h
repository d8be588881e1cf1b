// The services the store screens use, reached through the registry (never null for these interfaces).
#pragma once

#include <string>
#include <string_view>

#include "engine/core/IAssetManager.h"
#include "engine/core/IContextManager.h"
#include "engine/core/ILocalizationManager.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/IStoreManager.h"
#include "engine/core/ITutorialManager.h"
#include "engine/core/ServicesManager.h"

namespace Store {

// These getters ask the registry on every call and keep no pointer, so a replaced service is
// picked up at the next use.
inline CobbalEngine::Core::IPlayerResourcesManager* PlayerResources() {
    return CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IPlayerResourcesManager>();
}
inline CobbalEngine::Core::IAssetManager* Assets() {
    return CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IAssetManager>();
}
inline CobbalEngine::Core::IContextManager* Contexts() {
    return CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IContextManager>();
}
inline IStoreManager* StoreService() {
    return CobbalEngine::Core::ServicesManager::Get<IStoreManager>();
}
// Without a localization service the key itself is returned, so a screen shows the raw key instead
// of an empty text.
inline std::string Localize(std::string_view key) {
    auto* l = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::ILocalizationManager>();
    return l ? l->GetLocalizedText(key) : std::string(key);
}
// Purchase flows call this before opening an error or result popup, to leave the confirmation
// first.
inline void RequestContextBack() {
    if (auto* c = Contexts()) c->RequestContextBack();
}
// An empty tag is ignored, so an unset context name never causes a context change.
inline void RequestContext(std::string_view tag) {
    if (auto* c = Contexts(); c && !tag.empty()) c->RequestContextChange(tag);
}

}  // namespace Store
