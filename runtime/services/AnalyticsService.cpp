/*
 * Keeps the whole service in one process-wide State, reached through S(). The setters, StartSDK
 * and RecordEvent write to it, and the Deliver methods play the service's side by calling the
 * stored handlers, doing nothing where none is set. Reset puts every field back to its default,
 * including the session counter.
 */
#include "services/AnalyticsService.h"

#include <deque>
#include <utility>

#include <fmt/chrono.h>
#include <fmt/format.h>

namespace rt::services {
namespace {

struct State {
    AnalyticsService::LogLevel level = AnalyticsService::LogLevel::Warning;
    std::map<std::string, bool> settings;
    bool started = false;
    std::string userId, sessionId;
    int sessions = 0;
    std::vector<AnalyticsService::RecordedEvent> events;
    // A deque keeps references to its other elements valid when one is added at the back or
    // removed at the front, which RecordEvent relies on.
    std::deque<AnalyticsService::EventAction> actions;  // stable addresses
    AnalyticsService::ImageMessageHandler imageHandler;
    AnalyticsService::GameParametersHandler parametersHandler;
    AnalyticsService::PushCallback androidToken, androidFailed, androidReceived, androidLaunched;
    AnalyticsService::PushCallback iosToken, iosReceived, iosLaunched;
    int pushRegistrations = 0;
    std::string androidRegistrationId;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

void AnalyticsService::EventAction::Run() {
    // The flag is set before the handlers run, so a handler that calls Run again returns at once.
    if (std::exchange(ran, true)) return;
    for (auto& handler : handlers) {
        if (handler) handler();
    }
}

void AnalyticsService::SetLogLevel(LogLevel level) {
    S().level = level;
}
void AnalyticsService::SetSetting(const std::string& name, bool on) {
    S().settings[name] = on;
}
bool AnalyticsService::Setting(const std::string& name) {
    // find, not operator[], so that asking does not add an entry; a name that was never set reads
    // as false.
    auto it = S().settings.find(name);
    return it != S().settings.end() && it->second;
}

void AnalyticsService::StartSDK(const std::string& userId) {
    S().started = true;
    S().userId = userId;
    S().sessionId = fmt::format("analytics-session-{}", ++S().sessions);
}

void AnalyticsService::StopSDK() {
    // The user id and session id stay readable after a stop.
    S().started = false;
}
bool AnalyticsService::HasStarted() {
    return S().started;
}
std::string AnalyticsService::SessionID() {
    return S().sessionId;
}
std::string AnalyticsService::UserID() {
    return S().userId;
}

AnalyticsService::EventAction& AnalyticsService::RecordEvent(const std::string& name, Params params) {
    S().events.push_back({name, std::move(params)});
    // Only the latest few actions are kept alive; a caller runs its action at once.
    if (S().actions.size() > 16) S().actions.pop_front();
    return S().actions.emplace_back();
}

void AnalyticsService::SetImageMessageHandler(ImageMessageHandler handler) {
    S().imageHandler = std::move(handler);
}
void AnalyticsService::SetGameParametersHandler(GameParametersHandler handler) {
    S().parametersHandler = std::move(handler);
}
void AnalyticsService::SetAndroidPushCallbacks(PushCallback token, PushCallback failed, PushCallback received,
                                               PushCallback launched) {
    S().androidToken = std::move(token);
    S().androidFailed = std::move(failed);
    S().androidReceived = std::move(received);
    S().androidLaunched = std::move(launched);
}
void AnalyticsService::SetIosPushCallbacks(PushCallback token, PushCallback received, PushCallback launched) {
    S().iosToken = std::move(token);
    S().iosReceived = std::move(received);
    S().iosLaunched = std::move(launched);
}
void AnalyticsService::RegisterForPushNotifications() {
    ++S().pushRegistrations;
}

std::string AnalyticsService::FormatDateTime(std::chrono::system_clock::time_point time) {
    // floor rounds towards the past, so the milliseconds stay within 0 to 999 even before 1970:
    // one millisecond before the epoch gives 23:59:59.999, and 7 ms prints as .007.
    auto ms = std::chrono::floor<std::chrono::milliseconds>(time);
    auto seconds = std::chrono::floor<std::chrono::seconds>(ms);
    return fmt::format("{:%Y-%m-%d %H:%M:%S}.{:03}", seconds, (ms - seconds).count());
}

const std::vector<AnalyticsService::RecordedEvent>& AnalyticsService::Events() {
    // This is the live list: later events appear in it, and adding one may move the elements.
    return S().events;
}
void AnalyticsService::ClearEvents() {
    S().events.clear();
}
void AnalyticsService::DeliverImageMessage(ImageMessage message) {
    if (S().imageHandler) S().imageHandler(std::move(message));
}
void AnalyticsService::DeliverGameParameters(std::map<std::string, std::string> parameters) {
    if (S().parametersHandler) S().parametersHandler(std::move(parameters));
}
void AnalyticsService::DeliverPushToken(const std::string& token) {
    if (S().androidToken) {
        // Stored before the callback, so a handler that asks for AndroidPushRegistrationId already
        // gets the new id. Without an Android token handler the id is left unchanged.
        S().androidRegistrationId = token;
        S().androidToken(token);
    }
    if (S().iosToken) S().iosToken(token);
}
std::string AnalyticsService::AndroidPushRegistrationId() {
    return S().androidRegistrationId;
}
int AnalyticsService::PushRegistrations() {
    return S().pushRegistrations;
}
void AnalyticsService::Reset() {
    S() = State{};
}

}  // namespace rt::services
