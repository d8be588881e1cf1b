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
#include "menus/collection/CollectionServices.h"

namespace ProgressionScreens {

// The collection screens' own (a file may use both sets of names).
using Collection::Assets;
using Collection::Contexts;
using Collection::PlayerResources;
inline CobbalEngine::Core::IGameplayEventManager* GameplayEvents() {
    return CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IGameplayEventManager>();
}
using Collection::Localize;
inline std::chrono::system_clock::time_point UtcNow() {
    return rt::Clock::Current().UtcNow();
}

}  // namespace ProgressionScreens
