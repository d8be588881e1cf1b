// GameServerCommands: the player's commands to the game server of the current match, the same for every
// session: each builds its message and hands it to the game-server connection controller; with no
// controller nothing is sent. Main thread only.
#pragma once

#include <cstdint>

#include "Vector2.h"

namespace Kyr::Mobile::Core {
class KyMessage;
}

namespace ProjectVantor::Session {

struct GameServerCommands {
    static void Send(const Kyr::Mobile::Core::KyMessage& message);
    static void PlayCard(int32_t cardIndex, rt::Vector2 position);
    static void PlayPower(rt::Vector2 position);
    static void StartTutorialStep(int32_t tutorialStepId);
    static void SetAIDisabled(bool disable);
    static void EndPreGameTutorial();
};

}  // namespace ProjectVantor::Session
