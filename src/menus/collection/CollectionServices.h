// The services the collection screens use, reached through the registry (never null for these interfaces).
#pragma once

#include <string>
#include <string_view>

#include "engine/core/IAssetManager.h"
#include "engine/core/IContextManager.h"
#include "engine/core/ILocalizationManager.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ITutorialManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/events/IGameplayEventManager.h"

namespace Collection {

// These shorthands look the service up again on each call and store no pointer here.
inline CobbalEngine::Core::IPlayerResourcesManager* PlayerResources() {
    return CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IPlayerResourcesManager>();
}
inline CobbalEngine::Core::IAssetManager* Assets() {
    return CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IAssetManager>();
}
inline CobbalEngine::Core::IContextManager* Contexts() {
    return CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IContextManager>();
}
// Without a localization manager the key itself is the text, so a label would read "menu_level"
// rather than stay empty. The result is the caller's own string and can be edited, as
// UnlockLevelText does to fill in its {0}.
inline std::string Localize(std::string_view key) {
    auto* l = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::ILocalizationManager>();
    return l ? l->GetLocalizedText(key) : std::string(key);
}

}  // namespace Collection
