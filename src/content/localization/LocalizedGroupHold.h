// The part every group-backed localized component shares: it holds its texture or audio group from wake to
// destruction (through the localization service's holder count) and follows every language change while it
// is enabled. A component that found no target holds nothing, so its destruction releases nothing.
#pragma once

#include <string>
#include <string_view>

#include "Event.h"
#include "Object.h"
#include "SystemLanguage.h"
#include "engine/core/ILocalizationManager.h"

class LocalizedGroupHold {
public:
    using GroupCall = void (CobbalEngine::Core::ILocalizationManager::*)(std::string_view);

    LocalizedGroupHold(GroupCall acquire, GroupCall release) : _acquire(acquire), _release(release) {}

    static CobbalEngine::Core::ILocalizationManager* Service();

    // On wake, once the component has its target.
    void Take(const std::string& group);
    // On destruction: only a group this component holds is given back, and only while the application runs.
    void Give(const std::string& group);
    bool Holds() const { return _holds; }

    // On enable: localizes now and on every language change until Stop. Replacing the token drops the
    // previous subscription, so the component is never subscribed twice.
    template <class Component>
    void Follow(Component* component) {
        auto* service = Service();
        if (!service) return;
        rt::Ref<Component> self(component);
        _languageChanged = service->onLanguageChangedEvent().Subscribe([self](rt::SystemLanguage language) {
            if (self) self->Localize(language);
        });
        component->Localize(service->CurrentLanguage());
    }
    void Stop() { _languageChanged = rt::Subscription(); }

private:
    GroupCall _acquire;
    GroupCall _release;
    rt::Subscription _languageChanged;
    bool _holds = false;
};
