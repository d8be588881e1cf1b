/*
 * Builds the message for each player command and passes it through one Send, so whether a
 * game-server controller exists is decided in a single place. The methods keep no state of their
 * own.
 */
#include "session/services/GameServerCommands.h"

#include "net/messaging/ClientGameServer.h"
#include "net/shared/Vector2Helper.h"
#include "session/connections/KyGameServerConnectionController.h"

namespace ProjectVantor::Session {

namespace GameServer = Kyr::Mobile::Messaging::ClientGameServer;

void GameServerCommands::Send(const Kyr::Mobile::Core::KyMessage& message) {
    // Checked first because Instance would create a controller; without one the command is dropped
    // silently.
    if (KyGameServerConnectionController::HasInstance())
        KyGameServerConnectionController::Instance()->SendMessageToGameServer(message);
}

void GameServerCommands::PlayCard(int32_t cardIndex, rt::Vector2 position) {
    GameServer::MsgPlayCard m;
    m.cardIndex = cardIndex;
    // The message has its own vector type, so positions are converted before they are stored.
    m.playPosition = Vector2Helper::ConvertToKyMsgVector(position);
    Send(m);
}

void GameServerCommands::PlayPower(rt::Vector2 position) {
    GameServer::MsgPlayPower m;
    m.playPosition = Vector2Helper::ConvertToKyMsgVector(position);
    Send(m);
}

void GameServerCommands::StartTutorialStep(int32_t tutorialStepId) {
    GameServer::MsgTutorial m;
    m.tutorialStepId = tutorialStepId;
    Send(m);
}

void GameServerCommands::SetAIDisabled(bool disable) {
    GameServer::MsgSetAIDisabled m;
    m.disableAI = disable;
    Send(m);
}

void GameServerCommands::EndPreGameTutorial() {
    // No field is filled in: the message type itself is the signal.
    Send(GameServer::MsgPreGameTutorialComplete{});
}

}  // namespace ProjectVantor::Session
