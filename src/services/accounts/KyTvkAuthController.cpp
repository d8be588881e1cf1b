/*
 * Drives the automatic sign-in as a state machine on _step, from finding a platform user to
 * registering that user with the lobby. ProcessAutomaticAuthentication starts the request of the
 * current step; the answer returns through OnOrbitAuthenticationSuccess or
 * OnOrbitAuthenticationError, and a failure goes to OnCurrentAuthenticationStepFailed, which picks
 * another step or plans a retry. _outstanding marks the request in flight and keeps a second one
 * from starting, so it must be cleared before the chain can move. Update supplies the timing, for
 * both unanswered requests and planned retries.
 */
#include "services/accounts/KyTvkAuthController.h"

#include <fmt/format.h>

#include "Clock.h"
#include "engine/debugging/KyUILogger.h"
#include "engine/tasks/NetworkReachability.h"
#include "net/messaging/ClientMobileLobby.h"
#include "net/messaging/ClientVantorLobby.h"
#include "services/accounts/KyFirstPartyAuthController.h"
#include "services/accounts/SecurePrefs.h"
#include "services/analytics/KyAnalyticsServiceController.h"
#include "session/connections/KyLobbyConnectionController.h"
#include "session/errors/ConnectionErrorPopup.h"
#include "session/services/SessionLog.h"

#include "KeyValueStore.h"

