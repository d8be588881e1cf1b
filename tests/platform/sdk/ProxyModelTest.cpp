// Ownership, registries, the clear before termination, entry-point resolution, native errors and functor
// references, all through the loaded stand-in SDK library.
#include <functional>
#include <typeinfo>

#include "LogCapture.h"
#include "SdkTestSupport.h"
#include "platform/sdk/CallbackFunctors.h"
#include "platform/sdk/OrbitExceptions.h"
#include "platform/sdk/PendingNativeError.h"
#include "platform/sdk/Quessa.h"

namespace orbit::test {
namespace {

using ProxyModel = SdkTest;

TEST_F(ProxyModel, DisposeReleasesOnceAndFinalisationDisposesWhatWasNotDisposed) {
    const int before = SdkControl::Deleted("OrbitOption");
    auto options = NewProxy<OrbitOption>();
    options->Dispose();
    options->Dispose();
    EXPECT_TRUE(options->IsReleased());
    EXPECT_FALSE(options->OwnsNative());
    options.reset();
    EXPECT_EQ(SdkControl::Deleted("OrbitOption"), before + 1);

    { auto dropped = NewProxy<OrbitOption>(); }
    EXPECT_EQ(SdkControl::Deleted("OrbitOption"), before + 2);
    EXPECT_EQ(SdkControl::Query("counters")["badDeletes"], 0);
}

TEST_F(ProxyModel, ViewsDestroyNothingAndKeepTheirContainer) {
    std::shared_ptr<AccountResult> result = CreateAnonymous();
    ASSERT_NE(result, nullptr);
    std::shared_ptr<User> first = result->User();
    std::shared_ptr<User> second = result->User();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->NativeHandle(), second->NativeHandle());
    EXPECT_EQ(first->OwnerProxy(), result);

    first->Dispose();
    EXPECT_TRUE(first->IsReleased());
    EXPECT_FALSE(second->Id().empty());
    EXPECT_EQ(SdkControl::Deleted("User"), 0);

