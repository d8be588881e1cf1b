// TvkHost: the scene component that starts, pumps and stops the platform SDK; the only code that
// initialises and terminates it. Initialize loads TvkHostConfig, builds the product, server and options,
// and with auto pump pumps the SDK at once and then every 0.5 s of real time (a time scale of 0 must not
// stall the SDK's callbacks). At quit it raises OnPreTerminateCallback, terminates the SDK and pumps until
// the SDK reports its termination, for at most QuitTimeoutSeconds of real time. The four static events may be
// subscribed from any thread; SDK callbacks raise them on the main thread.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HostEvent.h"
#include "MonoBehaviour.h"
#include "Object.h"
#include "OrbitEnums.h"
#include "OrbitError.h"
#include "RuntimeProxies.h"
#include "TvkHostConfig.h"

namespace orbit {

class TvkHost : public rt::MonoBehaviour {
    RT_OBJECT(TvkHost, rt::MonoBehaviour, "orbit.TvkHost")
public:
    using InitializeError = TvkHostInitializeError;
    using InitOptionsCallback = std::function<void(std::shared_ptr<OrbitOption>& options)>;

    static inline HostEvent<> OnPreTerminateCallback;
    static inline HostEvent<uint64_t, OrbitError, std::shared_ptr<HttpResponseInfo>> OnTerminationCallback;
    static inline HostEvent<OrbitError, std::shared_ptr<OrbitErrorResult>> OnErrorCallback;
    static inline HostEvent<LoggerSeverity, LoggerChannel, std::string> OnLogCallback;
    // Run during Initialize so other components can add options; main thread only.
    static inline std::vector<InitOptionsCallback> OnInitOptions;

    // The host in use: the cached one, else one found among the loaded scene objects, else a new one on its
    // own object that survives scene loads.
    static TvkHost* Instance();
    // The configuration Initialize loaded; null before.
    TvkHostConfig* GetTvkHostConfig() const { return _tvkHostConfig.Get(); }

    InitializeError Initialize(Language language, bool autoPump);
    std::shared_ptr<OrbitOption>& InitializeTVKSettings(std::shared_ptr<OrbitOption>& options);

    static void LogFunction(LoggerSeverity severity, LoggerChannel channel, std::string text);
    static void PreTerminateCallback();
    static void TerminationCallback(uint64_t operationId, OrbitError error,
                                    std::shared_ptr<HttpResponseInfo> status);
    static void ErrorCallback(uint64_t operationId, std::shared_ptr<OrbitErrorResult> data, OrbitError error);

    rt::Routine TvkPumpRoutine();

    bool IsTerminated() const { return isTerminated; }
    bool IsPumpActive() const { return tvkPumpActive; }
    // Real seconds the quit sequence waits for the termination callback (default 3).
    static void SetQuitTimeoutSeconds(double seconds) { _quitTimeoutSeconds = seconds; }

    static constexpr float kPumpPeriodSeconds = 0.5f;

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
    }

protected:
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    bool tvkPumpActive = false;
    bool isTerminated = true;
    rt::Ref<TvkHostConfig> _tvkHostConfig;
    static inline rt::Ref<TvkHost> _instance;
    static inline double _quitTimeoutSeconds = 3.0;
};

}  // namespace orbit
