/*
 * Turns connection errors into the state of one popup and decides what follows when it closes. The
 * static Show forwards to the registered instance, where ShowInternal leaves the game context,
 * decides whether the error may replace the one showing, fills _display, pushes it to the widgets
 * and may start a lobby reconnection. Hide is the counterpart: it clears that state, runs a
 * notice's callback, raises a popup still owed and replays a broken tutorial match. Update polls
 * reachability and feeds the same two paths. Both can re-enter each other, so flags are set or
 * cleared before the calls that read them.
 */
#include "ConnectionErrorPopup.h"

#include <fmt/format.h>

#include <typeinfo>
#include <utility>

#include "GameObject.h"
#include "SceneManager.h"
#include "Time.h"
#include "engine/core/DelayedActionPool.h"
#include "engine/core/ILocalizationManager.h"
#include "engine/core/INetworkingManager.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ITutorialManager.h"
#include "engine/core/NullPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/debugging/Debug.h"
#include "engine/tasks/NetworkReachability.h"
#include "net/core/KyEnum.h"
#include "session/connections/KyLobbyConnectionController.h"
#include "session/errors/LobbyAuthenticationLink.h"
#include "session/errors/TutorialMatchReplay.h"
#include "session/services/GameLiftNetworkingManager.h"
#include "session/services/LocalHostNetworkingManager.h"
#include "session/services/MatchControllerLink.h"
#include "ui/Canvas.h"

