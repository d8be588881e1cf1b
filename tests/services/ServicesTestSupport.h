// Test support for the platform services: the session fixture (application, key-value store, title
// storage, connection popup) plus the real stand-in SDK library started in a fresh folder, the in-process
// device SDKs reset, and every log line kept so a test can check that no secret reached the log.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Log.h"
#include "engine/core/ServicesProvider.h"
#include "platform/sdk/Orbit.h"
#include "platform/sdk/SdkTestSupport.h"
#include "services/AnalyticsService.h"
#include "services/AttributionService.h"
#include "services/GameServices.h"
#include "services/accounts/SecurePrefs.h"
#include "services/analytics/AnalyticsEventsManager.h"
#include "session/SessionTestSupport.h"

namespace ServicesTest {

using namespace SessionTest;
using orbit::test::SdkControl;

// The analytics service as the boot scene's service list configures it: it has no default, and the null one
// answers until then. Needs the services' types registered.
inline void ConfigureAnalyticsService() {
    CobbalEngine::Core::ServicesProvider::Create(
        ProjectVantor::Messages::Analytics::AnalyticsEventsManager::StaticType().hash);
}

class ServicesFixture : public SessionTest::SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        _logSink =
            rt::Log::AddSink([this](rt::LogType, std::string_view line) { logLines.emplace_back(line); });
        rt::services::AnalyticsService::Reset();
        rt::services::AttributionService::Reset();
        rt::services::GameServices::Reset();
        Kyr::Mobile::Services::SecurePrefs::ResetDefault((dir_ / "secure-prefs.json").string());
        orbit::Orbit::SetInitialized(std::nullopt);
        orbit::NativeLibrary::SetPath("");
        orbit::NativeLibrary::Handle();
        SdkControl::Reset();
        // The seed as these tests were written against (the shipped one sells more since).
        const std::string seed = rt::Paths::AssetsRoot() + "/../tests/platform/sdk/OrbitSdkTestSeed.json";
        orbit::NativeLibrary::SetDataFolder((dir_ / "orbitsdk").string(), seed);
        if (StartSdkInSetUp()) StartSdk();
    }
    void TearDown() override {
        if (orbit::Orbit::IsInitialized()) {
            orbit::Orbit::Terminate();
            for (int i = 0; i < 5 && orbit::Orbit::IsInitialized(); ++i) orbit::Orbit::Pump();
        }
        SdkControl::Reset();
        _logSink.Reset();
        SessionFixture::TearDown();
        // The secure store goes back to the one the application opens, under the persistent data folder the
        // test found: a later test in this process must not sign in with this test's cached account.
        Kyr::Mobile::Services::SecurePrefs::ResetDefault(rt::Paths::PersistentDataPath() + "/secure-prefs.json");
    }
    virtual bool StartSdkInSetUp() const { return true; }

    void StartSdk() {
        using namespace orbit;
        auto gateway = NewProxy<Gateway>(Gateway::EnvironmentType::Dev);
        auto server = NewProxy<ServerInfo>(gateway);
        auto product = NewProxy<Product>("api-key", "Test", "1.0", "", "");
        auto options = NewProxy<OrbitOption>();
        options->SetSystemEnabled(OrbitServer::Main, true);
        ASSERT_EQ(orbit::Orbit::Initialize(product, Language::ENGLISH, server, {}, {}, options),
                  orbit::Orbit::ErrorCode::Success);
    }

    // One frame: the SDK's callbacks, then the engine's frame.
    void Frame(float delta = 0.02f) {
        orbit::Orbit::Pump();
        Step(delta);
    }
    void Frames(int count, float delta = 0.02f) {
        for (int i = 0; i < count; ++i) Frame(delta);
    }
    // Until, pumping the SDK each frame.
    template <class F>
    bool PumpUntil(F&& condition, int maxFrames = 2000, float delta = 0.02f) {
        return Until(
            [&] {
                orbit::Orbit::Pump();
                return condition();
            },
            maxFrames, delta);
    }
    int LinesContaining(const std::string& text) const {
        int n = 0;
        for (auto& line : logLines) n += line.find(text) != std::string::npos;
        return n;
    }
    void ExpectNotLogged(const std::string& secret) const {
        if (secret.empty()) return;
        for (auto& line : logLines) EXPECT_EQ(line.find(secret), std::string::npos) << "secret in: " << line;
    }

    std::vector<std::string> logLines;

private:
    rt::Subscription _logSink;
};

}  // namespace ServicesTest
