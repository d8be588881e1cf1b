// Accounts: the request holder Account (anonymous creation and sign-in, credentials, first-party sign-in,
// quick creation, resumed session), the signed-in User and its SessionExternalAccountInfo, the AccountResult
// every account request delivers, and the data objects some requests take. Every request returns an owning
// AsyncOperationProxy at once; its callback comes later, inside Orbit::Pump.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ArrayViews.h"
#include "Callbacks.h"
#include "OrbitEnums.h"
#include "RuntimeProxies.h"

namespace orbit {

class LegalDocument : public Proxy {
    ORBIT_PROXY(LegalDocument)
};

namespace _impl {
ORBIT_LIST_TRAITS(FixedVector_LegalDocument5t, "_impl_FixedVector_LegalDocument5t", ::orbit::LegalDocument)
using FixedVector_LegalDocument5t = ListProxy<FixedVector_LegalDocument5tTraits>;
}  // namespace _impl

class SessionExternalAccountInfo : public Proxy {
    ORBIT_PROXY(SessionExternalAccountInfo)
    // The external platform of the session; none or empty for an anonymous account.
    std::optional<std::string> Platform();
};

class User : public Proxy {
    ORBIT_PROXY(User)
    std::string Id();
    std::string _GetMasterAccountId();
    std::string Username();
    std::string SessionId();
    // Always an object: a view owned by this user.
    std::shared_ptr<orbit::SessionExternalAccountInfo> SessionExternalAccountInfo();
    void Logout();
    std::shared_ptr<AsyncOperationProxy> Logout(Callbacks::LogoutCallback callback);
};

class AccountResult : public Proxy {
    ORBIT_PROXY(AccountResult)
    // A new view of the result's user each read, or none when the result has none.
    std::shared_ptr<orbit::User> User();
    // The documents still to accept (views kept alive by the result), or none.
    ProxyArray<LegalDocument> UnacceptedDocs();
};

// Read by nothing: the status of an account request, valid only during its callback.
class AccountAuthenticationStatus : public Proxy {
    ORBIT_PROXY(AccountAuthenticationStatus)
};

class AccountQuickCreationInfo : public Proxy {
    ORBIT_PROXY(AccountQuickCreationInfo)
    AccountQuickCreationInfo(const std::string& email, Country country, Language language,
                             bool newsOfferOptIn, bool coppaCompliant);
    void AddAcceptedLegalDocument(int32_t documentId);
    static uint32_t LEGAL_DOCUMENT_SIZE();
};

// A first-party sign-in's data; made only as one of its subclasses.
class ExternalAuthInfo : public Proxy {
    ORBIT_PROXY(ExternalAuthInfo)
};

// A Google Play Games server authentication code. Keeps its own handle to the native object seen as the
// subclass; the base part's handle comes from the upcast entry point.
class GoogleExternalAuthInfo : public ExternalAuthInfo {
public:
    explicit GoogleExternalAuthInfo(const std::string& token);
    void Dispose() override;

private:
    GoogleExternalAuthInfo(void* subclassHandle);
    void* _subclassHandle;
};

class Account {
public:
    static std::shared_ptr<AsyncOperationProxy> GameAccountCredentialsAuthenticate(
        const std::string& username, const std::string& password,
        Callbacks::AccountAuthenticationCallback callback);
    // Raise a pending native error (a missing authInfo).
    static std::shared_ptr<AsyncOperationProxy> GameAccountExternalAuthenticate(
        const std::shared_ptr<ExternalAuthInfo>& authInfo, Callbacks::AccountAuthenticationCallback callback);
    static std::shared_ptr<AsyncOperationProxy> GameAccountExternalAuthenticate(
        const std::shared_ptr<ExternalAuthInfo>& authInfo, const std::string& userSessionToken,
        Callbacks::AccountAuthenticationCallback callback);
    static std::shared_ptr<AsyncOperationProxy> AnonymousAccountAuthenticate(
        const std::string& accountId, Callbacks::AccountAuthenticationCallback callback);
    // Raises a pending native error (a missing creationInfo).
    static std::shared_ptr<AsyncOperationProxy> SessionQuickCreate(
        const std::shared_ptr<AccountQuickCreationInfo>& creationInfo,
        Callbacks::AccountQuickCreationCallback callback);
    static std::shared_ptr<AsyncOperationProxy> AnonymousCreate(
        Callbacks::AccountAnonymousCreationCallback callback);
    static std::shared_ptr<AsyncOperationProxy> ResumeLogin(const std::string& resumeToken,
                                                            Callbacks::ResumeLoginCallback callback);
};

}  // namespace orbit
