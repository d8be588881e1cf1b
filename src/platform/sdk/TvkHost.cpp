/*
 * Carries the platform SDK from start to quit: Initialize turns the loaded configuration into
 * product, server and option proxies, a coroutine pumps the SDK, and OnApplicationQuit terminates
 * it. The callbacks given to the SDK are static and pass their arguments on to the static events.
 * The flag isTerminated joins the two ends: Initialize clears it when it starts the pump,
 * TerminationCallback sets it on the cached host, and the quit loop waits for it.
 */
#include "TvkHost.h"

#include <chrono>
#include <thread>

#include <fmt/format.h>

#include "GameObject.h"
#include "Log.h"
#include "NativeLibrary.h"
#include "Orbit.h"
#include "Time.h"

namespace orbit {

TvkHost* TvkHost::Instance() {
    if (!_instance) _instance = rt::FindObjectOfType<TvkHost>(true);
    if (!_instance) {
        rt::GameObject* holder = rt::GameObject::Create("TvkHost");
        _instance = holder->AddComponent<TvkHost>();
        // Only a holder made here is kept across scene loads; a host found in a scene keeps its
        // own lifetime, and OnDestroy clears the cache when it goes.
        rt::DontDestroyOnLoad(holder);
    }
    return _instance.Get();
}

TvkHost::InitializeError TvkHost::Initialize(Language language, bool autoPump) {
    if (Orbit::IsInitialized()) {
        rt::Log::Warning("TvkHost.Initialize: TVK already initialized - skipping initialize");
        return InitializeError::ErrorAlreadyInitialized;
    }
    _tvkHostConfig = TvkHostConfig::LoadFromResources();
    TvkHostConfig* config = _tvkHostConfig.Get();
    if (!config) {
        rt::Log::Error(
            "TvkHost: Unable to initialize the TVK (null config). Be sure to complete setup available from "
            "the "
            "Window > Orbit > TVK Config menu item");
        return InitializeError::ErrorNoConfig;
    }
    NativeLibrary::SetPath(config->NativeLibrary());
    NativeLibrary::SetDataFolder(config->SdkDataFolder(), config->SdkSeedFile());

    auto gateway = NewProxy<Gateway>(config->Environment());
    auto serverInfo = NewProxy<ServerInfo>(gateway);
    auto product =
        NewProxy<Product>(config->ClientApiKey(), config->ProductName(), config->ProductVersion(), "", "");
    // The product takes the Android key, id and secret; the default and iOS values play no part
    // here.
    product->OrbitKey(config->OrbitKeyAndroid());
    product->EventLoggingProductId(config->EventLoggingProductIdAndroid());
    product->EventLoggingSecretKey(config->EventLoggingSecretAndroid());
    product->OAuthClientId(config->OAuthClientId());
    auto options = NewProxy<OrbitOption>();
    InitializeTVKSettings(options);

    const Orbit::ErrorCode code =
        Orbit::Initialize(product, language, serverInfo, &TerminationCallback, &ErrorCallback, options);
    if (code == Orbit::ErrorCode::Success) {
        rt::Log::Info("TvkHost.Initialize: TVK initialize succeeded");
        if (autoPump) {
            // Both flags are set before the coroutine starts: TvkPumpRoutine ends at once while
            // tvkPumpActive is false, and the quit loop waits only while isTerminated is false.
            tvkPumpActive = true;
            isTerminated = false;
            StartCoroutine(TvkPumpRoutine());
        }
        return InitializeError::Success;
    }
    rt::Log::Error(
        fmt::format("TvkHost.Initialize: TVK failed to initialize with error code {0}", ToString(code)));
    // The two results share names and values.
    return static_cast<InitializeError>(static_cast<int32_t>(code));
}

// Subscribers run last, so they can override a switch set from the configuration. They get the
// caller's pointer by reference, so one that replaces it changes what Initialize passes on. With a
// null configuration the switches are left alone, but the log function and subscribers still
// apply.
std::shared_ptr<OrbitOption>& TvkHost::InitializeTVKSettings(std::shared_ptr<OrbitOption>& options) {
    const TvkHostConfig* c = _tvkHostConfig.Get();
    if (c) {
        // One switch per service, each from its own setting: ProfanityFilter and WebPurify share service 16,
        // which is on when either setting asks for it.
        const std::pair<OrbitServer, bool> switches[] = {
            {OrbitServer::Main, c->EnabledSystemMain()},
            {OrbitServer::Lorrin, c->EnabledSystemLorrin()},
            {OrbitServer::Session, c->EnabledSystemSession()},
            {OrbitServer::Presence, c->EnabledSystemPresence()},
            {OrbitServer::Entitlements, c->EnabledSystemEntitlements()},
            {OrbitServer::Cdp, c->EnabledSystemCdp()},
            {OrbitServer::Ugc, c->EnabledSystemUgc()},
            {OrbitServer::Notification_REST, c->EnabledSystemNotification_REST()},
            {OrbitServer::Notification, c->EnabledSystemNotification()},
            {OrbitServer::Friends, c->EnabledSystemFriends()},
            {OrbitServer::Quessa, c->EnabledSystemQuessa()},
            {OrbitServer::OAuth, c->EnabledSystemOAuth()},
            {OrbitServer::TitleStorage, c->EnabledSystemTitleStorage()},
            {OrbitServer::Services, c->EnabledSystemServices()},
            {OrbitServer::EventLogging, c->EnabledSystemEventLogging()},
            {OrbitServer::CMS, c->EnabledSystemCMS()},
            {OrbitServer::ProfanityFilter, c->EnabledSystemProfanityFilter() || c->EnabledSystemWebPurify()},
            {OrbitServer::CloudSave, c->EnabledSystemCloudSave()},
            {OrbitServer::Gsp, c->EnabledSystemGsp()},
        };
        for (auto [server, enabled] : switches) options->SetSystemEnabled(server, enabled);
    }
    options->SetLogFct(&LogFunction);
    // A subscriber must not add to or remove from OnInitOptions here, as that can invalidate the
    // loop's iterators. Empty functions are skipped because calling one throws.
    for (const InitOptionsCallback& subscriber : OnInitOptions)
        if (subscriber) subscriber(options);
    return options;
}

void TvkHost::LogFunction(LoggerSeverity severity, LoggerChannel channel, std::string text) {
    OnLogCallback.Invoke(severity, channel, std::move(text));
}

void TvkHost::PreTerminateCallback() {
    OnPreTerminateCallback.Invoke();
}

void TvkHost::TerminationCallback(uint64_t operationId, OrbitError error,
                                  std::shared_ptr<HttpResponseInfo> status) {
    // Set before the event goes out, so that a subscriber asking this host's IsTerminated already
    // gets true.
    if (TvkHost* host = _instance.Get()) host->isTerminated = true;
    OnTerminationCallback.Invoke(operationId, error, std::move(status));
}

void TvkHost::ErrorCallback(uint64_t operationId, std::shared_ptr<OrbitErrorResult> data, OrbitError error) {
    OnErrorCallback.Invoke(error, std::move(data));
}

rt::Routine TvkHost::TvkPumpRoutine() {
    // Waits frame by frame on the real clock rather than yielding a new wait instruction each period, so
    // that a steady frame allocates nothing.
    while (tvkPumpActive) {
        Orbit::Pump();
        // Counted from the end of the pump, so a slow pump delays the next one instead of causing
        // a burst: one that ends at 10.2 s sets 10.7 s.
        const double next = rt::Time::GetRealtimeSinceStartup() + kPumpPeriodSeconds;
        while (tvkPumpActive && rt::Time::GetRealtimeSinceStartup() < next) co_yield nullptr;
    }
}

void TvkHost::OnApplicationQuit() {
    // Raised ahead of the library check, so subscribers hear of the quit even when the SDK was
    // never loaded.
    PreTerminateCallback();
    // Nothing was ever asked of the SDK: there is nothing to terminate, and no library to load for it.
    if (!NativeLibrary::IsLoaded()) return;
    Orbit::Terminate();
    const auto start = std::chrono::steady_clock::now();
    const auto limit = std::chrono::duration<double>(_quitTimeoutSeconds);
    // This loop holds the main thread, so the coroutine cannot run and the pumping has to happen
    // here. The limit is tested before each pump: a limit of 0 gives up without pumping.
    while (Orbit::IsInitialized() && !isTerminated) {
        if (std::chrono::steady_clock::now() - start >= limit) {
            rt::Log::Warning(fmt::format(
                "TvkHost: the SDK did not report its termination within {0} s; quitting without it",
                _quitTimeoutSeconds));
            return;
        }
        Orbit::Pump();
        std::this_thread::yield();
    }
}

void TvkHost::OnDestroy() {
    // Another host being destroyed must not clear the cached one.
    if (_instance.Get() == this) _instance = nullptr;
}

}  // namespace orbit