namespace Kyr::Mobile::Services {
namespace {

using Kyr::Mobile::Core::KyUILogger;
using ProjectVantor::Session::ConnectionErrorPopup;
using ProjectVantor::Session::KyLobbyConnectionController;
using ProjectVantor::Session::SessionLog;
using Step = KyTvkAuthController::AuthenticationStep;

bool LobbyConnected() {
    return KyLobbyConnectionController::HasInstance() &&
           KyLobbyConnectionController::Instance()->IsConnectedToLobby();
}

}  // namespace

std::string_view KyTvkAuthController::StepName(AuthenticationStep step) {
    switch (step) {
        case Step::LoginToken:
            return "LoginToken";
        case Step::FirstParty:
            return "FirstParty";
        case Step::CachedAnonymous:
            return "CachedAnonymous";
        case Step::NewAnonymous:
            return "NewAnonymous";
        case Step::AuthenticateWithLobby:
            return "AuthenticateWithLobby";
        case Step::WaitingForAuthentication:
            return "WaitingForAuthentication";
        case Step::Authenticated:
            return "Authenticated";
    }
    // Reached only for a value outside the enumeration, so logging never fails on one.
    return "?";
}

void KyTvkAuthController::Log(std::string_view text) {
    KyUILogger::Log(text, KyUILogger::LogType::Orbit);
}

// Tells only that a platform user is signed in. The lobby may not have accepted that user yet;
// _step holds that part.
bool KyTvkAuthController::IsAuthenticated() {
    return HasInstance() && Instance()->CurrentAuthenticationInfo.TvkUser != nullptr;
}

std::shared_ptr<orbit::User> KyTvkAuthController::AuthenticatedUser() {
    return HasInstance() ? Instance()->CurrentAuthenticationInfo.TvkUser : nullptr;
}

std::string KyTvkAuthController::LobbyLink::AuthenticatedUserId() const {
    auto& user = _owner.CurrentAuthenticationInfo.TvkUser;
    return user ? user->Id() : std::string();
}

void KyTvkAuthController::OnAwake() {
    PreviousAuthenticationInfo = KyTvkAuthenticationInfo();
    CurrentAuthenticationInfo = KyTvkAuthenticationInfo();
    // Published on waking, before Start runs, so the lobby side can ask for the user id early; it
    // gets an empty id until a user is set.
    ProjectVantor::Session::LobbyAuthenticationLink::SetCurrent(&_lobbyLink);
}

void KyTvkAuthController::OnDestroy() {
    // Clears the link only while it is still this controller's, so that a link set by another
    // controller since then survives.
    if (ProjectVantor::Session::LobbyAuthenticationLink::Current() == &_lobbyLink)
        ProjectVantor::Session::LobbyAuthenticationLink::SetCurrent(nullptr);
    KyMonoSingleton::OnDestroy();
}

// Builds the requests and points all of them at the same two handlers. Their constructors have
// already subscribed their own work, so a new anonymous id is saved before
// OnOrbitAuthenticationSuccess runs.
void KyTvkAuthController::CreateRequests() {
    _createAnonymous = std::make_unique<CreateAnonymousTvkRequestCallback>();
    _loginAnonymous = std::make_unique<LoginAnonymousTvkRequestCallback>();
    _loginExternal = std::make_unique<LoginExternalTvkRequestCallback>();
    _resumeLogin = std::make_unique<ResumeLoginTokenTvkRequestCallback>();
    _createQuickAccount = std::make_unique<CreateQuickAccountTvkRequestCallback>();
    _loginCredentials = std::make_unique<LoginCredentialsTvkRequestCallback>();
    for (AuthTvkRequestCallback* request : std::initializer_list<AuthTvkRequestCallback*>{
             _createAnonymous.get(), _loginAnonymous.get(), _loginExternal.get(), _resumeLogin.get(),
             _createQuickAccount.get(), _loginCredentials.get()}) {
        request->RegisterHandlers(
            [this](std::shared_ptr<orbit::AccountResult> r) { OnOrbitAuthenticationSuccess(r); },
            [this](orbit::OrbitError e) { OnOrbitAuthenticationError(e); });
    }
}

// The requests and subscriptions come before the flow starts, because a step can fail inside the
// call and run on through several others before StartAutomaticAuthenticationFlow returns.
void KyTvkAuthController::Start() {
    CreateRequests();
    _playerDataToken =
        Kyr::Mobile::Messaging::ClientVantorLobby::MessageHandlers::OnMsgPlayerDataReceived().Subscribe(
            [this](const auto&) { OnAuthenticatedWithLobbyInternal(); });
    _lobbyConnectedToken =
        KyLobbyConnectionController::RegisterForLobbyConnected([this] { OnLobbyConnectionEstablished(); });
    if (KyFirstPartyAuthController::HasInstance()) {
        _firstPartyToken =
            KyFirstPartyAuthController::Instance()->RegisterForFirstPartyAuthenticationFlowComplete(
                [this] { OnFirstPartyAuthenticationFlowComplete(); });
    }
    StartAutomaticAuthenticationFlow();
}

// Call only after MakeRequest reported SUCCESS. The time noted here is what Update measures the
// timeout from.
void KyTvkAuthController::SetOutstanding(AuthTvkRequestCallback* request) {
    _outstanding = request;
    _outstandingSince = rt::Clock::Current().RealtimeSinceStartup();
}

void KyTvkAuthController::Update() {
    const double now = rt::Clock::Current().RealtimeSinceStartup();
    if (_outstanding && now - _outstandingSince >= _signInTimeoutSeconds) {
        // No answer at all: the step has failed, and the chain goes on (a late answer is taken as it comes).
        Log(fmt::format("[ProcessAutomaticAuthentication] {} got no answer within {} s", StepName(_step),
                        _signInTimeoutSeconds));
        // Must be cleared before the failure is handled: ProcessAutomaticAuthentication starts
        // nothing while a request is outstanding.
        _outstanding = nullptr;
        OnCurrentAuthenticationStepFailed();
        return;
    }
    if (!_retryAt || now < *_retryAt) return;
    // Cleared before the step runs, since the step may plan a new retry that a later reset would
    // wipe out.
    _retryAt.reset();
    ProcessAutomaticAuthentication(_retryStep);
}

void KyTvkAuthController::StartAutomaticAuthenticationFlow() {
    ProcessAutomaticAuthentication(Step::LoginToken);
}

// Runs one step. With no argument it repeats the current one, which is how a step that was waiting
// resumes. A request that cannot start goes straight to OnCurrentAuthenticationStepFailed, which
// calls back in here, so one call can pass through several steps.
void KyTvkAuthController::ProcessAutomaticAuthentication(std::optional<AuthenticationStep> step) {
    // Covers a call that arrives before Start has built the requests.
    if (!_createAnonymous) CreateRequests();
    if (step) _step = *step;
    // A later step replaces a retry still waiting.
    _retryAt.reset();
    // The step is recorded above this check, so a call made while a request is in flight still
    // changes _step but sends nothing.
    if (_outstanding || !CobbalEngine::Tasks::NetworkReachability::IsReachable()) return;
    Log(std::string("[ProcessAutomaticAuthentication] ") + std::string(StepName(_step)));
    switch (_step) {
        case Step::LoginToken:
            if (_resumeLogin->MakeRequest() != MakeTvkRequestResult::SUCCESS) {
                OnCurrentAuthenticationStepFailed();
            } else {
                SetOutstanding(_resumeLogin.get());
            }
            return;
        case Step::FirstParty: {
            if (KyFirstPartyAuthController::HasInstance() &&
                !KyFirstPartyAuthController::Instance()->IsAuthenticationFlowComplete())
                return;  // its completion event brings us back
            // No user to upgrade is passed, so this is a plain external sign-in.
            if (_loginExternal->MakeRequest(nullptr) != MakeTvkRequestResult::SUCCESS) {
                OnCurrentAuthenticationStepFailed();
                return;
            }
            Log("Attempting first party login...");
            SetOutstanding(_loginExternal.get());
            return;
        }
        case Step::CachedAnonymous: {
            if (_loginAnonymous->MakeRequest() != MakeTvkRequestResult::SUCCESS) {
                OnCurrentAuthenticationStepFailed();
                return;
            }
            Log("Attempting to login anonymous ouid " +
                SessionLog::Redact(AuthTvkRequestCallback::CachedAnonymousId()) + "...");
            SetOutstanding(_loginAnonymous.get());
            return;
        }
        case Step::NewAnonymous:
            // False means the player still has to be told about the lost account; the popup's
            // callback or a planned retry returns to this step.
            if (!TellAboutLostAccount()) return;
            Log("Attempting to create new anonymous account...");
            if (_createAnonymous->MakeRequest() != MakeTvkRequestResult::SUCCESS) {
                OnCurrentAuthenticationStepFailed();
            } else {
                SetOutstanding(_createAnonymous.get());
            }
            return;
        case Step::AuthenticateWithLobby: {
            auto& user = CurrentAuthenticationInfo.TvkUser;
            // Needs both the user and a lobby connection. If the connection is missing the step
            // simply stays, and OnLobbyConnectionEstablished runs it again.
            if (!user || !LobbyConnected()) return;
            Kyr::Mobile::Messaging::ClientMobileLobby::MsgRegister message;
            message.orbitSessionId = user->SessionId();
            // The analytics session id is optional: without that controller an empty string is
            // sent and registration still goes ahead.
            message.ddnaSessionId = KyAnalyticsServiceController::HasInstance()
                                        ? KyAnalyticsServiceController::Instance()->SessionID()
                                        : std::string();
            KyLobbyConnectionController::Instance()->SendMessageToLobby(message);
            // From here only the player data message from the lobby moves the step to
            // Authenticated.
            _step = Step::WaitingForAuthentication;
            return;
        }
        case Step::WaitingForAuthentication:
        case Step::Authenticated:
            return;
    }
}

// Answers whether a new anonymous account may be made now. It is true at once when the stored
// preferences opened undamaged or the player has been told already. Otherwise it tries to show a
// notice and holds the step back, unless no popup exists to show it.
bool KyTvkAuthController::TellAboutLostAccount() {
    if (_toldAboutLostAccount || !SecurePrefs::Default().DamagedAtOpening()) return true;
    // The cached account id may be what was lost: the player hears it before another account replaces it.
    rt::Ref<KyTvkAuthController> self(this);
    const bool shown =
        ConnectionErrorPopup::ShowNotice({ConnectionErrorPopup::ERROR_ACCOUNT_LOST_TITLE,
                                          ConnectionErrorPopup::ERROR_ACCOUNT_LOST_MAIN, "E1005"},
                                         [self] {
                                             if (!self) return;
                                             // Set before the step runs again, so that this second
                                             // pass gets true and creates the account.
                                             self->_toldAboutLostAccount = true;
                                             self->ProcessAutomaticAuthentication(Step::NewAnonymous);
                                         });
    if (shown) {
        Log("[ProcessAutomaticAuthentication] The saved account could not be read; the player is told before "
            "a new "
            "anonymous account is made");
        return false;
    }
    if (!ConnectionErrorPopup::Instance()) {
        Log("[ProcessAutomaticAuthentication] The saved account could not be read and there is no popup to "
            "tell it");
        _toldAboutLostAccount = true;
        return true;
    }
    // Another popup shows: told once it is gone.
    _retryStep = Step::NewAnonymous;
    // Tries again in one second, and keeps doing so for as long as the notice cannot be shown.
    _retryAt = rt::Clock::Current().RealtimeSinceStartup() + 1.0;
    return false;
}

// Chooses what follows a failed step. Without a cached id the path is LoginToken, FirstParty,
// NewAnonymous; with one it is LoginToken, then CachedAnonymous, which is retried instead of
// falling through. While a cached id exists, a failed login therefore does not lead to a new
// account that would overwrite it.
void KyTvkAuthController::OnCurrentAuthenticationStepFailed() {
    const bool hasCachedId = !AuthTvkRequestCallback::CachedAnonymousId().empty();
    switch (_step) {
        case Step::LoginToken:
            if (hasCachedId) {
                Log("[IncrementAutomaticAuthentication] Player has a cached anonymous account so we skip the "
                    "First Party login");
                ProcessAutomaticAuthentication(Step::CachedAnonymous);
            } else {
                ProcessAutomaticAuthentication(Step::FirstParty);
            }
            return;
        case Step::FirstParty:
            // A player who has signed in this way before gets a retry rather than a fresh
            // anonymous account, which would look like lost progress.
            if (rt::KeyValueStore::Default().GetInt(
                    KyFirstPartyAuthController::FirstPartyAuthSucceededPrefKey) != 0) {
                CountedFailure(Step::FirstParty,
                               "[IncrementAutomaticAuthentication] First party authentication failed but we "
                               "know the player uses it");
            } else {
                Log("[IncrementAutomaticAuthentication] First Party authentication failed so we try a new "
                    "anonymous account");
                ProcessAutomaticAuthentication(Step::NewAnonymous);
            }
            return;
        case Step::CachedAnonymous:
            if (hasCachedId) {
                CountedFailure(Step::CachedAnonymous,
                               "[IncrementAutomaticAuthentication] Anonymous authentication failed but we "
                               "have a cached anonymous account");
            } else {
                ProcessAutomaticAuthentication(Step::NewAnonymous);
            }
            return;
        case Step::NewAnonymous:
            // Nothing is left to try after this step, so the retry starts again from LoginToken,
            // where the presence of a cached id is checked anew.
            CountedFailure(Step::LoginToken,
                           "[IncrementAutomaticAuthentication] All authentication methods failed. We will "
                           "restart the authentication flow");
            return;
        case Step::AuthenticateWithLobby:
        case Step::WaitingForAuthentication:
            // Moves to the next enumerator, for example from AuthenticateWithLobby to
            // WaitingForAuthentication, so the order of the enumeration matters here.
            ProcessAutomaticAuthentication(static_cast<Step>(static_cast<int32_t>(_step) + 1));
            return;
        case Step::Authenticated:
            return;
    }
}

// Counts a failure and plans the retry that Update will run. The count is shared by all steps and
// is reset when a sign-in succeeds. The failure that reaches MAX_AUTHENTICATION_ATTEMPTS shows the
// error popup and plans nothing, so with a limit of 3 there would be two retries.
void KyTvkAuthController::CountedFailure(AuthenticationStep retryStep, std::string_view message) {
    Log(message);
    ++_failedCount;
    if (_failedCount >= MAX_AUTHENTICATION_ATTEMPTS) {
        Log(
            fmt::format("[IncrementAutomaticAuthentication] Authentication failed {} times. Stopped trying "
                        "to authenticate",
                        MAX_AUTHENTICATION_ATTEMPTS));
        ConnectionErrorPopup::Show(ConnectionErrorPopup::ConnectionError::OrbitConnectionFailed);
        return;
    }
    Log(fmt::format("[IncrementAutomaticAuthentication] Retrying {} authentication in {} milliseconds",
                    StepName(retryStep), DELAY_BEFORE_NEW_AUTHENTICATION_ATTEMPT_IN_MS));
    _retryStep = retryStep;
    // Dividing by 1000.0 keeps fractions of a second: a delay of 2500 ms would give 2.5 s.
    _retryAt =
        rt::Clock::Current().RealtimeSinceStartup() + DELAY_BEFORE_NEW_AUTHENTICATION_ATTEMPT_IN_MS / 1000.0;
}

void KyTvkAuthController::OnOrbitAuthenticationSuccess(const std::shared_ptr<orbit::AccountResult>& result) {
    // Cleared first, because both the failure path and the lobby step below go through
    // ProcessAutomaticAuthentication, which stops at an outstanding request.
    _outstanding = nullptr;
    _failedCount = 0;
    auto user = result ? result->User() : nullptr;
    if (!user) {
        Log("[OnOrbitAuthenticationSuccess] The sign-in answered without a user");
        OnCurrentAuthenticationStepFailed();
        return;
    }
    // The user is set before the event and the lobby step, as both may read
    // CurrentAuthenticationInfo.
    SetCurrentUser(user);
    const auto docs = result->UnacceptedDocs();
    Log(fmt::format(
        "CurrentTvkUser set to\nUsername: {0}\nOuid: {1}\nNum unaccepted legal docs {2}\nSession Id: {3}...",
        SessionLog::Redact(user->Username()), SessionLog::Redact(user->Id()), docs ? docs->size() : 0,
        SessionLog::Redact(user->SessionId())));
    OnOrbitAuthenticated.Invoke(result);
    ProcessAutomaticAuthentication(Step::AuthenticateWithLobby);
}

// Registered handlers are asked in the order they were added. The first to return true takes over
// the error, and the automatic chain then does not advance; if none does, the current step counts
// as failed.
void KyTvkAuthController::OnOrbitAuthenticationError(orbit::OrbitError error) {
    _outstanding = nullptr;
    // Holding the shared pointer keeps this list alive and unchanged, as registering and
    // unregistering both swap in a new vector instead of editing the old one.
    auto handlers = _errorHandlers;  // a handler may unregister itself
    for (auto& entry : *handlers) {
        if (entry.handler && entry.handler(error)) return;
    }
    OnCurrentAuthenticationStepFailed();
}

// Adds a handler by copying the list, so that a loop already running over the old one is not
// disturbed. The returned subscription removes the handler when it ends, so the caller has to keep
// it for as long as the handler should be asked.
rt::Subscription KyTvkAuthController::RegisterToHandleOrbitAuthenticationError(ErrorHandler handler) {
    // Each registration gets its own id, since std::function objects cannot be compared. With ids
    // 1, 2 and 3 registered, ending the second subscription leaves 1 and 3.
    const uint64_t id = ++_nextHandlerId;
    auto list = std::make_shared<std::vector<ErrorHandlerEntry>>(*_errorHandlers);
    list->push_back({id, std::move(handler)});
    _errorHandlers = list;
    rt::Ref<KyTvkAuthController> self = this;
    // The weak reference lets a subscription outlive the controller; ending it then does nothing.
    return rt::Subscription([self, id] {
        KyTvkAuthController* controller = self.Get();
        if (!controller) return;
        auto next = std::make_shared<std::vector<ErrorHandlerEntry>>(*controller->_errorHandlers);
        std::erase_if(*next, [id](const ErrorHandlerEntry& e) { return e.id == id; });
        controller->_errorHandlers = next;
    });
}

void KyTvkAuthController::SetCurrentUser(std::shared_ptr<orbit::User> user) {
    // The old user has to be copied to the previous info before the next line replaces it.
    PreviousAuthenticationInfo.Set(CurrentAuthenticationInfo.TvkUser);
    CurrentAuthenticationInfo.Set(std::move(user));
    // The same user signing in again is not logged out.
    if (PreviousAuthenticationInfo.TvkUser == CurrentAuthenticationInfo.TvkUser) {
        PreviousAuthenticationInfo.Reset();
        return;
    }
    PreviousAuthenticationInfo.Logout();
}

// Registers with the lobby on each new connection, including a reconnect after the player was
// authenticated, which sends the step back to WaitingForAuthentication. Earlier steps are left
// alone, because a successful sign-in goes on to the lobby step by itself.
void KyTvkAuthController::OnLobbyConnectionEstablished() {
    if (_step == Step::AuthenticateWithLobby || _step == Step::WaitingForAuthentication ||
        _step == Step::Authenticated)
        ProcessAutomaticAuthentication(Step::AuthenticateWithLobby);
}

void KyTvkAuthController::OnAuthenticatedWithLobbyInternal() {
    // Only a registration being waited for completes the flow. The event below is raised for each
    // player data message, whatever the step.
    if (_step == Step::WaitingForAuthentication) _step = Step::Authenticated;
    OnAuthenticatedWithLobbyEvent.Invoke();
}

void KyTvkAuthController::OnFirstPartyAuthenticationFlowComplete() {
    if (_step == Step::Authenticated) {
        // Switching now could fall through to a new anonymous account and lose the cached one.
        Log("[OnFirstPartyAuthenticationFlowComplete] First party sign-in completed after authentication; "
            "keeping the current session");
        return;
    }
    // Resumes the step that returned early while the first-party flow was still running. In other
    // steps the completion changes nothing.
    if (_step == Step::FirstParty) ProcessAutomaticAuthentication();
}

// True means only that the request was started. The outcome arrives through the same success and
// error handlers as the automatic sign-in, so a success replaces the current user and registers
// with the lobby. It returns false while another request is outstanding.
bool KyTvkAuthController::CreateQuickAccount(const std::string& email, orbit::Country country,
                                             orbit::Language language, bool optIn,
                                             const std::vector<int32_t>& acceptedLegalDocumentIds) {
    if (!_createQuickAccount) CreateRequests();
    if (_outstanding) return false;
    if (_createQuickAccount->MakeRequest(email, country, language, optIn, acceptedLegalDocumentIds) !=
        MakeTvkRequestResult::SUCCESS)
        return false;
    SetOutstanding(_createQuickAccount.get());
    return true;
}

// Follows the same rules as CreateQuickAccount: one request at a time, with the result delivered
// by the shared handlers.
bool KyTvkAuthController::AuthenticateCredentials(const std::string& username, const std::string& password) {
    if (!_loginCredentials) CreateRequests();
    if (_outstanding) return false;
    if (_loginCredentials->MakeRequest(username, password) != MakeTvkRequestResult::SUCCESS) return false;
    // Marking the request as outstanding puts it under the timeout in Update and keeps the
    // automatic steps from starting another beside it.
    SetOutstanding(_loginCredentials.get());
    return true;
}

}  // namespace Kyr::Mobile::Services
