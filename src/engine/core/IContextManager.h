// The context manager's interface: named contexts (screens and scenes) with history.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Event.h"
#include "IUpdatable.h"

namespace CobbalEngine::Core {

// Lets callers ask for moves between named contexts and read back where the manager stands. The
// Request methods return nothing, so a caller follows the outcome through the two events or by
// reading CurrentContext, TargetContext and InContextTransition. Names come in as string views and
// go out as std::string copies: an implementation that keeps a name past the call must copy it,
// while a name a caller has read stays valid through later changes.
class IContextManager : public virtual IService {
    VANTOR_SERVICE_INTERFACE("CobbalEngine.Core.IContextManager")
public:
    // Raised when a context change has completed, and when one is requested (with the requested context).
    virtual rt::Event<>& onContextChangeCompleted() = 0;
    // The name is passed by reference, so a listener that needs it after its handler returns takes
    // a copy.
    virtual rt::Event<const std::string&>& onContextChangeRequested() = 0;
    virtual bool IsGameContext() const = 0;
    virtual void RequestContextBack() = 0;
    virtual void RequestContextBack(std::string_view contextGroup) = 0;
    virtual void RequestCrossFadeContextBack() = 0;
    virtual void RequestCrossFadeContextBack(std::string_view contextGroup) = 0;
    virtual void RequestContextChange(std::string_view newContext) = 0;
    virtual void RequestDebugContextChange(std::string_view newContext) = 0;
    virtual void RequestCrossFadeContextChange(std::string_view newContext) = 0;
    virtual void RequestImmediateContextChange(std::string_view newContext) = 0;
    // The scene list is borrowed for the call. An implementation that carries out the change later
    // needs its own copy of the vector, because the caller may destroy or reuse the one it passed.
    virtual void RequestContextChangeWithAdditiveScenes(
        std::string_view newContext, const std::vector<std::string>& extraAdditiveScenes) = 0;
    virtual void RequestDebugContextChangeWithAdditiveScenes(
        std::string_view newContext, const std::vector<std::string>& extraAdditiveScenes) = 0;
    virtual void RequestImmediateContextChangeWithAdditiveScenes(
        std::string_view newContext, const std::vector<std::string>& extraAdditiveScenes) = 0;
    virtual void AddToPreviousContextsStack(std::string_view context) = 0;
    virtual void SetSceneForContext(std::string_view context, std::string_view scene) = 0;
    virtual void ClearTransitionQueue() = 0;
    virtual void ClearContextHistory() = 0;
    virtual std::string PreviousContext() const = 0;
    virtual std::string CurrentContext() const = 0;
    virtual std::string TargetContext() const = 0;
    virtual bool InContextTransition() const = 0;
};

}  // namespace CobbalEngine::Core
