#include "services/AttributionService.h"

#include <utility>

namespace rt::services {
namespace {

struct State {
    bool debug = false, initialized = false, stopped = false, anonymized = false;
    std::string appId, customerUserId, devKey;
    std::vector<AttributionService::RichEvent> events;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

void AttributionService::SetIsDebug(bool debug) {
    S().debug = debug;
}
void AttributionService::SetAppId(const std::string& appId) {
    S().appId = appId;
}
void AttributionService::SetCustomerUserId(const std::string& id) {
    S().customerUserId = id;
}
void AttributionService::InitSDK(const std::string& devKey, const std::string&) {
    S().devKey = devKey;
    S().initialized = true;
}
void AttributionService::TrackRichEvent(const std::string& name, std::map<std::string, std::string> values) {
    S().events.push_back({name, std::move(values)});
}
void AttributionService::AnonymizeUser(bool anonymize) {
    S().anonymized = anonymize;
}
void AttributionService::StopTracking(bool stop) {
    S().stopped = stop;
}
bool AttributionService::IsInitialized() {
    return S().initialized;
}
bool AttributionService::IsStopped() {
    return S().stopped;
}
bool AttributionService::IsAnonymized() {
    return S().anonymized;
}
const std::string& AttributionService::CustomerUserId() {
    return S().customerUserId;
}
const std::vector<AttributionService::RichEvent>& AttributionService::Events() {
    return S().events;
}
void AttributionService::Reset() {
    S() = State{};
}

}  // namespace rt::services
