// The host: initialisation from the shipped configuration, keys from the key settings file, the pump on real
// time, termination at quit (bounded), and the time conversion.
#include <fstream>

#include "GameObject.h"
#include "LogCapture.h"
#include "Resources.h"
#include "SdkTestSupport.h"
#include "Time.h"
#include "platform/sdk/PlatformSdkRegistration.h"
#include "platform/sdk/TimePointHelper.h"
#include "platform/sdk/TvkHost.h"

namespace orbit::test {
namespace {

// Leaves initialisation to TvkHost and keeps its surroundings separate per test. The configuration
// cache, the option hooks, the quit timeout and the persistent data path are shared by the whole
// process, so a value left by one test would otherwise reach the next.
class Host : public SdkTest {
protected:
    bool InitializeSdk() const override { return false; }
    void SetUp() override {
        // Must come first: it creates the folder that the persistent data path is pointed at
        // below.
        SdkTest::SetUp();
        RegisterPlatformSdkTypes();
        savedData = rt::Paths::PersistentDataPath();
        rt::Paths::SetPersistentDataPath(folder);
        // Forces the configuration to be loaded afresh, so that edits made to the loaded object by
        // a test do not carry over.
        rt::Resources::Unload(TvkHostConfig::kResourcePath);
        TvkHost::OnInitOptions.clear();
        TvkHost::SetQuitTimeoutSeconds(3.0);
    }
    void TearDown() override {
        rt::Resources::Unload(TvkHostConfig::kResourcePath);
        // Put back before the base TearDown deletes the folder, so the path does not go on naming
        // a directory that is gone.
        rt::Paths::SetPersistentDataPath(savedData);
        SdkTest::TearDown();
    }
    // The tests compare this count with one noted earlier and do not assume that it starts at
    // zero.
    static int Pumps() { return SdkControl::Query("counters")["pump"]; }

