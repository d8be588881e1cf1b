// Test support: every test drives the real stand-in SDK library, loaded with dlopen as the client loads it,
// with its state in a fresh folder seeded from the shipped seed file. SdkControl reaches the library's
// control entry points (fail, withhold, inject, read back).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Application.h"
#include "Paths.h"
#include "platform/sdk/Account.h"
#include "platform/sdk/NativeLibrary.h"
#include "platform/sdk/Orbit.h"
#include "platform/sdk/RuntimeProxies.h"

namespace orbit::test {

// The platform's world these tests read: a copy of the shipped seed as it was when they were written, so that
// the shipped store can change without changing what they check.
inline std::string SdkTestSeed() {
    return rt::Paths::AssetsRoot() + "/../tests/platform/sdk/OrbitSdkTestSeed.json";
}

struct SdkControl {
    template <class F>
    static F* Fn(const char* name) {
        auto* f = reinterpret_cast<F*>(NativeLibrary::FindSymbol(name));
        if (!f) ADD_FAILURE() << "control entry point missing: " << name;
        return f;
    }
    static void Reset() { Fn<void()>("orbitsdk_control_Reset")(); }
    static void InjectNativeError(const char* entry, int kind, const char* message) {
        Fn<void(const char*, int32_t, const char*)>("orbitsdk_control_InjectNativeError")(entry, kind,
                                                                                          message);
    }
    static void FailNextRequest(const char* entry, OrbitError error) {
        Fn<void(const char*, uint64_t)>("orbitsdk_control_FailNextRequest")(entry,
                                                                            static_cast<uint64_t>(error));
    }
    static void RefuseNextRequest(const char* entry) {
        Fn<void(const char*)>("orbitsdk_control_RefuseNextRequest")(entry);
    }
    static void SetCallbackDelay(int pumps) { Fn<void(int32_t)>("orbitsdk_control_SetCallbackDelay")(pumps); }
    static void Withhold(const char* entry, bool on) {
        Fn<void(const char*, bool)>("orbitsdk_control_WithholdCallbacks")(entry, on);
    }
    static void RaiseInternalError(OrbitError error, const char* message) {
        Fn<void(uint64_t, const char*)>("orbitsdk_control_RaiseInternalError")(static_cast<uint64_t>(error),
                                                                               message);
    }
    static void EmitLog(int severity, int channel, const char* text) {
        Fn<void(int32_t, int32_t, const char*)>("orbitsdk_control_EmitLog")(severity, channel, text);
    }
    static void InvalidateHandle(void* handle) {
        Fn<void(void*)>("orbitsdk_control_InvalidateHandle")(handle);
    }
    static nlohmann::json Query(const char* what) {
        char* text = Fn<char*(const char*)>("orbitsdk_control_Query")(what);
        nlohmann::json out = nlohmann::json::parse(text);
        Fn<void(char*)>("orbitsdk_control_Free")(text);
        return out;
    }
    static int Deleted(const char* kind) { return Query("counters")["deleted"].value(kind, 0); }
    static int Live(const char* kind) { return Query("counters")["live"].value(kind, 0); }
};

// A fresh SDK folder per test; the SDK initialised (unless the test says otherwise) and terminated after.
class SdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        Orbit::SetInitialized(std::nullopt);
        char pattern[] = "/tmp/orbitsdk-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        NativeLibrary::SetPath("");
        NativeLibrary::Handle();
        SdkControl::Reset();
        NativeLibrary::SetDataFolder(folder, SdkTestSeed());
        if (InitializeSdk()) {
            ASSERT_EQ(StartSdk(), Orbit::ErrorCode::Success);
        }
    }
    void TearDown() override {
        SdkControl::Withhold("*", false);
        SdkControl::Withhold("orbit_Orbit__Terminate", false);
        if (Orbit::IsInitialized()) {
            Orbit::Terminate();
            for (int i = 0; i < 5 && Orbit::IsInitialized(); ++i) Orbit::Pump();
        }
        SdkControl::Reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    virtual bool InitializeSdk() const { return true; }

    Orbit::ErrorCode StartSdk(Callbacks::TerminatedCB onTerminated = {},
                              Callbacks::OrbitErrorCallback onError = {}) {
        auto gateway = NewProxy<Gateway>(Gateway::EnvironmentType::Dev);
        auto server = NewProxy<ServerInfo>(gateway);
        auto product = NewProxy<Product>("api-key", "Test", "1.0", "", "");
        auto options = NewProxy<OrbitOption>();
        options->SetSystemEnabled(OrbitServer::Main, true);
        return Orbit::Initialize(product, Language::ENGLISH, server, std::move(onTerminated),
                                 std::move(onError), options);
    }

    // Pumps once and returns the account result of an anonymous creation.
    std::shared_ptr<AccountResult> CreateAnonymous() {
        std::shared_ptr<AccountResult> result;
        Account::AnonymousCreate([&](uint64_t, std::shared_ptr<AccountResult> r, OrbitError e, auto) {
            EXPECT_EQ(e, OrbitError::Success);
            result = std::move(r);
        });
        Orbit::Pump();
        return result;
    }

    rt::Application app;
    std::string folder;
};

}  // namespace orbit::test
