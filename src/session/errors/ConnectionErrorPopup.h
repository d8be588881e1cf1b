// ConnectionErrorPopup: the one persistent popup every connection problem ends in. It shows a localized
// title, message, error code and either an OK button or a bottom line for five kinds of error; it watches
// the device's reachability outside matches, makes a broken match leave the game context, and drives the
// reconnection to the lobby. A later copy destroys itself. Main thread only.
//
// What a new error may replace: a platform failure replaces anything and nothing replaces it; a showing
// lobby popup holds back later errors (its own reconnection retries every 5 s until the lobby is back and
// authenticated); a no-internet popup holds back everything but a platform failure.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Event.h"
#include "MonoBehaviour.h"
#include "engine/core/DelayedActionHandle.h"
#include "net/shared/UlmMessageEnums.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace ProjectVantor::Session {

class ConnectionErrorPopup : public rt::MonoBehaviour {
    RT_OBJECT(ConnectionErrorPopup, rt::MonoBehaviour, "ConnectionErrorPopup")
public:
    using DisconnectReason = Kyr::Ulm::UlmMessageEnums::DisconnectReason;
    enum class ConnectionError : int32_t {
        LobbyConnectionFailed = 0,
        OrbitConnectionFailed = 1,
        ServerConnectionFailed = 2,
        MatchNotFound = 3,
        NoInternet = 4,
    };

    static constexpr const char* ERROR_RESTART_GAME = "error_restart_game";
    static constexpr const char* ERROR_CODE = "error_code";
    static constexpr const char* ERROR_ORBIT_TITLE = "error_orbitconnectionfailed_title";
    static constexpr const char* ERROR_ORBIT_MAIN = "error_orbitconnectionfailed_main";
    static constexpr const char* ERROR_LOBBY_TITLE = "error_lobbyconnectionfailed_title";
    static constexpr const char* ERROR_LOBBY_ALREADY_LOGGED_IN =
        "error_lobbyconnectionfailed_alreadyloggedin";
    static constexpr const char* ERROR_LOBBY_ORBIT_FAILED = "error_lobbyconnectionfailed_orbitfailed";
    static constexpr const char* ERROR_LOBBY_HEARTBEAT = "error_lobbyconnectionfailed_heartbeat";
    static constexpr const char* ERROR_LOBBY_KICK = "error_lobbyconnectionfailed_kick";
    static constexpr const char* ERROR_LOBBY_LOGOUT = "error_lobbyconnectionfailed_logout";
    static constexpr const char* ERROR_LOBBY_LOST_CONNECTION = "error_lobbyconnectionfailed_lostconnection";
    static constexpr const char* ERROR_LOBBY_FAILED = "error_lobbyconnectionfailed_connectionfailed";
    static constexpr const char* ERROR_RECONNECTING = "error_reconnecting";
    static constexpr const char* ERROR_SERVER_TITLE = "error_serverconectionfailed_title";
    static constexpr const char* ERROR_SERVER_LOST_CONNECTION = "error_serverconectionfailed_lostconnection";
    static constexpr const char* ERROR_SERVER_CLIENT_REFUSED = "error_serverconectionfailed_clientrefused";
    static constexpr const char* ERROR_SERVER_REMOTE_INTENDED = "error_serverconectionfailed_remoteintended";
    static constexpr const char* ERROR_SERVER_FAILED = "error_serverconectionfailed_connectionfailed";
    static constexpr const char* ERROR_SERVER_HEARTBEAT = "error_serverconectionfailed_heartbeat";
    static constexpr const char* ERROR_MATCH_TITLE = "error_matchnotfound_title";
    static constexpr const char* ERROR_MATCH_MAIN = "error_matchnotfound_main";
    static constexpr const char* ERROR_NO_INTERNET_TITLE = "error_nointernet_title";
    static constexpr const char* ERROR_NO_INTERNET_MAIN = "error_nointernetmain";
    // A disconnect reason outside the enumeration ("{0}" is its number).
    static constexpr const char* ERROR_UNKNOWN_REASON = "error_unknown_disconnect_reason";
    static constexpr const char* ERROR_SAVE_TITLE = "error_savefailed_title";
    static constexpr const char* ERROR_SAVE_MAIN = "error_savefailed_main";
    static constexpr const char* ERROR_ACCOUNT_LOST_TITLE = "error_accountlost_title";
    static constexpr const char* ERROR_ACCOUNT_LOST_MAIN = "error_accountlost_main";
    static constexpr const char* MENU_OK = "menu_ok";
    static constexpr const char* MENU_RETRY = "menu_retry";

    // Widgets set in the editor; each may be absent (the popup keeps its texts either way).
    rt::Ref<rt::Text> _title, _mainMessage, _errorCode, _buttonText, _restartTheGame;
    rt::Ref<rt::Button> _button;

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        v("_title", _title);
        v("_mainMessage", _mainMessage);
        v("_errorCode", _errorCode);
        v("_buttonText", _buttonText);
        v("_restartTheGame", _restartTheGame);
        v("_button", _button);
    }

    static ConnectionErrorPopup* Instance() { return _instance.Get(); }
    static void Show(ConnectionError error, std::optional<DisconnectReason> reason = std::nullopt);
    static bool IsPopupVisible();
    // A notice about the player's own data, with an OK button: shown over no other popup (one that shows
    // keeps its place) and without leaving a match; `onClosed` runs when the player closes it. True when it
    // is shown.
    struct Notice {
        const char* title;
        const char* mainMessage;
        const char* code;
    };
    static bool ShowNotice(const Notice& notice, std::function<void()> onClosed = {});
    // The player's progress could not be written ("E1004").
    static bool ShowSaveFailed() { return ShowNotice({ERROR_SAVE_TITLE, ERROR_SAVE_MAIN, "E1004"}); }
    static void SetIsInMatch(bool inMatch);
    // The instance's in-match flag; false without a popup.
    static bool IsInMatch() { return _instance && _instance->_isInMatch; }

    // Hides the popup, then shows one owed; a match of the first-time tutorial the hidden error broke is then
    // played again.
    void Hide();
    void StartReconnectingToLobby();
    void InternetConnectionLost();
    static bool HasInternetConnection();
    // The OK / Retry button.
    void OnButtonClicked() { Hide(); }

    // What the popup shows, for the widgets and for tests.
    struct Display {
        std::string title, mainMessage, errorCode, buttonText, bottomLine;
        std::string code;  // "E1001" ..., empty for no code
        bool buttonShown = false;
        bool bottomLineShown = false;
    };
    const Display& Shown() const { return _display; }
    std::optional<ConnectionError> CurrentDisplayedError() const { return _currentDisplayedError; }
    static std::string ErrorName(ConnectionError error);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowInternal(ConnectionError error, std::optional<DisconnectReason> reason);
    void SetCanvasVisible(bool visible);
    void ApplyWidgets();
    std::string Localized(const char* key) const;

    static inline rt::Ref<ConnectionErrorPopup> _instance;
    static inline bool _disconnectionInFtueTutorial = false;
    static inline bool _showGameServerConnectionLostPopupAfterAnothers = false;

    bool _visible = false;
    std::optional<ConnectionError> _currentDisplayedError;
    float _connectionCheckTimer = 0;
    bool _noInternet = false;
    bool _isInMatch = false;
    bool _replayOnHide = false;  // the shown error broke a match of the first-time tutorial
    Display _display;
    rt::Subscription _onAuthenticated;
    CobbalEngine::Core::DelayedActionHandle _reconnectRetry;
    std::function<void()> _onNoticeClosed;
};

}  // namespace ProjectVantor::Session