    std::string savedData;
};

TEST_F(Host, InitializesFromTheShippedConfigurationWithKeysFromTheirSettingsFile) {
    rt::LogCapture log;
    bool optionsSeen = false;
    // The hook runs before the options reach the SDK, which is why the id set here turns up in the
    // recorded initialisation below.
    TvkHost::OnInitOptions.push_back([&](std::shared_ptr<OrbitOption>& options) {
        optionsSeen = true;
        options->_SetPersistentUserId("device-1");
    });
    TvkHost* host = TvkHost::Instance();
    EXPECT_EQ(TvkHost::Instance(), host);
    ASSERT_EQ(host->Initialize(Language::ENGLISH, true), TvkHost::InitializeError::Success);
    EXPECT_TRUE(Orbit::IsInitialized());
    EXPECT_TRUE(optionsSeen);
    EXPECT_TRUE(log.Has("TvkHost.Initialize: TVK initialize succeeded"));

    const nlohmann::json init = SdkControl::Query("initialize");
    EXPECT_EQ(init["product"]["orbitKey"], "local-stand-in-orbit-key-android");
    EXPECT_EQ(init["product"]["clientApiKey"], "local-stand-in-client-api-key");
    EXPECT_EQ(init["product"]["oAuthClientId"], "local-stand-in-oauth-client-id");
    EXPECT_EQ(init["product"]["eventLoggingSecret"], "local-stand-in-event-logging-secret-android");
    EXPECT_EQ(init["product"]["eventLoggingProductId"], 4119);
    EXPECT_EQ(init["product"]["name"], "Vantor");
    EXPECT_EQ(init["persistentUserId"], "device-1");
    EXPECT_EQ(init["environment"], static_cast<int>(GatewayEnvironmentType::Live));
    EXPECT_EQ(host->GetTvkHostConfig()->EntitlementProductId(), 2711);
    // Neither the asset nor any log line carries a key.
    std::ifstream asset(rt::Paths::AssetsRoot() + "/resources/TvkHostConfig.json");
    const std::string text((std::istreambuf_iterator<char>(asset)), std::istreambuf_iterator<char>());
    // The four key strings checked above share this prefix, so one search covers them all.
    EXPECT_EQ(text.find("local-stand-in"), std::string::npos);
    EXPECT_FALSE(log.HasFragment("local-stand-in"));

    // A second initialisation changes nothing.
    const int pumps = Pumps();
    // The count noted just before shows that the refused call does not even pump, as a successful
    // one with automatic pumping does.
    EXPECT_EQ(host->Initialize(Language::ENGLISH, true), TvkHost::InitializeError::ErrorAlreadyInitialized);
    EXPECT_TRUE(log.Has("TvkHost.Initialize: TVK already initialized - skipping initialize"));
    EXPECT_EQ(Pumps(), pumps);
}

// Instance must find the component already in the scene; a second host would pump and terminate
// the same SDK.
TEST_F(Host, InstanceReturnsAHostAlreadyInTheScene) {
    rt::GameObject* holder = rt::GameObject::Create("ExistingHost");
    TvkHost* existing = holder->AddComponent<TvkHost>();
    EXPECT_EQ(TvkHost::Instance(), existing);
    EXPECT_EQ(TvkHost::Instance(), existing);
}

TEST_F(Host, WithoutAConfigurationNothingStarts) {
    rt::LogCapture log;
    const std::string savedRoot = rt::Paths::AssetsRoot();
    // The test folder has no resources/TvkHostConfig.json, and SetUp has dropped the cached copy,
    // so the load finds nothing. The root is restored straight after the call because later tests
    // read the shipped assets.
    rt::Paths::SetAssetsRoot(folder);
    TvkHost* host = TvkHost::Instance();
    EXPECT_EQ(host->Initialize(Language::ENGLISH, true), TvkHost::InitializeError::ErrorNoConfig);
    rt::Paths::SetAssetsRoot(savedRoot);
    EXPECT_EQ(host->GetTvkHostConfig(), nullptr);
    EXPECT_FALSE(Orbit::IsInitialized());
    EXPECT_TRUE(log.HasFragment("TvkHost: Unable to initialize the TVK (null config)."));
}

TEST_F(Host, EachServiceSwitchComesFromItsOwnSetting) {
    TvkHostConfig* config = TvkHostConfig::LoadFromResources();
    ASSERT_NE(config, nullptr);
    // Changes the cached object that the host loads as well, so this has to happen before
    // Initialize. Mixing true and false lets a switch wired to the wrong setting show up.
    config->_enabledSystemProfanityFilter = true;
    config->_enabledSystemWebPurify = false;
    config->_enabledSystemCloudSave = true;
    ASSERT_EQ(TvkHost::Instance()->Initialize(Language::ENGLISH, false), TvkHost::InitializeError::Success);
    const nlohmann::json systems = SdkControl::Query("initialize")["systems"];
    EXPECT_EQ(systems["16"], true);
    EXPECT_EQ(systems["17"], true);
    EXPECT_EQ(systems["12"], true);
    EXPECT_EQ(systems["3"], false);
    // Absent is not the same as false: system 3 is recorded as switched off, while 19 is not
    // recorded at all.
    EXPECT_FALSE(systems.contains("19"));
}

// Initialize pumps once itself. After that 0.25 s is too short, 0.25 + 0.26 = 0.51 s brings the
// second pump, a further 0.1 s brings none, and 0.1 + 0.45 = 0.55 s brings the third.
TEST_F(Host, PumpsAtOnceThenEveryHalfSecondOfRealTimeEvenWhenTimeIsFrozen) {
    const int before = Pumps();
    ASSERT_EQ(TvkHost::Instance()->Initialize(Language::ENGLISH, true), TvkHost::InitializeError::Success);
    EXPECT_EQ(Pumps(), before + 1);
    // With a scale of 0 scaled time stands still, so a pump timed by it would stop and callbacks
    // would no longer arrive in a paused game.
    rt::Time::SetTimeScale(0);
    app.Step(0.25f);
    EXPECT_EQ(Pumps(), before + 1);
    app.Step(0.26f);
    EXPECT_EQ(Pumps(), before + 2);
    app.Step(0.1f);
    EXPECT_EQ(Pumps(), before + 2);
    app.Step(0.45f);
    EXPECT_EQ(Pumps(), before + 3);
    // The scale is global; left at 0 it would freeze time for the tests that follow.
    rt::Time::SetTimeScale(1);
}

TEST_F(Host, LogAndInternalErrorCallbacksReachTheHostEvents) {
    std::vector<std::string> lines;
    std::vector<OrbitError> errors;
    auto logSub = TvkHost::OnLogCallback.Subscribe([&](LoggerSeverity s, LoggerChannel c, std::string text) {
        lines.push_back(ToString(s) + "/" + ToString(c) + ":" + text);
    });
    auto errorSub =
        TvkHost::OnErrorCallback.Subscribe([&](OrbitError e, std::shared_ptr<OrbitErrorResult> data) {
            errors.push_back(e);
            EXPECT_EQ(data->Message(), "boom");
        });
    // Automatic pumping is off so that the test decides when callbacks run: nothing may reach the
    // events before the explicit pump.
    ASSERT_EQ(TvkHost::Instance()->Initialize(Language::ENGLISH, false), TvkHost::InitializeError::Success);
    SdkControl::EmitLog(4, 9, "a line");
    SdkControl::RaiseInternalError(OrbitError::InternalJsonParserError, "boom");
    EXPECT_TRUE(lines.empty());
    Orbit::Pump();
    // A line queued earlier comes out first, so the emitted one is at index 1. Severity 4 and
    // channel 9 must arrive as Warning and EventLogging.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "Warning/EventLogging:a line");
    EXPECT_EQ(errors, std::vector<OrbitError>{OrbitError::InternalJsonParserError});
}

TEST_F(Host, QuitTerminatesAndWaitsForTheTerminationCallback) {
    int terminations = 0;
    int preTerminations = 0;
    auto pre = TvkHost::OnPreTerminateCallback.Subscribe([&] { ++preTerminations; });
    auto term = TvkHost::OnTerminationCallback.Subscribe([&](uint64_t, OrbitError e, auto) {
        EXPECT_EQ(e, OrbitError::Success);
        ++terminations;
    });
    TvkHost* host = TvkHost::Instance();
    ASSERT_EQ(host->Initialize(Language::ENGLISH, true), TvkHost::InitializeError::Success);
    EXPECT_FALSE(host->IsTerminated());
    // The test does not pump here: Shutdown itself has to request termination and keep pumping
    // until the callback arrives, or the counts below would stay at 0.
    app.Shutdown();
    EXPECT_EQ(preTerminations, 1);
    EXPECT_EQ(terminations, 1);
    EXPECT_FALSE(Orbit::IsInitialized());
}

TEST_F(Host, QuitGivesUpOnATerminationThatNeverComes) {
    rt::LogCapture log;
    // Shortens the 3 seconds set in SetUp, since this test waits out the whole limit.
    TvkHost::SetQuitTimeoutSeconds(0.02);
    ASSERT_EQ(TvkHost::Instance()->Initialize(Language::ENGLISH, true), TvkHost::InitializeError::Success);
    SdkControl::Withhold("orbit_Orbit__Terminate", true);
    app.Shutdown();
    EXPECT_TRUE(log.HasFragment("TvkHost: the SDK did not report its termination within 0.02 s"));
    // Giving up leaves the SDK initialised. The base TearDown then lifts the withholding and
    // terminates it, so the next test starts from a stopped SDK.
    EXPECT_TRUE(Orbit::IsInitialized());
}

// One second would cover two automatic pumps, yet the count stays put through the step and the
// quit. Termination is still requested once, but without waiting for its callback.
TEST_F(Host, WithoutAutoPumpQuitTerminatesWithoutPumping) {
    ASSERT_EQ(TvkHost::Instance()->Initialize(Language::ENGLISH, false), TvkHost::InitializeError::Success);
    const int pumps = Pumps();
    app.Step(1.0f);
    app.Shutdown();
    EXPECT_EQ(Pumps(), pumps);
    EXPECT_EQ(SdkControl::Query("counters")["terminateCount"], 1);
}

TEST(TimePointHelper, MillisecondsSinceTheEpochCutTowardZero) {
    using namespace std::chrono;
    using _impl::TimePointHelper;
    const system_clock::time_point epoch{};
    EXPECT_EQ(TimePointHelper::DateTimeToMsSinceLinuxEpoch(epoch), 0);
    EXPECT_EQ(TimePointHelper::DateTimeToMsSinceLinuxEpoch(epoch + microseconds(1000900)), 1000);
    EXPECT_EQ(TimePointHelper::DateTimeToMsSinceLinuxEpoch(epoch + microseconds(900)), 0);
    // Minus 900 microseconds gives 0, where rounding down would give -1; 1000900 microseconds
    // likewise gives 1000.
    EXPECT_EQ(TimePointHelper::DateTimeToMsSinceLinuxEpoch(epoch - microseconds(900)), 0);
    // 5 March 2026 is day 20517 after the epoch, and 20517 * 86400 seconds is 1772668800.
    EXPECT_EQ(TimePointHelper::DateTimeToMsSinceLinuxEpoch(sys_days{2026y / March / 5}), 1772668800000);
}

}  // namespace
}  // namespace orbit::test
