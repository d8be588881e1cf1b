// The device's local-notification plug-in, in process: cancel by id and schedule with a delay. Scheduled
// notifications are kept (one per id) for tests; nothing is shown. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace rt::services {

class LocalNotifications {
public:
    struct Notification {
        int32_t id = 0;
        int64_t delayMs = 0;
        std::string title, message;
        uint8_t r = 0, g = 0, b = 0, a = 0;
        bool sound = false, vibrate = false, lights = false;
        std::string bigIcon, smallIcon, soundName, channel;
    };
    static void Cancel(int32_t id);
    static void Schedule(Notification notification);
    static const std::map<int32_t, Notification>& Scheduled();
    static int Cancels();
    static void Reset();
};

}  // namespace rt::services
