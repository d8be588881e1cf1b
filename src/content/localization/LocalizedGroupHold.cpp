/*
 * Pairs one acquire with at most one release of a group through the localization service.
 */
#include "LocalizedGroupHold.h"

#include "Application.h"
#include "engine/core/ServicesManager.h"

CobbalEngine::Core::ILocalizationManager* LocalizedGroupHold::Service() {
    return CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::ILocalizationManager>();
}

void LocalizedGroupHold::Take(const std::string& group) {
    if (auto* service = Service()) {
        (service->*_acquire)(group);
        // Set only when a service took the acquire, so Give never releases an uncounted hold.
        _holds = true;
    }
}

void LocalizedGroupHold::Give(const std::string& group) {
    if (!_holds || !rt::Application::IsPlaying()) return;
    // Cleared first, so a second Give releases nothing.
    _holds = false;
    if (auto* service = Service()) (service->*_release)(group);
}
