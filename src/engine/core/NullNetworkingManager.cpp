/*
 * Stands in for a match session by writing the player's actions to the debug log, without checking
 * the card index or position.
 */
#include "NullNetworkingManager.h"

#include <fmt/format.h>

namespace CobbalEngine::Core {

std::string NullNetworkingManager::FormatPosition(rt::Vector2 position) {
    // For example, (1.5, -3) becomes "(1.5, -3.0)".
    return fmt::format("({:.1f}, {:.1f})", position.x, position.y);
}

void NullNetworkingManager::Ready() {
    Debug::Log("Player Ready");
}

void NullNetworkingManager::PlayCard(int32_t cardIndex, rt::Vector2 position) {
    Debug::LogFormat("Card with index {} was played at {}", cardIndex, FormatPosition(position));
}

void NullNetworkingManager::PlayPower(rt::Vector2 position) {
    Debug::LogFormat("Power was played at {}", FormatPosition(position));
}

}  // namespace CobbalEngine::Core
