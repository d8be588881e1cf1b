/*
 * Gathers developer aids around the connection controllers. Failures are simulated by calling the
 * controllers' own handlers directly. The custom lobby address passes through the key-value store:
 * CustomLobbyIP writes it, and KyServicesManagerValidator applies it to the current configuration
 * when it wakes. The validator also compares its services reference between Awake and Start to
 * detect a manager destroyed in between.
 */
#include "KyConnectionCheats.h"

#include <fmt/format.h>

#include "KeyValueStore.h"
#include "engine/debugging/Debug.h"
#include "engine/debugging/KyUILogger.h"
#include "session/connections/KyGameServerConnectionController.h"
#include "session/connections/KyLobbyConnectionController.h"
#include "session/connections/TitleStorageConfig.h"

namespace ProjectVantor::Session {

using CobbalEngine::Debug;

void KyConnectionCheats::Awake() {
    // Removes the whole game object, so other components and children on it go too.
    rt::Destroy(GetGameObject());
}

void KyConnectionCheats::SimulateGameServerConnectionError() {
    // Without a controller the simulation does nothing.
    if (KyGameServerConnectionController::HasInstance())
        KyGameServerConnectionController::Instance()->OnPredictionMissing();
}

void KyConnectionCheats::SimulateLobbyConnectionError() {
    if (!KyLobbyConnectionController::HasInstance()) return;
    // The message is built here and handed straight to the handler, so the lost-connection path
    // runs without a message from the lobby.
    Kyr::Mobile::Messaging::ClientMobileLobby::MsgDisconnect message;
    message.reason = Kyr::Ulm::UlmMessageEnums::DisconnectReason::LostConnection;
    KyLobbyConnectionController::Instance()->HandleDisconnectMessage(message);
}

void KyConnectionCheats::OpenConnectionScreen() {
    if (auto* screen = m_connectionScreen.Get()) screen->SetActive(true);
}

void KyServicesManagerValidator::Awake() {
    // Start needs this earlier state to tell a reference that was lost from one that was never
    // set.
    _hadReference = static_cast<bool>(m_servicesManager);
    // The key is tested before Current is called, because Current may load the configuration and
    // throws when its resource is missing. Without a stored address this method does not touch it.
    if (!m_servicesManager || !rt::KeyValueStore::Default().HasKey(KY_PLAYER_PREFS_CUSTOM_LOBBY_IP)) return;
    if (TitleStorageConfig* config = TitleStorageConfig::Current())
        KyLobbyConnectionController::ApplyCustomLobbyAddress(*config);
}

void KyServicesManagerValidator::Start() {
    if (HasBeenValidated) return;
    if (_hadReference && !m_servicesManager) {
        Debug::LogError(
            "[KyServicesManagerValidator] KyServicesManager has been destroyed, a call to one of its "
            "KyMonoSingleton "
            "must have been made BEFOREthe prefab has been enabled.");
    }
    // Set even after the error was logged, so the check is not repeated once this flag is up.
    HasBeenValidated = true;
}

void CustomLobbyIP::Start() {
    if (auto* button = m_button.Get()) {
        button->onClick.AddListener(this, [this] {
            // The field is read at the click, not at subscription, so the latest text is used;
            // without a field the host is empty.
            auto* input = m_input.Get();
            OnClick(input ? input->GetText() : std::string());
        });
    }
}

void CustomLobbyIP::OnClick(const std::string& host) {
    // The host is stored exactly as passed, even when empty. The current configuration is left
    // alone here, hence the request to restart.
    rt::KeyValueStore::Default().SetString(KyServicesManagerValidator::KY_PLAYER_PREFS_CUSTOM_LOBBY_IP, host);
    Kyr::Mobile::Core::KyUILogger::Log(
        fmt::format("Lobby ip set to:{}\nRestart the app for changes to take effect", host),
        Kyr::Mobile::Core::KyUILogger::LogType::Lobby);
}

}  // namespace ProjectVantor::Session
