/*
 * Wraps the account part of a native library: each method looks up an entry point by name and
 * passes plain handles, numbers and C strings across. Proxy objects carry a native handle and a
 * flag that says whether they own it; results reached through another object are views that own
 * nothing. Operations that finish later go through Request, which pairs the caller's callback with
 * a lambda that starts the native call and returns an operation to the caller. The signature
 * written beside each entry name must match the native function exactly, since the compiler cannot
 * check it.
 */
#include "Account.h"

#include "CallbackFunctors.h"
#include "NativeLibrary.h"
#include "PendingNativeError.h"
#include "SdkRequest.h"

namespace orbit {
using _impl::Request;

// Each proxy type names its own delete entry, so a handle is released by the function made for its
// native type.
void LegalDocument::DestroyNative(void* h) {
    ORBIT_ENTRY("delete_orbit_LegalDocument", void(void*))(h);
}

void SessionExternalAccountInfo::DestroyNative(void* h) {
    ORBIT_ENTRY("delete_orbit_SessionExternalAccountInfo", void(void*))(h);
}
// Returns an optional, unlike the texts of User, which come through TakeTextOrEmpty as plain
// strings.
std::optional<std::string> SessionExternalAccountInfo::Platform() {
    return NativeLibrary::TakeText(
        ORBIT_ENTRY("orbit_SessionExternalAccountInfo__GetPlatform", char*(void*))(nativeHandle));
}

void User::DestroyNative(void* h) {
    ORBIT_ENTRY("delete_orbit_User", void(void*))(h);
}
std::string User::Id() {
    return NativeLibrary::TakeTextOrEmpty(ORBIT_ENTRY("orbit_User__GetId", char*(void*))(nativeHandle));
}
std::string User::_GetMasterAccountId() {
    return NativeLibrary::TakeTextOrEmpty(
        ORBIT_ENTRY("orbit_User__GetMasterAccountId", char*(void*))(nativeHandle));
}
std::string User::Username() {
    return NativeLibrary::TakeTextOrEmpty(ORBIT_ENTRY("orbit_User__GetUsername", char*(void*))(nativeHandle));
}
std::string User::SessionId() {
    return NativeLibrary::TakeTextOrEmpty(
        ORBIT_ENTRY("orbit_User__GetSessionId", char*(void*))(nativeHandle));
}
std::shared_ptr<SessionExternalAccountInfo> User::SessionExternalAccountInfo() {
    void* info = ORBIT_ENTRY("orbit_User__GetSessionExternalAccountInfo", void*(void*))(nativeHandle);
    // The type needs its namespace because the method of the same name hides it inside User. The
    // false marks the handle as not owned, so dropping this proxy leaves the native object alone.
    return NewProxy<orbit::SessionExternalAccountInfo>(info, false, proxyListHandle.lock());
}
// Logs out without a callback or an operation to follow. The two forms are separate native
// functions, told apart by the ovl0 and ovl1 endings, and mixing them up would pass the wrong
// number of arguments.
void User::Logout() {
    ORBIT_ENTRY("orbit_User_Logout__ovl0", void(void*))(nativeHandle);
}
std::shared_ptr<AsyncOperationProxy> User::Logout(Callbacks::LogoutCallback callback) {
    // The lambda keeps only the this pointer and reads nativeHandle when Request runs it, so the
    // User has to be alive at that moment.
    return Request<CallbackFunctorImpls::LogoutCallback>(
        std::move(callback),
        [this](void* f) {
            return ORBIT_ENTRY("orbit_User_Logout__ovl1", void*(void*, void*))(nativeHandle, f);
        },
        false);
}

void AccountResult::DestroyNative(void* h) {
    ORBIT_ENTRY("delete_orbit_AccountResult", void(void*))(h);
}
std::shared_ptr<User> AccountResult::User() {
    void* user = ORBIT_ENTRY("orbit_AccountResult__GetUser", void*(void*))(nativeHandle);
    // A result without a user gives an empty pointer rather than a proxy around null, so callers
    // must test it.
    if (!user) return nullptr;
    return NewProxy<orbit::User>(user, false, proxyListHandle.lock());
}
ProxyArray<LegalDocument> AccountResult::UnacceptedDocs() {
    void* docs = ORBIT_ENTRY("orbit_AccountResult__GetUnacceptedDocs", void*(void*))(nativeHandle);
    // The vector lies inside the result: a view, never destroyed through its proxy.
    return _impl::FixedVector_LegalDocument5t::Copy(docs, false, proxyListHandle.lock());
}

void AccountAuthenticationStatus::DestroyNative(void* h) {
    ORBIT_ENTRY("delete_orbit_AccountAuthenticationStatus", void(void*))(h);
}

// The native object is created while the base is initialised, and the true makes this proxy its
// owner. Country and Language cross as bare 32-bit numbers, so their enum values must equal those
// of the native library.
AccountQuickCreationInfo::AccountQuickCreationInfo(const std::string& email, Country country,
                                                   Language language, bool newsOfferOptIn,
                                                   bool coppaCompliant)
    : Proxy(
          ORBIT_ENTRY("new_orbit_AccountQuickCreationInfo", void*(const char*, int32_t, int32_t, bool, bool))(
              email.c_str(), static_cast<int32_t>(country), static_cast<int32_t>(language), newsOfferOptIn,
              coppaCompliant),
          true) {}
void AccountQuickCreationInfo::DestroyNative(void* h) {
    ORBIT_ENTRY("delete_orbit_AccountQuickCreationInfo", void(void*))(h);
}
void AccountQuickCreationInfo::AddAcceptedLegalDocument(int32_t documentId) {
    ORBIT_ENTRY("orbit_AccountQuickCreationInfo_AddAcceptedLegalDocument", void(void*, int32_t))
    (nativeHandle, documentId);
}
uint32_t AccountQuickCreationInfo::LEGAL_DOCUMENT_SIZE() {
    // Asked of the native library once, on first use, and then kept; the language makes the
    // initialisation of a local static happen once even with several threads.
    static const uint32_t value =
        ORBIT_ENTRY("orbit_AccountQuickCreationInfo_LEGAL_DOCUMENT_SIZE_get", uint32_t())();
    return value;
}

void ExternalAuthInfo::DestroyNative(void* h) {
    ORBIT_ENTRY("delete_orbit_ExternalAuthInfo", void(void*))(h);
}

// Creates the native object and hands it to the constructor below, which needs the same pointer
// twice: once to upcast and once to keep.
GoogleExternalAuthInfo::GoogleExternalAuthInfo(const std::string& token)
    : GoogleExternalAuthInfo(
          ORBIT_ENTRY("new_orbit_GoogleExternalAuthInfo", void*(const char*))(token.c_str())) {}
// Takes ownership of the handle. The base stores the upcast pointer, which calls expecting any
// ExternalAuthInfo use, while _subclassHandle keeps the original, since an upcast may change the
// address and the delete entry of this type needs the pointer it was created with.
GoogleExternalAuthInfo::GoogleExternalAuthInfo(void* subclassHandle)
    : ExternalAuthInfo(ORBIT_ENTRY("orbit_GoogleExternalAuthInfo_Upcast", void*(void*))(subclassHandle),
                       true),
      _subclassHandle(subclassHandle) {}

// Destroys the object through its own type's delete entry before the base part is disposed. On the
// first call the handle is taken, the flag cleared and the object deleted; a second call finds a
// null handle and deletes nothing. A handle that is not owned is forgotten without being deleted.
void GoogleExternalAuthInfo::Dispose() {
    {
        std::lock_guard lock(Lock());
        if (void* handle = std::exchange(_subclassHandle, nullptr); handle && ownsNative) {
            // The base part shares the ownership flag: cleared here, the base finds nothing to destroy.
            ownsNative = false;
            ORBIT_ENTRY("delete_orbit_GoogleExternalAuthInfo", void(void*))(handle);
        }
    }
    // Runs after the inner block has released the lock.
    ExternalAuthInfo::Dispose();
}

std::shared_ptr<AsyncOperationProxy> Account::GameAccountCredentialsAuthenticate(
    const std::string& username, const std::string& password,
    Callbacks::AccountAuthenticationCallback callback) {
    // The lambda refers to the parameters instead of copying them, so Request has to run it before
    // this method returns. The same holds for the other requests here that capture by reference.
    return Request<CallbackFunctorImpls::AccountAuthenticationCallback>(
        std::move(callback),
        [&](void* f) {
            return ORBIT_ENTRY("orbit_Account_GameAccountCredentialsAuthenticate",
                               void*(const char*, const char*, void*))(username.c_str(), password.c_str(), f);
        },
        false);
}

std::shared_ptr<AsyncOperationProxy> Account::GameAccountExternalAuthenticate(
    const std::shared_ptr<ExternalAuthInfo>& authInfo, Callbacks::AccountAuthenticationCallback callback) {
    // getCPtr passes the base handle, so any kind of ExternalAuthInfo fits, the Google one
    // included. The last argument is true in the requests that take another proxy as a parameter
    // and false in the rest.
    return Request<CallbackFunctorImpls::AccountAuthenticationCallback>(
        std::move(callback),
        [&](void* f) {
            return ORBIT_ENTRY("orbit_Account_GameAccountExternalAuthenticate__ovl0", void*(void*, void*))(
                Proxy::getCPtr(authInfo), f);
        },
        true);
}

std::shared_ptr<AsyncOperationProxy> Account::GameAccountExternalAuthenticate(
    const std::shared_ptr<ExternalAuthInfo>& authInfo, const std::string& userSessionToken,
    Callbacks::AccountAuthenticationCallback callback) {
    return Request<CallbackFunctorImpls::AccountAuthenticationCallback>(
        std::move(callback),
        [&](void* f) {
            // The second form puts the session token between the auth info and the callback
            // functor; the order has to stay as the signature gives it.
            return ORBIT_ENTRY("orbit_Account_GameAccountExternalAuthenticate__ovl1",
                               void*(void*, const char*, void*))(Proxy::getCPtr(authInfo),
                                                                 userSessionToken.c_str(), f);
        },
        true);
}

std::shared_ptr<AsyncOperationProxy> Account::AnonymousAccountAuthenticate(
    const std::string& accountId, Callbacks::AccountAuthenticationCallback callback) {
    return Request<CallbackFunctorImpls::AccountAuthenticationCallback>(
        std::move(callback),
        [&](void* f) {
            return ORBIT_ENTRY("orbit_Account_AnonymousAccountAuthenticate", void*(const char*, void*))(
                accountId.c_str(), f);
        },
        false);
}

std::shared_ptr<AsyncOperationProxy> Account::SessionQuickCreate(
    const std::shared_ptr<AccountQuickCreationInfo>& creationInfo,
    Callbacks::AccountQuickCreationCallback callback) {
    // Whatever the creation info should contain, accepted legal documents included, is set on its
    // native object beforehand; only the handle is passed here.
    return Request<CallbackFunctorImpls::AccountQuickCreationCallback>(
        std::move(callback),
        [&](void* f) {
            return ORBIT_ENTRY("orbit_Account_SessionQuickCreate", void*(void*, void*))(
                Proxy::getCPtr(creationInfo), f);
        },
        true);
}

std::shared_ptr<AsyncOperationProxy> Account::AnonymousCreate(
    Callbacks::AccountAnonymousCreationCallback callback) {
    return Request<CallbackFunctorImpls::AccountAnonymousCreationCallback>(
        std::move(callback),
        [](void* f) { return ORBIT_ENTRY("orbit_Account_AnonymousCreate", void*(void*))(f); }, false);
}

std::shared_ptr<AsyncOperationProxy> Account::ResumeLogin(const std::string& resumeToken,
                                                          Callbacks::ResumeLoginCallback callback) {
    // Reports through its own callback type, ResumeLoginCallback, not the one the authenticate
    // calls share, so the functor type named here must change together with the parameter.
    return Request<CallbackFunctorImpls::ResumeLoginCallback>(
        std::move(callback),
        [&](void* f) {
            return ORBIT_ENTRY("orbit_Account_ResumeLogin", void*(const char*, void*))(resumeToken.c_str(),
                                                                                       f);
        },
        false);
}

}  // namespace orbit
