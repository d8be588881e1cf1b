// The attribution SDK, in process: debug mode, app and customer ids, initialisation with a developer key,
// rich events (name and flat text dictionary), device tracking and tracking stop. Calls are recorded for
// tests. Main thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace rt::services {

class AttributionService {
public:
    struct RichEvent {
        std::string name;
        std::map<std::string, std::string> values;
    };
    static void SetIsDebug(bool debug);
    static void SetAppId(const std::string& appId);
    static void SetCustomerUserId(const std::string& id);
    static void InitSDK(const std::string& devKey, const std::string& callbackObjectName);
    static void TrackRichEvent(const std::string& name, std::map<std::string, std::string> values);
    static void AnonymizeUser(bool anonymize);
    static void StopTracking(bool stop);

    static bool IsInitialized();
    static bool IsStopped();
    static bool IsAnonymized();
    static const std::string& CustomerUserId();
    static const std::vector<RichEvent>& Events();
    static void Reset();
};

}  // namespace rt::services
