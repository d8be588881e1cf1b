// The services and the offline lobby that quest rules read, reached in one place so that a rule never holds
// a service across frames.
#pragma once

#include <string>
#include <string_view>

namespace CobbalEngine::Core {
class IPlayerResourcesManager;
}
namespace ProjectVantor::MobileLobby {
class FakeMobileLobby;
}

namespace ProjectVantor::Quests {

// The player-resources service (its null service when none runs); null only without a services manager.
CobbalEngine::Core::IPlayerResourcesManager* PlayerResources();
// The offline lobby, created on first use.
MobileLobby::FakeMobileLobby& OfflineLobby();
// The unique id the asset manager gives a card or hero localization key; empty when it has none.
std::string UniqueIdByLocalizationKey(std::string_view key);
// The localized text of a key (the key itself when there is no text).
std::string LocalizedText(std::string_view key);

}  // namespace ProjectVantor::Quests
