// The analytics service SDK, in process: settings, start and stop with a user id, events with a parameter
// tree, the action returned for each recorded event, campaign handlers and push registration. Events are
// recorded, not sent; tests read them back and script campaign deliveries. Main thread only.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace rt::services {

class AnalyticsService {
public:
    using Params = nlohmann::ordered_json;
    enum class LogLevel : int32_t { Debug = 0, Info = 1, Warning = 2, Error = 3 };

    struct RecordedEvent {
        std::string name;
        Params params;
    };
    // What a recorded event may trigger; Run delivers the scripted campaign outcome, once.
    class EventAction {
    public:
        std::vector<std::function<void()>> handlers;  // added by the caller before Run
        void Run();
        bool ran = false;
    };
    struct ImageMessage {
        std::function<void()> Show;
    };
    using ImageMessageHandler = std::function<void(ImageMessage)>;
    using GameParametersHandler = std::function<void(std::map<std::string, std::string>)>;
    using PushCallback = std::function<void(std::string)>;

    static void SetLogLevel(LogLevel level);
    // "NewPlayerEvent", "ClientDeviceEvent", "GameStartedEvent", "MultipleActionsForEventTrigger".
    static void SetSetting(const std::string& name, bool on);
    static bool Setting(const std::string& name);
    static void StartSDK(const std::string& userId);
    static void StopSDK();
    static bool HasStarted();
    // A new session id per start; empty before.
    static std::string SessionID();
    static std::string UserID();
    static EventAction& RecordEvent(const std::string& name, Params params);
    static void SetImageMessageHandler(ImageMessageHandler handler);
    static void SetGameParametersHandler(GameParametersHandler handler);
    static void SetAndroidPushCallbacks(PushCallback token, PushCallback failed, PushCallback received,
                                        PushCallback launched);
    static void SetIosPushCallbacks(PushCallback token, PushCallback received, PushCallback launched);
    static void RegisterForPushNotifications();
    // The registration id of the Android push registration; empty until the registration has given one.
    static std::string AndroidPushRegistrationId();
    // The SDK's own date-time text for parameter lists: "yyyy-MM-dd HH:mm:ss.SSS" UTC.
    static std::string FormatDateTime(std::chrono::system_clock::time_point time);

    // Test control.
    static const std::vector<RecordedEvent>& Events();
    static void ClearEvents();
    static void DeliverImageMessage(ImageMessage message);
    static void DeliverGameParameters(std::map<std::string, std::string> parameters);
    // The registration's answer: the Android registration id and the iOS token, to their handlers.
    static void DeliverPushToken(const std::string& token);
    static int PushRegistrations();
    static void Reset();
};

}  // namespace rt::services
