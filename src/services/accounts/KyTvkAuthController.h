// KyTvkAuthController: signs the player in to the platform without a prompt and registers the session with
// the lobby. It walks a chain of sign-in methods (resume token, first party, cached anonymous account, new
// anonymous account); a failed step falls through or is retried after 1 s, up to three counted failures in a
// row, after which the platform-connection popup (E1000) shows. Once a user exists and the lobby is up it
// sends MsgRegister, again after every lobby reconnection; each player record then raises
// OnAuthenticatedWithLobby. It is the connection popup's LobbyAuthenticationLink while it lives.
// Main thread only: the retry waits on the main thread's delayed actions.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Event.h"
#include "engine/core/KyMonoSingleton.h"
#include "services/accounts/AuthTvkRequestCallback.h"
#include "services/accounts/KyTvkAuthenticationInfo.h"
#include "session/errors/LobbyAuthenticationLink.h"

namespace Kyr::Mobile::Services {

class KyTvkAuthController : public KyMonoSingleton<KyTvkAuthController> {
    RT_OBJECT(KyTvkAuthController, KyMonoSingleton<KyTvkAuthController>,
              "Kyr.Mobile.Services.KyTvkAuthController")
public:
    enum class AuthenticationStep : int32_t {
        LoginToken = 0,
        FirstParty = 1,
        CachedAnonymous = 2,
        NewAnonymous = 3,
        AuthenticateWithLobby = 4,
        WaitingForAuthentication = 5,
        Authenticated = 6,
    };
    static std::string_view StepName(AuthenticationStep step);

    static constexpr int DELAY_BEFORE_NEW_AUTHENTICATION_ATTEMPT_IN_MS = 1000;
    static constexpr int MAX_AUTHENTICATION_ATTEMPTS = 3;
    // A sign-in request with no answer after this much real time has failed (an SDK that never calls back).
    static constexpr double SIGN_IN_TIMEOUT_SECONDS = 30;
    static void SetSignInTimeoutSeconds(double seconds) { _signInTimeoutSeconds = seconds; }  // tests

    KyTvkAuthenticationInfo PreviousAuthenticationInfo;
    KyTvkAuthenticationInfo CurrentAuthenticationInfo;
    rt::Event<std::shared_ptr<orbit::AccountResult>> OnOrbitAuthenticated;
    rt::Event<> OnAuthenticatedWithLobbyEvent;

    // A platform user is signed in (false while no controller exists).
    static bool IsAuthenticated();
    static std::shared_ptr<orbit::User> AuthenticatedUser();

    bool HasOutstandingAuthenticationRequest() const { return _outstanding != nullptr; }
    AuthenticationStep CurrentAuthenticationStep() const { return _step; }
    int AuthenticationFailedCount() const { return _failedCount; }

    void StartAutomaticAuthenticationFlow();
    void ProcessAutomaticAuthentication(std::optional<AuthenticationStep> step = std::nullopt);
    void SetCurrentUser(std::shared_ptr<orbit::User> user);

    [[nodiscard]] rt::Subscription RegisterForOrbitAuthenticated(
        std::function<void(std::shared_ptr<orbit::AccountResult>)> cb) {
        return OnOrbitAuthenticated.Subscribe(std::move(cb));
    }
    // A handler answers true when it took care of the sign-in error.
    using ErrorHandler = std::function<bool(orbit::OrbitError)>;
    [[nodiscard]] rt::Subscription RegisterToHandleOrbitAuthenticationError(ErrorHandler handler);

    bool CreateQuickAccount(const std::string& email, orbit::Country country, orbit::Language language,
                            bool optIn, const std::vector<int32_t>& acceptedLegalDocumentIds);
    bool AuthenticateCredentials(const std::string& username, const std::string& password);

    rt::Event<>& OnAuthenticatedWithLobby() { return OnAuthenticatedWithLobbyEvent; }

    // Request objects, for tests and the developer screen.
    CreateAnonymousTvkRequestCallback& CreateAnonymousCallbackObject() { return *_createAnonymous; }
    LoginAnonymousTvkRequestCallback& LoginAnonymousCallbackObject() { return *_loginAnonymous; }
    LoginExternalTvkRequestCallback& LoginExternalCallbackObject() { return *_loginExternal; }

protected:
    void OnAwake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CreateRequests();
    void OnOrbitAuthenticationSuccess(const std::shared_ptr<orbit::AccountResult>& result);
    void OnOrbitAuthenticationError(orbit::OrbitError error);
    void OnCurrentAuthenticationStepFailed();
    // True when a new anonymous account may be made now; false while the player is being told that the saved
    // account could not be read (the step comes back when they close the notice).
    bool TellAboutLostAccount();
    void CountedFailure(AuthenticationStep retryStep, std::string_view message);
    void OnLobbyConnectionEstablished();
    void OnAuthenticatedWithLobbyInternal();
    void OnFirstPartyAuthenticationFlowComplete();
    static void Log(std::string_view text);

    // What the connection popup sees of this controller; installed while the controller lives.
    class LobbyLink final : public ProjectVantor::Session::LobbyAuthenticationLink {
    public:
        explicit LobbyLink(KyTvkAuthController& owner) : _owner(owner) {}
        bool IsAuthenticated() const override { return _owner.CurrentAuthenticationInfo.TvkUser != nullptr; }
        std::string AuthenticatedUserId() const override;
        void StartAutomaticAuthenticationFlow() override { _owner.StartAutomaticAuthenticationFlow(); }
        rt::Event<>& OnAuthenticatedWithLobby() override { return _owner.OnAuthenticatedWithLobbyEvent; }

    private:
        KyTvkAuthController& _owner;
    };
    LobbyLink _lobbyLink{*this};

    AuthenticationStep _step = AuthenticationStep::LoginToken;
    int _failedCount = 0;
    AuthTvkRequestCallback* _outstanding = nullptr;
    double _outstandingSince = 0;  // real time the outstanding request was made
    static inline double _signInTimeoutSeconds = SIGN_IN_TIMEOUT_SECONDS;
    void SetOutstanding(AuthTvkRequestCallback* request);
    std::unique_ptr<CreateAnonymousTvkRequestCallback> _createAnonymous;
    std::unique_ptr<LoginAnonymousTvkRequestCallback> _loginAnonymous;
    std::unique_ptr<LoginExternalTvkRequestCallback> _loginExternal;
    std::unique_ptr<ResumeLoginTokenTvkRequestCallback> _resumeLogin;
    std::unique_ptr<CreateQuickAccountTvkRequestCallback> _createQuickAccount;
    std::unique_ptr<LoginCredentialsTvkRequestCallback> _loginCredentials;
    struct ErrorHandlerEntry {
        uint64_t id;
        ErrorHandler handler;
    };
    std::shared_ptr<std::vector<ErrorHandlerEntry>> _errorHandlers =
        std::make_shared<std::vector<ErrorHandlerEntry>>();
    uint64_t _nextHandlerId = 0;
    // The counted retry, due at this real time; run from Update on the main thread.
    std::optional<double> _retryAt;
    bool _toldAboutLostAccount = false;
    AuthenticationStep _retryStep = AuthenticationStep::LoginToken;
    rt::Subscription _playerDataToken, _lobbyConnectedToken, _firstPartyToken;
};

}  // namespace Kyr::Mobile::Services
