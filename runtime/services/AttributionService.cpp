/*
 * Records each call in one process-wide AttributionState, reached through Attribution(), for the
 * getters to read back. The flags are independent of each other: stopping or anonymizing changes
 * neither the events nor the ids already stored. Reset returns everything to its defaults.
 */
#include "services/AttributionService.h"

#include <utility>

namespace rt::services {
namespace {

struct AttributionState {
    bool debug = false, initialized = false, stopped = false, anonymized = false;
    std::string appId, customerUserId, devKey;
    std::vector<AttributionService::RichEvent> events;
};

AttributionState& Attribution() {
    // Built on first use, so a call made during another file's static initialisation still finds
    // it ready.
    static AttributionState state;
    return state;
}

}  // namespace

void AttributionService::SetIsDebug(bool debug) {
    Attribution().debug = debug;
}
void AttributionService::SetAppId(const std::string& appId) {
    Attribution().appId = appId;
}
void AttributionService::SetCustomerUserId(const std::string& id) {
    Attribution().customerUserId = id;
}
// The callback object name is accepted but not kept.
void AttributionService::InitSDK(const std::string& devKey, const std::string&) {
    Attribution().devKey = devKey;
    Attribution().initialized = true;
}
void AttributionService::TrackRichEvent(const std::string& name, std::map<std::string, std::string> values) {
    // Recorded whatever the flags say, including before InitSDK.
    Attribution().events.push_back({name, std::move(values)});
}
void AttributionService::AnonymizeUser(bool anonymize) {
    Attribution().anonymized = anonymize;
}
void AttributionService::StopTracking(bool stop) {
    Attribution().stopped = stop;
}
bool AttributionService::IsInitialized() {
    return Attribution().initialized;
}
bool AttributionService::IsStopped() {
    return Attribution().stopped;
}
bool AttributionService::IsAnonymized() {
    return Attribution().anonymized;
}
const std::string& AttributionService::CustomerUserId() {
    // A reference to the stored text, so it follows later SetCustomerUserId and Reset calls; copy
    // it to keep the old value.
    return Attribution().customerUserId;
}
const std::vector<AttributionService::RichEvent>& AttributionService::Events() {
    return Attribution().events;
}
void AttributionService::Reset() {
    Attribution() = AttributionState{};
}

}  // namespace rt::services
