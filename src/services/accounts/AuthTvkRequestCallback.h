// The six account requests of the automatic authentication. Each answers with the AccountResult of the
// sign-in; each logs its error to the on-screen log (Orbit channel) before any user's handler runs. The
// cached anonymous account id lives in SecurePrefs (owner-only file), under a key per title-storage branch.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/Account.h"
#include "platform/sdk/Callbacks.h"
#include "platform/sdk/OrbitEnums.h"
#include "services/accounts/TvkRequestCallback.h"

namespace Kyr::Mobile::Services {

class AuthTvkRequestCallback : public TvkRequestCallback<std::shared_ptr<orbit::AccountResult>> {
public:
    // "TVK Login Token <full branch>" and "TVK Cached Anon OUID <full branch>", built on each use.
    static std::string TVKLoginTokenPrefKey();
    static std::string TVKCachedAnonOUIDPrefKey();
    static std::string FullBranch();
    // The cached anonymous account id; empty when none.
    static std::string CachedAnonymousId();

protected:
    AuthTvkRequestCallback();
    // The kind's own success work; runs before any handler added later.
    virtual void HandleTvkRequestSuccess(const std::shared_ptr<orbit::AccountResult>&) {}
    void LogErrors(std::string prefix);
    auto AccountCompletion() { return Completion<orbit::Callbacks::AccountStatus>(); }
};

class CreateAnonymousTvkRequestCallback : public AuthTvkRequestCallback {
public:
    CreateAnonymousTvkRequestCallback();
    MakeTvkRequestResult MakeRequest();

protected:
    void HandleTvkRequestSuccess(const std::shared_ptr<orbit::AccountResult>& result) override;
};

class LoginAnonymousTvkRequestCallback : public AuthTvkRequestCallback {
public:
    LoginAnonymousTvkRequestCallback();
    MakeTvkRequestResult MakeRequest();
};

class LoginExternalTvkRequestCallback : public AuthTvkRequestCallback {
public:
    LoginExternalTvkRequestCallback();
    // upgradeAnonymousUser: an anonymous user that the first-party identity is attached to, or none.
    MakeTvkRequestResult MakeRequest(std::shared_ptr<orbit::User> upgradeAnonymousUser = nullptr);
    MakeTvkRequestResult HandleExternalAuthInfo(const std::shared_ptr<orbit::ExternalAuthInfo>& info);
    void OnExternalAuthInfoResponse(const std::shared_ptr<orbit::ExternalAuthInfo>& info);

    std::shared_ptr<orbit::User> UpgradeAnonymousUser;
    bool IsAsyncExternalAuthInfoRequestPending = false;

private:
    rt::Subscription _infoResponseToken;
};

class ResumeLoginTokenTvkRequestCallback : public AuthTvkRequestCallback {
public:
    ResumeLoginTokenTvkRequestCallback();
    // No login token is ever kept, so this never reaches the SDK.
    MakeTvkRequestResult MakeRequest();
};

class CreateQuickAccountTvkRequestCallback : public AuthTvkRequestCallback {
public:
    CreateQuickAccountTvkRequestCallback();
    MakeTvkRequestResult MakeRequest(const std::string& email, orbit::Country country,
                                     orbit::Language language, bool newsOfferOptIn,
                                     const std::vector<int32_t>& acceptedLegalDocumentIds);
};

class LoginCredentialsTvkRequestCallback : public AuthTvkRequestCallback {
public:
    LoginCredentialsTvkRequestCallback();
    MakeTvkRequestResult MakeRequest(const std::string& username, const std::string& password);
};

// Tests on a platform user.
struct TvkUserExtensions {
    static bool IsAnonymous(orbit::User& user);
    static bool HasMasterAccount(orbit::User& user);
    static bool IsMasterAccountVerified(orbit::User&) { return false; }
};

}  // namespace Kyr::Mobile::Services
