/*
 * Implements the sign-in requests, which share one pattern: a constructor hooks up its error text,
 * and MakeRequest first asks CanMakeRequest, then hands an SDK operation to TrySetOperationProxy.
 * The returned MakeTvkRequestResult only says whether the request started; the outcome arrives
 * later through the success and error events. The anonymous requests are linked through
 * SecurePrefs: creating an account stores its id, and the cached login reads it back under the
 * same branch-dependent key. The external login may also wait for first-party information before
 * its SDK call begins.
 */
#include "services/accounts/AuthTvkRequestCallback.h"

#include <algorithm>
#include <cctype>

#include "Log.h"
#include "engine/debugging/KyUILogger.h"
#include "services/accounts/KyFirstPartyAuthController.h"
#include "services/accounts/SecurePrefs.h"
#include "services/core/KyTvkController.h"
#include "session/connections/TitleStorageConfig.h"
#include "session/services/SessionLog.h"

namespace Kyr::Mobile::Services {
namespace {

using Kyr::Mobile::Core::KyUILogger;
using ProjectVantor::Session::SessionLog;

// An empty string counts as blank too, since all_of is true on an empty range. The unsigned char
// parameter matters: isspace is undefined for negative char values, which non-ASCII bytes can
// produce.
bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

// Prefers the configuration held by the SDK controller and otherwise asks
// TitleStorageConfig::Current(). An exception from that fallback is logged and the branch stays
// empty, so the preference keys then end right after their fixed prefix.
std::string AuthTvkRequestCallback::FullBranch() {
    if (KyTvkController::HasInstance() && KyTvkController::Instance()->TitleStorageConfigData)
        return KyTvkController::Instance()->TitleStorageConfigData->FullBranch();
    try {
        if (TitleStorageConfig* config = TitleStorageConfig::Current()) return config->FullBranch();
    } catch (const std::exception& e) {
        rt::Log::Exception(e);
    }
    return {};
}

std::string AuthTvkRequestCallback::TVKLoginTokenPrefKey() {
    return "TVK Login Token " + FullBranch();
}
std::string AuthTvkRequestCallback::TVKCachedAnonOUIDPrefKey() {
    return "TVK Cached Anon OUID " + FullBranch();
}

// A stored value of only whitespace is treated as no account, so callers need just an empty()
// test. Any other value is returned untrimmed.
std::string AuthTvkRequestCallback::CachedAnonymousId() {
    std::string id = SecurePrefs::Default().GetString(TVKCachedAnonOUIDPrefKey());
    return Blank(id) ? std::string() : id;
}

// The virtual call sits inside the handler, not in the constructor itself, so it reaches the
// derived override once the object is fully built. Subscribing this early also puts the request's
// own work ahead of handlers added afterwards.
AuthTvkRequestCallback::AuthTvkRequestCallback() {
    _ownSuccess = OnTvkRequestSuccess.Subscribe(
        [this](std::shared_ptr<orbit::AccountResult> result) { HandleTvkRequestSuccess(result); });
}

// The prefix is moved into the handler because it has to outlive the constructor that passed it.
void AuthTvkRequestCallback::LogErrors(std::string prefix) {
    _ownError = OnTvkRequestError.Subscribe([prefix = std::move(prefix)](orbit::OrbitError error) {
        KyUILogger::Log(prefix + orbit::OrbitErrorName(error), KyUILogger::LogType::Orbit);
    });
}

CreateAnonymousTvkRequestCallback::CreateAnonymousTvkRequestCallback() {
    LogErrors("Create anonymous account request error: ");
}

MakeTvkRequestResult CreateAnonymousTvkRequestCallback::MakeRequest() {
    if (auto r = CanMakeRequest(); r != MakeTvkRequestResult::SUCCESS) return r;
    return TrySetOperationProxy(orbit::Account::AnonymousCreate(AccountCompletion()));
}

// Stores the new account's id for later starts. An answer without a user returns before the write,
// so an id saved earlier stays as it was.
void CreateAnonymousTvkRequestCallback::HandleTvkRequestSuccess(
    const std::shared_ptr<orbit::AccountResult>& result) {
    auto user = result ? result->User() : nullptr;
    if (!user) {
        KyUILogger::Log("Cached anonymous account created without a user", KyUILogger::LogType::Orbit);
        return;
    }
    const std::string id = user->Id();
    KyUILogger::Log("Cached anonymous account created: " + SessionLog::Redact(id),
                    KyUILogger::LogType::Orbit);
    SecurePrefs::Default().SetString(TVKCachedAnonOUIDPrefKey(), id);
}

LoginAnonymousTvkRequestCallback::LoginAnonymousTvkRequestCallback() {
    LogErrors("Login cached anonymous account request error: ");
}

MakeTvkRequestResult LoginAnonymousTvkRequestCallback::MakeRequest() {
    if (auto r = CanMakeRequest(); r != MakeTvkRequestResult::SUCCESS) return r;
    const std::string id = CachedAnonymousId();
    // Without a cached id the request ends here, before the SDK is called, and the caller can move
    // on to another way of signing in at once.
    if (id.empty()) return MakeTvkRequestResult::FAIL_INVALID;
    return TrySetOperationProxy(orbit::Account::AnonymousAccountAuthenticate(id, AccountCompletion()));
}

LoginExternalTvkRequestCallback::LoginExternalTvkRequestCallback() {
    LogErrors("Login external account request error: ");
    // The subscription is made only if the first-party controller already exists when this request
    // is constructed.
    if (KyFirstPartyAuthController::HasInstance()) {
        _infoResponseToken =
            KyFirstPartyAuthController::Instance()->OnRequestOrbitExternalAuthInfoResponse.Subscribe(
                [this](std::shared_ptr<orbit::ExternalAuthInfo> info) { OnExternalAuthInfoResponse(info); });
    }
}

// Requires a finished first-party flow and a signed-in player. Information that is ready at once
// starts the SDK call; a promise of a later answer sets the pending flag and still reports
// SUCCESS; neither of the two means FAIL_INVALID.
MakeTvkRequestResult LoginExternalTvkRequestCallback::MakeRequest(
    std::shared_ptr<orbit::User> upgradeAnonymousUser) {
    if (auto r = CanMakeRequest(); r != MakeTvkRequestResult::SUCCESS) return r;
    if (!KyFirstPartyAuthController::HasInstance()) return MakeTvkRequestResult::FAIL_INVALID;
    auto* firstParty = KyFirstPartyAuthController::Instance();
    if (!firstParty->IsAuthenticationFlowComplete() || !KyFirstPartyAuthController::IsAuthenticated())
        return MakeTvkRequestResult::FAIL_INVALID;
    // Kept as a member because a late answer reaches HandleExternalAuthInfo without this argument.
    UpgradeAnonymousUser = std::move(upgradeAnonymousUser);
    std::shared_ptr<orbit::ExternalAuthInfo> info;
    bool later = false;
    firstParty->RequestOrbitExternalAuthInfo(info, later);
    if (info) return HandleExternalAuthInfo(info);
    if (later) {
        IsAsyncExternalAuthInfoRequestPending = true;
        return MakeTvkRequestResult::SUCCESS;
    }
    KyUILogger::Log("ORBIT first party not supported on this platform", KyUILogger::LogType::FirstParty);
    return MakeTvkRequestResult::FAIL_INVALID;
}

// Passing the session id of an anonymous user attaches the first-party identity to that user. With
// no user, or one that already has an external platform, a plain external sign-in is made instead.
MakeTvkRequestResult LoginExternalTvkRequestCallback::HandleExternalAuthInfo(
    const std::shared_ptr<orbit::ExternalAuthInfo>& info) {
    if (UpgradeAnonymousUser && TvkUserExtensions::IsAnonymous(*UpgradeAnonymousUser)) {
        return TrySetOperationProxy(orbit::Account::GameAccountExternalAuthenticate(
            info, UpgradeAnonymousUser->SessionId(), AccountCompletion()));
    }
    return TrySetOperationProxy(orbit::Account::GameAccountExternalAuthenticate(info, AccountCompletion()));
}

void LoginExternalTvkRequestCallback::OnExternalAuthInfoResponse(
    const std::shared_ptr<orbit::ExternalAuthInfo>& info) {
    // Answers nobody here is waiting for are dropped. The flag is cleared before the request
    // starts, so one wait accepts one answer.
    if (!IsAsyncExternalAuthInfoRequestPending) return;
    IsAsyncExternalAuthInfoRequestPending = false;
    // MakeRequest has already returned SUCCESS by now, so a failure to start can only be told
    // through the error event.
    if (HandleExternalAuthInfo(info) != MakeTvkRequestResult::SUCCESS)
        OnTvkRequestError.Invoke(orbit::OrbitError::ClientError);
}

ResumeLoginTokenTvkRequestCallback::ResumeLoginTokenTvkRequestCallback() {
    LogErrors("Resume login token request error: ");
}

MakeTvkRequestResult ResumeLoginTokenTvkRequestCallback::MakeRequest() {
    if (auto r = CanMakeRequest(); r != MakeTvkRequestResult::SUCCESS) return r;
    // Failing at once lets the automatic authentication step past the login token without waiting
    // for any answer.
    return MakeTvkRequestResult::FAIL_INVALID;
}

CreateQuickAccountTvkRequestCallback::CreateQuickAccountTvkRequestCallback() {
    LogErrors("Create quick account request error: ");
}

MakeTvkRequestResult CreateQuickAccountTvkRequestCallback::MakeRequest(
    const std::string& email, orbit::Country country, orbit::Language language, bool newsOfferOptIn,
    const std::vector<int32_t>& acceptedLegalDocumentIds) {
    if (auto r = CanMakeRequest(); r != MakeTvkRequestResult::SUCCESS) return r;
    auto info =
        orbit::NewProxy<orbit::AccountQuickCreationInfo>(email, country, language, newsOfferOptIn, true);
    // The accepted documents have to be added before the info is handed to the SDK call below.
    for (int32_t id : acceptedLegalDocumentIds) info->AddAcceptedLegalDocument(id);
    return TrySetOperationProxy(orbit::Account::SessionQuickCreate(info, AccountCompletion()));
}

LoginCredentialsTvkRequestCallback::LoginCredentialsTvkRequestCallback() {
    LogErrors("Login credentials request error: ");
}

MakeTvkRequestResult LoginCredentialsTvkRequestCallback::MakeRequest(const std::string& username,
                                                                     const std::string& password) {
    if (auto r = CanMakeRequest(); r != MakeTvkRequestResult::SUCCESS) return r;
    return TrySetOperationProxy(
        orbit::Account::GameAccountCredentialsAuthenticate(username, password, AccountCompletion()));
}

// A user counts as anonymous when there is no external account info, no platform in it, or an
// empty platform name.
bool TvkUserExtensions::IsAnonymous(orbit::User& user) {
    auto info = user.SessionExternalAccountInfo();
    if (!info) return true;
    auto platform = info->Platform();
    return !platform || platform->empty();
}

bool TvkUserExtensions::HasMasterAccount(orbit::User& user) {
    return !user._GetMasterAccountId().empty();
}

}  // namespace Kyr::Mobile::Services
