// The services the progression screens use, reached through the registry.
#pragma once

#include "engine/core/IAssetManager.h"
#include "engine/core/IContextManager.h"
#include "engine/core/ILocalizationManager.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/events/IGameplayEventManager.h"
#include "menus/collection/CollectionServices.h"
#include "menus/progression/ProgressionScreenServices.h"

namespace Progression {

using Collection::Assets;
using Collection::Contexts;
using Collection::Localize;
using Collection::PlayerResources;

using ProgressionScreens::GameplayEvents;
inline CobbalEngine::Core::ILocalizationManager* Localization() {
    return CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::ILocalizationManager>();
}
// The text with every "{index}" replaced by the value.
std::string Format(std::string text, int index, const std::string& value);

}  // namespace Progression