    // The view keeps the result alive after the system dropped it.
    const std::string id = second->Id();
    result.reset();
    EXPECT_EQ(SdkControl::Deleted("AccountResult"), 0);
    EXPECT_EQ(second->Id(), id);
    second.reset();
    first.reset();
    EXPECT_EQ(SdkControl::Deleted("AccountResult"), 1);
}

TEST_F(ProxyModel, ClearNullsLiveProxiesSkipsDeadOnesAndSparesTheInitializeFunctors) {
    // Restart the SDK with a termination callback of our own.
    Orbit::Terminate();
    Orbit::Pump();
    ASSERT_FALSE(Orbit::IsInitialized());
    int terminations = 0;
    ASSERT_EQ(StartSdk([&](uint64_t, OrbitError e, auto) { ++terminations; }), Orbit::ErrorCode::Success);

    auto live = NewProxy<Quessa::Catalog::IncludeFulfillmentsT>();
    auto disposed = NewProxy<Quessa::Catalog::IncludeFulfillmentsT>();
    disposed->Dispose();
    { auto collected = NewProxy<Quessa::Catalog::IncludeFulfillmentsT>(); }
    const int before = SdkControl::Deleted("IncludeFulfillmentsT");
    const int terminateCount = SdkControl::Query("counters")["terminateCount"];

    Orbit::Terminate();
    EXPECT_TRUE(live->IsReleased());
    EXPECT_EQ(SdkControl::Deleted("IncludeFulfillmentsT"), before + 1);
    EXPECT_EQ(SdkControl::Query("counters")["terminateCount"], terminateCount + 1);
    EXPECT_EQ(SdkControl::Query("counters")["badDeletes"], 0);

    Orbit::Pump();
    EXPECT_EQ(terminations, 1);
    EXPECT_FALSE(Orbit::IsInitialized());

    // A proxy made after the clear is reached by the next one.
    auto later = NewProxy<Quessa::Catalog::IncludeFulfillmentsT>();
    CsProxyList::ClearAllProxies();
    EXPECT_TRUE(later->IsReleased());
}

TEST_F(ProxyModel, AnInvalidatedHandleGivesNeutralAnswersAndIsNeverFreed) {
    std::shared_ptr<AccountResult> result = CreateAnonymous();
    std::shared_ptr<User> user = result->User();
    SdkControl::InvalidateHandle(result->NativeHandle());
    SdkControl::InvalidateHandle(user->NativeHandle());
    EXPECT_EQ(user->Id(), "");
    EXPECT_EQ(result->User(), nullptr);
    const int bad = SdkControl::Query("counters")["badDeletes"];
    result->Dispose();
    EXPECT_EQ(SdkControl::Query("counters")["badDeletes"], bad + 1);
    EXPECT_EQ(SdkControl::Deleted("AccountResult"), 0);
}

TEST_F(ProxyModel, RegistriesDropDeadEntries) {
    for (int i = 0; i < 5000; ++i) NewProxy<Quessa::Catalog::IncludeFulfillmentsT>();
    EXPECT_LT(RegistryOf<Quessa::Catalog::IncludeFulfillmentsT>().EntryCount(), 200u);
}

TEST_F(ProxyModel, FunctorReferencesFollowTakeAndRelease) {
    rt::LogCapture log;
    auto functor = NewProxy<CallbackFunctorImpls::VoidCallback>([](uint64_t, OrbitError, auto) {});
    std::weak_ptr<CallbackFunctorImpls::VoidCallback> weak = functor;
    functor->TakeRef();
    functor->TakeRef();
    functor.reset();
    ASSERT_FALSE(weak.expired());
    weak.lock()->ReleaseRef();
    ASSERT_FALSE(weak.expired());
    EXPECT_EQ(weak.lock()->gcRefs.size(), 1u);
    weak.lock()->ReleaseRef();
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(SdkControl::Deleted("Functor"), 1);

    auto unpaired = NewProxy<CallbackFunctorImpls::VoidCallback>([](uint64_t, OrbitError, auto) {});
    unpaired->ReleaseRef();
    EXPECT_TRUE(log.HasFragment("ReleaseRef without a matching TakeRef"));
}

TEST_F(ProxyModel, AWithheldCallbackKeepsItsFunctorAndCapturesAlive) {
    auto target = std::make_shared<int>(0);
    std::weak_ptr<int> watch = target;
    SdkControl::Withhold("orbit_Account_AnonymousCreate", true);
    Account::AnonymousCreate(
        [target](uint64_t, std::shared_ptr<AccountResult>, OrbitError, auto) { ++*target; });
    target.reset();
    Orbit::Pump();
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(*watch.lock(), 0);

    SdkControl::Withhold("orbit_Account_AnonymousCreate", false);
    std::weak_ptr<int> copy = watch;
    int seen = -1;
    {
        auto keep = watch.lock();
        Orbit::Pump();
        seen = *keep;
    }
    EXPECT_EQ(seen, 1);
    EXPECT_TRUE(copy.expired());
}

TEST_F(ProxyModel, CallbacksArriveOnlyDuringPumpAndAfterTheirDelay) {
    int calls = 0;
    uint64_t seenOp = 0;
    SdkControl::SetCallbackDelay(2);
    auto op = Account::AnonymousCreate([&](uint64_t id, std::shared_ptr<AccountResult>, OrbitError, auto) {
        ++calls;
        seenOp = id;
    });
    ASSERT_TRUE(op->IsValid());
    EXPECT_EQ(calls, 0);
    Orbit::Pump();
    Orbit::Pump();
    EXPECT_EQ(calls, 0);
    Orbit::Pump();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seenOp, op->OperationId());
    Orbit::Pump();
    EXPECT_EQ(calls, 1);
}