namespace ProjectVantor::Session {

using CobbalEngine::Debug;
using CobbalEngine::Core::ServicesManager;
using Kyr::Mobile::Core::EnumToString;
using Reason = ConnectionErrorPopup::DisconnectReason;

namespace {

// Used for both delayed attempts in ShowInternal: after a failure that was held back, and after a
// lobby error that replaced a showing lobby popup.
constexpr float kReconnectRetrySeconds = 5.0f;

// Decides whether a lobby error reconnects by itself. With another reason, such as Kick or Logout,
// or with none, the popup keeps the restart line and no attempt is made.
bool StartsReconnection(std::optional<Reason> reason) {
    return reason && (*reason == Reason::Heartbeat || *reason == Reason::LostConnection ||
                      *reason == Reason::ConnectionFailed);
}

// Null means that the lobby has no text for this reason. ShowInternal then keeps what
// unknownReason gave: a text with the number for an unnamed reason, an empty message for a named
// one such as ClientRefused.
const char* LobbyMessageKey(Reason reason) {
    switch (reason) {
        case Reason::Logout:
            return ConnectionErrorPopup::ERROR_LOBBY_LOGOUT;
        case Reason::Kick:
            return ConnectionErrorPopup::ERROR_LOBBY_KICK;
        case Reason::AlreadyLoggedIn:
            return ConnectionErrorPopup::ERROR_LOBBY_ALREADY_LOGGED_IN;
        case Reason::OrbitValidationFail:
            return ConnectionErrorPopup::ERROR_LOBBY_ORBIT_FAILED;
        case Reason::LostConnection:
            return ConnectionErrorPopup::ERROR_LOBBY_LOST_CONNECTION;
        case Reason::Heartbeat:
            return ConnectionErrorPopup::ERROR_LOBBY_HEARTBEAT;
        case Reason::ConnectionFailed:
            return ConnectionErrorPopup::ERROR_LOBBY_FAILED;
        default:
            return nullptr;
    }
}

// The server's counterpart of LobbyMessageKey, with the same meaning of null. The sets differ:
// Kick and Logout have no text here, RemoteIntended and ClientRefused have none there.
const char* ServerMessageKey(Reason reason) {
    switch (reason) {
        case Reason::LostConnection:
            return ConnectionErrorPopup::ERROR_SERVER_LOST_CONNECTION;
        case Reason::Heartbeat:
            return ConnectionErrorPopup::ERROR_SERVER_HEARTBEAT;
        case Reason::RemoteIntended:
            return ConnectionErrorPopup::ERROR_SERVER_REMOTE_INTENDED;
        case Reason::ClientRefused:
            return ConnectionErrorPopup::ERROR_SERVER_CLIENT_REFUSED;
        case Reason::ConnectionFailed:
            return ConnectionErrorPopup::ERROR_SERVER_FAILED;
        default:
            return nullptr;
    }
}

// A reason the enumeration does not name ("Unknown (42)"), or its member's name.
std::string ReasonName(Reason reason) {
    if (Kyr::Mobile::Core::EnumName(reason).empty())
        return fmt::format("Unknown ({})", static_cast<int32_t>(reason));
    return EnumToString(reason);
}

// The two characters backslash and n become a line break.
std::string WithLineBreaks(std::string text) {
    // Each replacement shrinks two characters to one, so the search resumes right behind the new
    // line break at pos + 1.
    for (size_t pos = text.find("\\n"); pos != std::string::npos; pos = text.find("\\n", pos + 1))
        text.replace(pos, 2, "\n");
    return text;
}

// True only once the tutorial is loaded and its Ftue part is not completed; without a tutorial
// service the ordinary rules apply.
bool InFirstTimeTutorial() {
    auto* tutorial = ServicesManager::Get<CobbalEngine::Core::ITutorialManager>();
    return tutorial && tutorial->HasTutorialBeenLoaded() &&
           !tutorial->HasCompletedTutorialOfType(Kyr::Ulm::UlmMessageEnums::TutorialType::Ftue);
}

// A client whose player service plays without a lobby (the offline record) has no lobby to lose; the null
// service (none configured) says nothing about one.
bool LobbyConnected() {
    auto* player = ServicesManager::Get<CobbalEngine::Core::IPlayerResourcesManager>();
    // typeid compares the exact dynamic type, so a class derived from the null service would count
    // as a configured one. Returning true here keeps Hide from raising a lobby popup for a client
    // that plays without a lobby.
    if (player && typeid(*player) != typeid(CobbalEngine::Core::NullPlayerResourcesManager) &&
        !player->ShouldConnectToLobby())
        return true;
    auto* lobby =
        KyLobbyConnectionController::HasInstance() ? KyLobbyConnectionController::Instance() : nullptr;
    return lobby && lobby->IsConnectedToLobby();
}

}  // namespace

std::string ConnectionErrorPopup::ErrorName(ConnectionError error) {
    switch (error) {
        case ConnectionError::LobbyConnectionFailed:
            return "LobbyConnectionFailed";
        case ConnectionError::OrbitConnectionFailed:
            return "OrbitConnectionFailed";
        case ConnectionError::ServerConnectionFailed:
            return "ServerConnectionFailed";
        case ConnectionError::MatchNotFound:
            return "MatchNotFound";
        case ConnectionError::NoInternet:
            return "NoInternet";
    }
    // A value cast from outside the enumeration, such as 7, is named by its number.
    return std::to_string(static_cast<int32_t>(error));
}

std::string ConnectionErrorPopup::Localized(const char* key) const {
    auto* localization = ServicesManager::Get<CobbalEngine::Core::ILocalizationManager>();
    // Without a localization service the key itself is shown, so the popup still says something.
    return localization ? localization->GetLocalizedText(key) : std::string(key);
}

void ConnectionErrorPopup::Start() {
    if (auto* current = _instance.Get(); current && current != this) {
        rt::Destroy(GetGameObject());
        return;
    }
    _instance = this;
    rt::DontDestroyOnLoad(GetGameObject());
    SetCanvasVisible(false);
    // Hiding only switches the canvas off; the object stays active so that Update goes on checking
    // reachability.
    GetGameObject()->SetActive(true);
    if (auto* button = _button.Get()) button->onClick.AddListener(this, [this] { OnButtonClicked(); });
    // Must come after _instance is set: InternetConnectionLost goes through the static Show, which
    // drops the error when no instance is registered.
    if (!HasInternetConnection()) InternetConnectionLost();
}

void ConnectionErrorPopup::OnDestroy() {
    // A surplus copy is destroyed through here as well, and must not unregister the popup that is
    // in use.
    if (_instance.Get() == this) _instance.Reset();
    // The subscribed callback captures this, so it must not outlive the popup.
    _onAuthenticated.Reset();
    _reconnectRetry.Cancel();
}

bool ConnectionErrorPopup::HasInternetConnection() {
    return CobbalEngine::Tasks::NetworkReachability::IsReachable();
}

bool ConnectionErrorPopup::IsPopupVisible() {
    auto* popup = _instance.Get();
    return popup && popup->_visible;
}

void ConnectionErrorPopup::SetIsInMatch(bool inMatch) {
    // The flag suspends the reachability check in Update and tells ShowInternal that an error hits
    // a running match. Without a registered popup the call has no effect.
    if (auto* popup = _instance.Get()) popup->_isInMatch = inMatch;
}

void ConnectionErrorPopup::InternetConnectionLost() {
    Debug::Log("[ConnectionErrorPopup] Lost Connection to the Internet");
    // Set before Show because ShowInternal reads it: a showing lobby popup holds back other errors
    // only while this flag is false, so the no-internet popup can replace it.
    _noInternet = true;
    Show(ConnectionError::NoInternet, Reason::LostConnection);
}

void ConnectionErrorPopup::Update() {
    _connectionCheckTimer += rt::Time::GetUnscaledDeltaTime();
    // The timer runs on unscaled time, so a paused game is still checked about once a second. It
    // is not reset during a match, so after a match of a second or more the first Update checks at
    // once.
    if (_connectionCheckTimer < 1.0f || _isInMatch) return;
    _connectionCheckTimer = 0;
    if (!_noInternet) {
        if (!HasInternetConnection()) InternetConnectionLost();
        return;
    }
    if (_visible && HasInternetConnection()) {
        Debug::Log("[ConnectionErrorPopup] Reconnected to the Internet");
        // Cleared before Hide, which may raise the lobby popup: with the flag still set, a lobby
        // failure would not be held back by that popup.
        _noInternet = false;
        Hide();
        auto* auth = LobbyAuthenticationLink::Current();
        // Hide may already have started a lobby reconnection; the authentication flow is started
        // only when the client is not authenticated.
        if (!auth || !auth->IsAuthenticated()) {
            Debug::Log("[ConnectionErrorPopup] Trying to authenticate");
            if (auth) auth->StartAutomaticAuthenticationFlow();
        }
    }
}

void ConnectionErrorPopup::Show(ConnectionError error, std::optional<DisconnectReason> reason) {
    std::string line = "[ConnectionErrorPopup] ConnectionError: " + ErrorName(error);
    if (reason) line += " | DisconnectReason: " + ReasonName(*reason);
    Debug::Log(line);
    ConnectionErrorPopup* popup = _instance.Get();
    // An error that comes before the popup's Start or after its destruction is logged and dropped,
    // not queued.
    if (!popup) {
        Debug::LogError("[ConnectionErrorPopup] Connection Error Popup not ready");
        return;
    }
    popup->ShowInternal(error, reason);
}

bool ConnectionErrorPopup::ShowNotice(const Notice& notice, std::function<void()> onClosed) {
    Debug::Log(fmt::format("[ConnectionErrorPopup] Notice: {}", notice.code));
    ConnectionErrorPopup* popup = _instance.Get();
    if (!popup || popup->_visible) return false;
    Display& d = popup->_display;
    // Starts from an empty display, so no bottom line or text of an earlier error shows under the
    // notice.
    d = Display{};
    d.title = popup->Localized(notice.title);
    d.mainMessage = WithLineBreaks(popup->Localized(notice.mainMessage));
    d.code = notice.code;
    std::string format = popup->Localized(ERROR_CODE);
    auto pos = format.find("{0}");
    d.errorCode = pos == std::string::npos ? format : format.replace(pos, 3, d.code);
    d.buttonText = popup->Localized(MENU_OK);
    d.buttonShown = true;
    popup->ApplyWidgets();
    popup->SetCanvasVisible(true);
    // With no current error, none of the hold-back clauses in ShowInternal applies, so any
    // connection error replaces a notice.
    popup->_currentDisplayedError.reset();
    // Kept until the next Hide, so the callback also runs if an error has replaced the notice by
    // then.
    popup->_onNoticeClosed = std::move(onClosed);
    return true;
}

void ConnectionErrorPopup::ShowInternal(ConnectionError error, std::optional<DisconnectReason> reason) {
    rt::Ref<ConnectionErrorPopup> self(this);
    _disconnectionInFtueTutorial = InFirstTimeTutorial();
    // This runs before the hold-back check, so even an error that is not displayed leaves the game
    // context. In the first-time tutorial the context is kept. Networking managers of other types
    // are left alone.
    if (!_disconnectionInFtueTutorial) {
        auto* session = ServicesManager::Get<CobbalEngine::Core::INetworkingManager>();
        if (auto* production = dynamic_cast<GameLiftNetworkingManager*>(session))
            production->ExitGameContext();
        else if (auto* local = dynamic_cast<LocalHostNetworkingManager*>(session))
            local->ExitGameContext();
        // Leaving the context may destroy this popup; the reference is then empty and no member
        // may be touched.
        if (!self) return;
        // An error of another kind during a match owes the player the server popup too. Hide shows
        // it once the lobby counts as connected.
        if (error != ConnectionError::ServerConnectionFailed && _isInMatch)
            _showGameServerConnectionLostPopupAfterAnothers = true;
    }
    Debug::Log(
        fmt::format("[ConnectionErrorPopup] IsPopupVisible() {} _noInternet {} _currentDisplayedError {}",
                    _visible ? "True" : "False", _noInternet ? "True" : "False",
                    _currentDisplayedError ? ErrorName(*_currentDisplayedError) : std::string()));

    const bool platform = error == ConnectionError::OrbitConnectionFailed;
    const bool lobbyShown = _currentDisplayedError == ConnectionError::LobbyConnectionFailed;
    // Example: with the lobby popup up and the network present, a server error meets the first
    // clause and is held back, while a platform error passes. Server and match popups appear in no
    // clause, so any later error replaces them. The last clause needs no _visible test, because
    // _currentDisplayedError is set only when the popup is shown and Hide clears it.
    if ((!platform && _visible && !_noInternet && lobbyShown) ||
        (!platform && _visible && _noInternet && _currentDisplayedError == ConnectionError::NoInternet) ||
        _currentDisplayedError == ConnectionError::OrbitConnectionFailed) {
        // A failed reconnection must not leave the lobby popup up for ever: try again later.
        if (error == ConnectionError::LobbyConnectionFailed && lobbyShown && !_noInternet &&
            StartsReconnection(reason) && !_reconnectRetry.IsActive()) {
            // The IsActive test above allows one pending attempt, so a burst of failures schedules
            // a single retry. If that retry fails too, its error arrives here again and schedules
            // the next.
            _reconnectRetry = CobbalEngine::Core::DelayedActionPool::Add(
                [] {
                    if (KyLobbyConnectionController::HasInstance())
                        KyLobbyConnectionController::Instance()->ConnectToLobby();
                },
                kReconnectRetrySeconds, this);
        }
        Debug::Log("[ConnectionErrorPopup] Connection Error Popup already visible");
        return;
    }
    if (_isInMatch) {
        MatchControllerLink::Get().SetConnectionLost();
    }

    // The default bottom line; the no-internet case clears it and a reconnection replaces it
    // further down.
    _display.bottomLine = Localized(ERROR_RESTART_GAME);
    // Fills the "{0}" of the localized format, so "Code {0}" with E1001 gives "Code E1001". A
    // format without the placeholder is shown as it is, while _display.code always holds the bare
    // code.
    auto setCode = [&](const char* code) {
        _display.code = code;
        std::string format = Localized(ERROR_CODE);
        auto pos = format.find("{0}");
        _display.errorCode = pos == std::string::npos ? format : format.replace(pos, 3, code);
    };
    // A reason from outside the enumeration is named as unknown rather than leaving the message empty.
    auto unknownReason = [&] {
        // Gives text only for a reason without a name: if 42 is not in the enumeration, "{0}"
        // becomes "42". A missing or named reason gives an empty string.
        if (!reason || !Kyr::Mobile::Core::EnumName(*reason).empty()) return std::string();
        std::string text = Localized(ERROR_UNKNOWN_REASON);
        auto pos = text.find("{0}");
        if (pos != std::string::npos) text.replace(pos, 3, std::to_string(static_cast<int32_t>(*reason)));
        return text;
    };
    switch (error) {
        case ConnectionError::LobbyConnectionFailed:
            _display.title = Localized(ERROR_LOBBY_TITLE);
            _display.mainMessage = unknownReason();
            if (const char* key = reason ? LobbyMessageKey(*reason) : nullptr)
                _display.mainMessage = WithLineBreaks(Localized(key));
            setCode("E1001");
            break;
        case ConnectionError::OrbitConnectionFailed:
            _display.title = Localized(ERROR_ORBIT_TITLE);
            _display.mainMessage = Localized(ERROR_ORBIT_MAIN);
            setCode("E1000");
            break;
        case ConnectionError::ServerConnectionFailed:
            _display.title = Localized(ERROR_SERVER_TITLE);
            _display.mainMessage = unknownReason();
            if (const char* key = reason ? ServerMessageKey(*reason) : nullptr)
                _display.mainMessage = WithLineBreaks(Localized(key));
            setCode("E1002");
            _display.buttonText = Localized(MENU_OK);
            break;
        case ConnectionError::MatchNotFound:
            _display.title = Localized(ERROR_MATCH_TITLE);
            _display.mainMessage = Localized(ERROR_MATCH_MAIN);
            setCode("E1003");
            _display.buttonText = Localized(MENU_OK);
            break;
        case ConnectionError::NoInternet:
            _display.title = Localized(ERROR_NO_INTERNET_TITLE);
            _display.mainMessage = Localized(ERROR_NO_INTERNET_MAIN);
            // _display survives from one error to the next, so the code of an earlier error must
            // be cleared here.
            _display.code.clear();
            _display.errorCode.clear();
            _display.buttonText = Localized(MENU_RETRY);
            _display.bottomLine.clear();
            break;
    }

    // The first-time tutorial has no menu to fall back on, but the lobby reconnects as it does elsewhere, and
    // a broken match is played again from the button.
    const bool reconnect = error == ConnectionError::LobbyConnectionFailed && StartsReconnection(reason);
    if (reconnect) _display.bottomLine = Localized(ERROR_RECONNECTING);

    // A match of the first-time tutorial this error broke (it stops the match's playback, or the match never
    // came) is played again when the popup hides: from its button, or once the lobby is back.
    const bool matchBroken =
        error == ConnectionError::ServerConnectionFailed || error == ConnectionError::MatchNotFound;
    // Example: the network drops during a tutorial match. matchBroken is false but _isInMatch is
    // true, so a replay is planned if one is possible; no button shows, and the match restarts
    // when the popup hides by itself.
    _replayOnHide = _disconnectionInFtueTutorial && (matchBroken || _isInMatch) &&
                    TutorialMatchReplay::Get().CanReplay();
    if (_replayOnHide && matchBroken) _display.buttonText = Localized(MENU_RETRY);
    // Outside the tutorial a broken match shows the OK button. Inside it the button appears only
    // as Retry, when a replay is possible; otherwise the bottom line takes its place.
    _display.buttonShown = matchBroken && (!_disconnectionInFtueTutorial || _replayOnHide);
    _display.bottomLineShown = !_display.buttonShown;
    ApplyWidgets();
    SetCanvasVisible(true);
    _currentDisplayedError = error;

    // Shown first, so that a reconnection failing at once meets this popup and is held back.
    if (!reconnect) return;
    // lobbyShown was read before this error was recorded, so it is true here only while
    // _noInternet lifts the first hold-back clause. An attempt made now that failed at once would
    // come straight back to this point, so it waits 5 s instead.
    if (lobbyShown) {
        _reconnectRetry.Cancel();
        _reconnectRetry = CobbalEngine::Core::DelayedActionPool::Add(
            [] {
                if (KyLobbyConnectionController::HasInstance())
                    KyLobbyConnectionController::Instance()->ConnectToLobby();
            },
            kReconnectRetrySeconds, this);
    } else {
        StartReconnectingToLobby();
    }
}

void ConnectionErrorPopup::Hide() {
    // Taken out first, because a popup shown further down sets the flag anew for its own error.
    const bool replay = std::exchange(_replayOnHide, false);
    // State is cleared before anything else runs, so the callback can show another notice and an
    // owed popup is not held back by the one just closed.
    _currentDisplayedError.reset();
    SetCanvasVisible(false);
    // The member is emptied before the call, so a notice shown from the callback can store its
    // own. The callback may also destroy the popup, hence the check after it.
    if (auto closed = std::exchange(_onNoticeClosed, {})) {
        rt::Ref<ConnectionErrorPopup> self(this);
        closed();
        if (!self) return;
    }
    _reconnectRetry.Cancel();
    rt::Ref<ConnectionErrorPopup> self(this);
    // The lobby comes first. After a lobby loss in a match, the lobby popup shows until the lobby
    // is back; the next Hide finds it connected and shows the server popup. Until then that debt
    // stays recorded.
    if (!LobbyConnected()) {
        // Heartbeat is among the reasons that start a reconnection, so this popup also begins the
        // attempt.
        Show(ConnectionError::LobbyConnectionFailed, Reason::Heartbeat);
    } else if (_showGameServerConnectionLostPopupAfterAnothers) {
        _showGameServerConnectionLostPopupAfterAnothers = false;
        Show(ConnectionError::ServerConnectionFailed, Reason::LostConnection);
    }
    if (!replay || !self) return;
    _replayOnHide = false;  // an owed popup shown meanwhile: this replay is the one
    TutorialMatchReplay::Get().Replay();
}

void ConnectionErrorPopup::StartReconnectingToLobby() {
    Debug::Log("[ConnectionErrorPopup] Attempting reconnection to lobby");
    if (KyLobbyConnectionController::HasInstance()) KyLobbyConnectionController::Instance()->ConnectToLobby();
    if (auto* auth = LobbyAuthenticationLink::Current()) {
        // The popup closes on authentication, not on the connection alone. Delayed retries only
        // call ConnectToLobby and rely on this subscription, which stays until the first
        // authentication.
        _onAuthenticated = auth->OnAuthenticatedWithLobby().Subscribe([this] {
            Debug::Log("[ConnectionErrorPopup] Reconnected to lobby");
            // Reset before Hide: Hide can start a new reconnection with its own subscription,
            // which a later reset would drop.
            _onAuthenticated.Reset();
            Hide();
        });
    }
}

void ConnectionErrorPopup::SetCanvasVisible(bool visible) {
    // The popup's decisions read _visible, not the canvas, so they also hold on an object without
    // one.
    _visible = visible;
    if (auto* canvas = GetComponent<rt::Canvas>()) canvas->SetEnabled(visible);
}

// A change to _display reaches the screen only through this call. It leaves the canvas alone, so a
// caller that opens the popup also calls SetCanvasVisible.
void ConnectionErrorPopup::ApplyWidgets() {
    if (auto* t = _title.Get()) t->SetText(_display.title);
    if (auto* t = _mainMessage.Get()) t->SetText(_display.mainMessage);
    if (auto* t = _errorCode.Get()) t->SetText(_display.errorCode);
    if (auto* t = _buttonText.Get()) t->SetText(_display.buttonText);
    if (auto* t = _restartTheGame.Get()) {
        t->SetText(_display.bottomLine);
        t->GetGameObject()->SetActive(_display.bottomLineShown);
    }
    if (auto* b = _button.Get()) b->GetGameObject()->SetActive(_display.buttonShown);
}

}  // namespace ProjectVantor::Session
