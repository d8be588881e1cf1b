// Accounts through the stand-in SDK: anonymous accounts, first-party sign-in and upgrade, credentials,
// resumed sessions, quick creation, refused and failed requests.
#include "SdkTestSupport.h"
#include "platform/sdk/OrbitExceptions.h"

namespace orbit::test {
namespace {

using Accounts = SdkTest;

struct Answer {
    int calls = 0;
    std::shared_ptr<AccountResult> result;
    OrbitError error = OrbitError::Unknown;
    bool statusGiven = false;

    Callbacks::AccountAuthenticationCallback Callback() {
        return [this](uint64_t, std::shared_ptr<AccountResult> r, OrbitError e,
                      Callbacks::AccountStatus status) {
            ++calls;
            result = std::move(r);
            error = e;
            statusGiven = status != nullptr;
        };
    }
};

TEST_F(Accounts, AnAnonymousAccountSignsInAgainByItsId) {
    std::shared_ptr<AccountResult> created = CreateAnonymous();
    ASSERT_NE(created, nullptr);
    std::shared_ptr<User> user = created->User();
    ASSERT_NE(user, nullptr);
    const std::string id = user->Id();
    EXPECT_FALSE(id.empty());
    EXPECT_FALSE(user->SessionId().empty());
    EXPECT_FALSE(user->SessionExternalAccountInfo()->Platform().has_value());
    EXPECT_FALSE(created->UnacceptedDocs().has_value());
    EXPECT_TRUE(user->_GetMasterAccountId().empty());

    Answer again;
    Account::AnonymousAccountAuthenticate(id, again.Callback());
    Orbit::Pump();
    ASSERT_EQ(again.error, OrbitError::Success);
    EXPECT_TRUE(again.statusGiven);
    EXPECT_EQ(again.result->User()->Id(), id);
    EXPECT_NE(again.result->User()->SessionId(), user->SessionId());

    Answer unknown;
    Account::AnonymousAccountAuthenticate("anon-unknown", unknown.Callback());
    Orbit::Pump();
    EXPECT_EQ(unknown.error, OrbitError::LorrinUnkownAccount);
    EXPECT_EQ(unknown.result, nullptr);
    EXPECT_TRUE(unknown.statusGiven);
}

TEST_F(Accounts, AFirstPartySignInWithTheAnonymousSessionUpgradesThatAccount) {
    std::shared_ptr<User> anonymous = CreateAnonymous()->User();
    auto google = NewProxy<GoogleExternalAuthInfo>("server-code-1");
    Answer upgraded;
    Account::GameAccountExternalAuthenticate(google, anonymous->SessionId(), upgraded.Callback());
    Orbit::Pump();
    ASSERT_EQ(upgraded.error, OrbitError::Success);
    std::shared_ptr<User> user = upgraded.result->User();
    EXPECT_EQ(user->Id(), anonymous->Id());
    EXPECT_EQ(user->SessionExternalAccountInfo()->Platform(), "googleplay");

    // The same code signs in to the same account later, without a token.
    Answer again;
    Account::GameAccountExternalAuthenticate(google, again.Callback());
    Orbit::Pump();
    ASSERT_EQ(again.error, OrbitError::Success);
    EXPECT_EQ(again.result->User()->Id(), anonymous->Id());

    // Disposing the subclass proxy destroys its native object once.
    google->Dispose();
    google->Dispose();
    EXPECT_EQ(SdkControl::Deleted("GoogleExternalAuthInfo"), 1);
    EXPECT_EQ(SdkControl::Query("counters")["badDeletes"], 0);
}

TEST_F(Accounts, AMissingSignInObjectIsAnArgumentError) {
    Answer never;
    EXPECT_THROW(Account::GameAccountExternalAuthenticate(nullptr, never.Callback()), ArgumentNullException);
    EXPECT_THROW(Account::SessionQuickCreate(nullptr, never.Callback()), ArgumentNullException);
    Orbit::Pump();
    EXPECT_EQ(never.calls, 0);
}

TEST_F(Accounts, CredentialsResumeAndQuickCreation) {
    Answer signedIn;
    Account::GameAccountCredentialsAuthenticate("player.one", "local-stand-in-password", signedIn.Callback());
    Answer wrong;
    Account::GameAccountCredentialsAuthenticate("player.one", "nope", wrong.Callback());
    Orbit::Pump();
    ASSERT_EQ(signedIn.error, OrbitError::Success);
    std::shared_ptr<User> user = signedIn.result->User();
    EXPECT_EQ(user->Username(), "player.one");
    EXPECT_EQ(user->_GetMasterAccountId(), "master-seed-1");
    ProxyArray<LegalDocument> docs = signedIn.result->UnacceptedDocs();
    ASSERT_TRUE(docs.has_value());
    EXPECT_EQ(docs->size(), 1u);
    EXPECT_EQ(wrong.error, OrbitError::LorrinInvalidCredentials);
    EXPECT_EQ(wrong.result, nullptr);

    // A kept document keeps the account result; its view list destroys nothing.
    std::shared_ptr<LegalDocument> doc = docs->front();
    docs.reset();
    signedIn.result.reset();

    Answer resumed;
    Account::ResumeLogin(user->SessionId(), resumed.Callback());
    Orbit::Pump();
    ASSERT_EQ(resumed.error, OrbitError::Success);
    EXPECT_EQ(resumed.result->User()->Id(), user->Id());

    auto info =
        NewProxy<AccountQuickCreationInfo>("new@example.org", Country::FRANCE, Language::FRENCH, true, true);
    info->AddAcceptedLegalDocument(301);
    info->AddAcceptedLegalDocument(302);
    Answer created;
    Account::SessionQuickCreate(info, created.Callback());
    Orbit::Pump();
    ASSERT_EQ(created.error, OrbitError::Success);
    EXPECT_EQ(created.result->User()->Username(), "new@example.org");
    const nlohmann::json accounts = SdkControl::Query("state")["accounts"];
    EXPECT_EQ(accounts.back()["acceptedDocs"], nlohmann::json::array({301, 302}));

    const int results = SdkControl::Deleted("AccountResult");
    user.reset();
    EXPECT_EQ(SdkControl::Deleted("AccountResult"), results);
    doc.reset();
    EXPECT_EQ(SdkControl::Deleted("AccountResult"), results + 1);
    EXPECT_EQ(SdkControl::Deleted("FixedVector_LegalDocument5t"), 0);
}

TEST_F(Accounts, RefusedAndFailedRequests) {
    Answer refused;
    SdkControl::RefuseNextRequest("orbit_Account_AnonymousCreate");
    auto op = Account::AnonymousCreate(refused.Callback());
    EXPECT_FALSE(op->IsValid());
    Orbit::Pump();
    EXPECT_EQ(refused.calls, 0);

    Answer failed;
    SdkControl::FailNextRequest("orbit_Account_AnonymousCreate", OrbitError::ServiceUnavailable);
    Account::AnonymousCreate(failed.Callback());
    Orbit::Pump();
    EXPECT_EQ(failed.calls, 1);
    EXPECT_EQ(failed.error, OrbitError::ServiceUnavailable);
    EXPECT_EQ(failed.result, nullptr);
    EXPECT_TRUE(failed.statusGiven);
}

TEST_F(Accounts, LogoutEndsTheSession) {
    std::shared_ptr<User> user = CreateAnonymous()->User();
    const std::string session = user->SessionId();
    int calls = 0;
    OrbitError error = OrbitError::Unknown;
    user->Logout([&](uint64_t, OrbitError e, auto) {
        ++calls;
        error = e;
    });
    Orbit::Pump();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(error, OrbitError::Success);
    Answer resumed;
    Account::ResumeLogin(session, resumed.Callback());
    Orbit::Pump();
    EXPECT_EQ(resumed.error, OrbitError::LorrinInvalidAccessToken);
}

TEST_F(Accounts, AccountsLastAcrossARestartFromTheSameFolder) {
    const std::string id = CreateAnonymous()->User()->Id();
    Orbit::Terminate();
    Orbit::Pump();
    SdkControl::Reset();
    NativeLibrary::SetDataFolder(folder, "");
    ASSERT_EQ(StartSdk(), Orbit::ErrorCode::Success);
    Answer again;
    Account::AnonymousAccountAuthenticate(id, again.Callback());
    Orbit::Pump();
    EXPECT_EQ(again.error, OrbitError::Success);
}

}  // namespace
}  // namespace orbit::test