TEST_F(ProxyModel, AMissingEntryPointIsReportedByName) {
    try {
        ORBIT_ENTRY("orbit_Orbit_NoSuchOperation", void())();
        FAIL() << "no exception";
    } catch (const NotSupportedException& e) {
        EXPECT_NE(std::string(e.what()).find("'OrbitBind_orbit_Orbit_NoSuchOperation'"), std::string::npos)
            << e.what();
    }
    // A library that is not there names itself.
    Orbit::Terminate();
    Orbit::Pump();
    NativeLibrary::Unload();
    NativeLibrary::SetPath("/nonexistent/liborbitsdk.so");
    EXPECT_THROW(Orbit::Pump(), NotSupportedException);
    EXPECT_FALSE(Orbit::IsInitialized());
    NativeLibrary::SetPath("");
    NativeLibrary::Handle();
    NativeLibrary::SetDataFolder(folder, SdkTestSeed());
}

struct ErrorCase {
    NativeErrorKind kind;
    std::function<bool(const std::exception&)> isExpected;
    const char* name;
};

template <class E>
std::function<bool(const std::exception&)> Is() {
    return [](const std::exception& e) { return typeid(e) == typeid(E); };
}

TEST_F(ProxyModel, EachInjectedNativeErrorRaisesItsTypedException) {
    const ErrorCase cases[] = {
        {NativeErrorKind::Argument, Is<ArgumentException>(), "argument"},
        {NativeErrorKind::ArgumentNull, Is<ArgumentNullException>(), "argument null"},
        {NativeErrorKind::ArgumentOutOfRange, Is<ArgumentOutOfRangeException>(), "argument out of range"},
        {NativeErrorKind::Application, Is<ApplicationException>(), "application"},
        {NativeErrorKind::Arithmetic, Is<ArithmeticException>(), "arithmetic"},
        {NativeErrorKind::DivideByZero, Is<DivideByZeroException>(), "divide by zero"},
        {NativeErrorKind::IndexOutOfRange, Is<IndexOutOfRangeException>(), "index out of range"},
        {NativeErrorKind::InvalidCast, Is<InvalidCastException>(), "invalid cast"},
        {NativeErrorKind::InvalidOperation, Is<InvalidOperationException>(), "invalid operation"},
        {NativeErrorKind::IO, Is<IOException>(), "input/output"},
        {NativeErrorKind::NullReference, Is<NullReferenceException>(), "null reference"},
        {NativeErrorKind::OutOfMemory, Is<OutOfMemoryException>(), "out of memory"},
        {NativeErrorKind::Overflow, Is<OverflowException>(), "overflow"},
        {NativeErrorKind::System, Is<SystemException>(), "system"},
    };
    auto gateway = NewProxy<Gateway>(Gateway::EnvironmentType::Dev);
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        SdkControl::InjectNativeError("new_orbit_ServerInfo", static_cast<int>(c.kind), c.name);
        try {
            NewProxy<ServerInfo>(gateway);
            ADD_FAILURE() << "no exception";
        } catch (const std::exception& e) {
            EXPECT_TRUE(c.isExpected(e)) << typeid(e).name();
            EXPECT_STREQ(e.what(), c.name);
        }
        EXPECT_FALSE(PendingNativeError::IsPending());
    }
    // A missing required object is an argument-null error naming its parameter.
    try {
        NewProxy<ServerInfo>(nullptr);
        ADD_FAILURE() << "no exception";
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "target");
    }
}

TEST_F(ProxyModel, ASecondErrorWhilePendingIsLoggedAndTheFirstRaised) {
    rt::LogCapture log;
    // The injected error comes first, the missing gateway second.
    SdkControl::InjectNativeError("new_orbit_ServerInfo", static_cast<int>(NativeErrorKind::IO), "first");
    EXPECT_THROW(NewProxy<ServerInfo>(nullptr), IOException);
    EXPECT_TRUE(log.HasFragment("kept the first (first), dropped: a required target is null"));
    EXPECT_EQ(PendingNativeError::PendingCount(), 0);
}

}  // namespace
}  // namespace orbit::test
