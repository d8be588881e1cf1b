// The only input-mapping service: no mapping, and no registered callback is ever called.
#pragma once

#include "IInputManager.h"
#include "ScriptableService.h"

namespace CobbalEngine::Core {

// Takes registrations and drops them: the callback is not stored, and the caller gets a
// default-constructed subscription. Unregistering only resets the handle the caller passes in, so
// registering and unregistering can be paired as with any other input service.
class NullInputManager : public ScriptableService<NullInputManager, IInputManager> {
    RT_OBJECT(NullInputManager, BaseScriptableService, "CobbalEngine.Core.NullInputManager")
public:
    IInputEventMapping* CurrentEventMapping() const override { return nullptr; }
    // The mapping is ignored, so the getter still returns null after a set and its callers must
    // allow for that.
    void CurrentEventMapping(IInputEventMapping*) override {}
    void DisableAllInputs(bool) override {}
    void DisableButtonInputs(bool) override {}
    void DisableMouseMotionInputs(bool) override {}
    void DisableAxisInputs(bool) override {}
    void DisableSpecificEvents(bool, const std::vector<std::string>&) override {}
    rt::Subscription RegisterForButtonEvent(std::string_view, std::function<void()>) override { return {}; }
    // The event name plays no part: the handle is reset whatever name comes with it, and the
    // caller's own variable changes because it is passed by reference.
    void UnregisterForButtonEvent(std::string_view, rt::Subscription& callback) override { callback.Reset(); }
    rt::Subscription RegisterForMouseMotionEvent(std::function<void(rt::Vector3)>) override { return {}; }
    void UnregisterForMouseMotionEvent(rt::Subscription& callback) override { callback.Reset(); }
    rt::Subscription RegisterForAxisEvent(std::string_view, std::function<void(float)>) override {
        return {};
    }
    void UnregisterForAxisEvent(std::string_view, rt::Subscription& callback) override { callback.Reset(); }
    rt::Subscription RegisterFor2DAxisEvent(std::string_view, std::function<void(rt::Vector2)>) override {
        return {};
    }
    void UnregisterFor2DAxisEvent(std::string_view, rt::Subscription& callback) override { callback.Reset(); }
    void ResetInputMappings() override {}
};

}  // namespace CobbalEngine::Core
