// The services the progression screens use, reached through the registry, and the clock they read.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "Clock.h"
#include "engine/core/IAssetManager.h"
#include "engine/core/IContextManager.h"
#include "engine/core/ILocalizationManager.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/events/IGameplayEventManager.h"

namespace ProgressionScreens {

inline CobbalEngine::Core::IPlayerResourcesManager* PlayerResources() {
    return CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IPlayerResourcesManager>();
}
inline CobbalEngine::Core::IAssetManager* Assets() {
    return CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IAssetManager>();
}
inline CobbalEngine::Core::IContextManager* Contexts() {
    return CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IContextManager>();
}
inline CobbalEngine::Core::IGameplayEventManager* GameplayEvents() {
    return CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IGameplayEventManager>();
}
inline std::string Localize(std::string_view key) {
    auto* l = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::ILocalizationManager>();
    return l ? l->GetLocalizedText(key) : std::string(key);
}
inline std::chrono::system_clock::time_point UtcNow() {
    return rt::Clock::Current().UtcNow();
}

}  // namespace ProgressionScreens
