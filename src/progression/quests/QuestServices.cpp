/*
 * Looks up each service through ServicesManager at the moment of the call and keeps no pointer, so
 * a caller sees whichever service is current. The two text lookups also cover a service that is
 * absent.
 */
#include "QuestServices.h"

#include "engine/core/IAssetManager.h"
#include "engine/core/ILocalizationManager.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"
#include "lobby/offline/lobby/FakeMobileLobby.h"

namespace ProjectVantor::Quests {

using CobbalEngine::Core::ServicesManager;

CobbalEngine::Core::IPlayerResourcesManager* PlayerResources() {
    return ServicesManager::Get<CobbalEngine::Core::IPlayerResourcesManager>();
}

MobileLobby::FakeMobileLobby& OfflineLobby() {
    return MobileLobby::FakeMobileLobby::Instance();
}

std::string UniqueIdByLocalizationKey(std::string_view key) {
    auto* assets = ServicesManager::Get<CobbalEngine::Core::IAssetManager>();
    return assets ? assets->GetUniqueIdByLocalizationKey(key) : std::string();
}

// Without a localization service the caller gets the key back, so there is still something to
// show.
std::string LocalizedText(std::string_view key) {
    auto* localization = ServicesManager::Get<CobbalEngine::Core::ILocalizationManager>();
    return localization ? localization->GetLocalizedText(key) : std::string(key);
}

}  // namespace ProjectVantor::Quests
