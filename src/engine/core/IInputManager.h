// Input events by mapping name. A registration returns the token that names it; unregistering (or
// dropping the token) removes it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Event.h"
#include "IInputEventMapping.h"
#include "IUpdatable.h"
#include "Vector2.h"
#include "Vector3.h"

namespace CobbalEngine::Core {

// Delivers button, mouse motion and axis input to callbacks, and lets callers switch input off by
// kind or by event name. The Register methods return a token that the caller must store for as
// long as it wants the callback, and the matching Unregister method takes that same token back.
// Button and axis registrations are keyed by a mapping name, while mouse motion has no name and is
// told apart by its token alone.
class IInputManager : public virtual IService {
    VANTOR_SERVICE_INTERFACE("CobbalEngine.Core.IInputManager")
public:
    virtual IInputEventMapping* CurrentEventMapping() const = 0;
    virtual void CurrentEventMapping(IInputEventMapping* value) = 0;
    virtual void DisableAllInputs(bool disabled) = 0;
    virtual void DisableButtonInputs(bool disabled) = 0;
    virtual void DisableMouseMotionInputs(bool disabled) = 0;
    virtual void DisableAxisInputs(bool disabled) = 0;
    virtual void DisableSpecificEvents(bool disabled, const std::vector<std::string>& disabledEvents) = 0;
    // Ignoring the result destroys the token at the end of the statement, which ends the
    // registration at once; [[nodiscard]] makes the compiler warn about it. Whatever the callback
    // captures by reference or pointer must outlive the token.
    [[nodiscard]] virtual rt::Subscription RegisterForButtonEvent(std::string_view eventMapping,
                                                                  std::function<void()> callback) = 0;
    // The token is a non-const reference, so it has to be the caller's stored object; a temporary
    // does not bind.
    virtual void UnregisterForButtonEvent(std::string_view eventMapping, rt::Subscription& callback) = 0;
    [[nodiscard]] virtual rt::Subscription RegisterForMouseMotionEvent(
        std::function<void(rt::Vector3)> callback) = 0;
    virtual void UnregisterForMouseMotionEvent(rt::Subscription& callback) = 0;
    [[nodiscard]] virtual rt::Subscription RegisterForAxisEvent(std::string_view axisMapping,
                                                                std::function<void(float)> callback) = 0;
    virtual void UnregisterForAxisEvent(std::string_view axisMapping, rt::Subscription& callback) = 0;
    [[nodiscard]] virtual rt::Subscription RegisterFor2DAxisEvent(
        std::string_view axisMapping, std::function<void(rt::Vector2)> callback) = 0;
    virtual void UnregisterFor2DAxisEvent(std::string_view axisMapping, rt::Subscription& callback) = 0;
    virtual void ResetInputMappings() = 0;
};

}  // namespace CobbalEngine::Core
